#!/usr/bin/env bash
# Builds the db, records, commands and app tests twice, once with AddressSanitizer and
# UndefinedBehaviorSanitizer and once with ThreadSanitizer, runs them headless and exits
# non-zero when a test fails or a sanitizer reports anything.
#   ./scripts/sanitize.sh            both runs
#   ./scripts/sanitize.sh asan|tsan  one of them
# Logs go to build-asan/logs and build-tsan/logs.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

TARGETS=(test_db test_records test_commands test_app)
JOBS=${JOBS:-5}

kinds=("$@")
if [ ${#kinds[@]} -eq 0 ]; then
  kinds=(asan tsan)
fi

configure_and_build() {
  local dir=$1 flags=$2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON \
    -DORVANE_BUILD_BENCH=OFF \
    "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$flags" >/dev/null || return 1
  cmake --build "$dir" -j"$JOBS" --target "${TARGETS[@]}"
}

# Runs every target of one build, at most JOBS at a time; a binary's log is kept whole so a
# report can be read with the test that raised it.
run_tests() {
  local dir=$1 pattern=$2
  local logs="$dir/logs" status=0 t
  rm -rf "$logs" && mkdir -p "$logs"
  local pids=()
  for t in "${TARGETS[@]}"; do
    (cd "$dir/tests" && QT_QPA_PLATFORM=offscreen "./$t" >"$root/$logs/$t.log" 2>&1) &
    pids+=($!)
  done
  local i
  for i in "${!TARGETS[@]}"; do
    t=${TARGETS[$i]}
    if ! wait "${pids[$i]}"; then
      echo "sanitize: $t failed under $(basename "$dir") (see $logs/$t.log)" >&2
      status=1
    fi
    # A report that did not end the process (a leak summary, a recoverable warning) still counts.
    if grep -Eq "$pattern" "$logs/$t.log"; then
      echo "sanitize: $t has sanitizer reports under $(basename "$dir"):" >&2
      grep -E "$pattern" "$logs/$t.log" | sort | uniq -c | head -20 >&2
      status=1
    fi
  done
  return $status
}

overall=0
for kind in "${kinds[@]}"; do
  case "$kind" in
    asan)
      configure_and_build build-asan \
        "-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
        || { overall=1; continue; }
      export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
      export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
      run_tests build-asan "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" || overall=1
      ;;
    tsan)
      configure_and_build build-tsan "-fsanitize=thread -fno-omit-frame-pointer" \
        || { overall=1; continue; }
      # Qt is not built with the sanitizer: its mutexes and wait conditions are invisible, so
      # the hand-over of its own objects between its threads (posted events, thread-pool
      # jobs, D-Bus and image-scaling helpers) looks like a race. Allocations and copies made
      # inside such libraries are not judged; every access from our code still is.
      export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"
      run_tests build-tsan "WARNING: ThreadSanitizer" || overall=1
      ;;
    *)
      echo "sanitize: unknown run '$kind' (asan or tsan)" >&2
      exit 2
      ;;
  esac
done

if [ $overall -eq 0 ]; then
  echo "sanitize: ${kinds[*]} clean"
fi
exit $overall
