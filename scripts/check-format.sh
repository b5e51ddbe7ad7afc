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

# clang-format checks forty files a call and names each place that would change.
# xargs fails when any call does, which is the answer sought here; any other
# complaint (a broken style file, an unreadable source) fails the check.
report=$(printf '%s\0' "${files[@]}" | { xargs -0 -P "$(nproc)" -n 40 clang-format --style=file --dry-run -Werror \
  2>&1 >/dev/null || true; })
other=$(printf '%s\n' "$report" | grep -E '^(Error|error|YAML|Invalid|clang-format)|^[^[:space:]]+:[0-9]+:[0-9]+: error: ' | grep -v 'error: code should be clang-formatted' || true)
if [ -n "$other" ]; then
  echo "check-format: clang-format failed:" >&2
  printf '%s\n' "$other" | head -5 >&2
  exit 1
fi
differ=$(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$differ" ]; then
  echo "check-format: these files differ from .clang-format:"
  printf '  %s\n' $differ
  echo "Fix them with: scripts/check-format.sh --fix"
  exit 1
fi
