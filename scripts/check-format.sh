#!/usr/bin/env bash
# Lists the C++ files under src/, tests/ and bench/ whose formatting differs from
# .clang-format, and fails when there is any. With --fix, formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)

if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 clang-format -i --style=file
  exit 0
fi

differ=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 1 sh -c \
  'clang-format --style=file "$1" | cmp -s - "$1" || echo "$1"' sh | sort)
if [ -n "$differ" ]; then
  echo "check-format: these files differ from .clang-format:"
  printf '  %s\n' $differ
  echo "Fix them with: scripts/check-format.sh --fix"
  exit 1
fi
