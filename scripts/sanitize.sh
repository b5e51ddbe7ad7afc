#!/usr/bin/env bash
# Builds every test binary with AddressSanitizer and UndefinedBehaviorSanitizer, and again
# with ThreadSanitizer, runs them headless, counts the sanitizer reports in their logs and
# exits non-zero when a test failed or anything was reported. Run on demand: ./test.sh does
# not call it.
#   ./scripts/sanitize.sh                  both runs over their binaries
#   ./scripts/sanitize.sh asan|tsan        one of them
#   ./scripts/sanitize.sh tsan test_cues   one run over the binaries named
# JOBS (default 4) limits the build's jobs and the binaries running at once.
# Logs go to build-asan/logs and build-tsan/logs, one per binary.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

JOBS=${JOBS:-4}

# Every test binary: one per folder of tests/, as tests/CMakeLists.txt makes them.
ALL_TARGETS=()
for dir in tests/*/; do
  name=$(basename "$dir")
  case "$name" in support | data) continue ;; esac
  if [ -n "$(find "$dir" -name '*.cpp' -print -quit)" ]; then
    ALL_TARGETS+=("test_$name")
  fi
done
# ThreadSanitizer runs every binary as well: all of them link the one library, whose imports,
# tracking and cue work, preset and photo runs, device links, scripts and shared connection
# start worker threads, and most test folders also call their code from a thread of their own
# (text measuring, schema loads, wheel pictures). A shorter list would fall behind the suite.
TSAN_TARGETS=("${ALL_TARGETS[@]}")

kinds=()
chosen=()
for arg in "$@"; do
  case "$arg" in
    asan | tsan) kinds+=("$arg") ;;
    test_*) chosen+=("$arg") ;;
    *)
      echo "sanitize: unknown argument '$arg' (asan, tsan or a test binary)" >&2
      exit 2
      ;;
  esac
done
if [ ${#kinds[@]} -eq 0 ]; then
  kinds=(asan tsan)
fi

configure_and_build() {
  local dir=$1 flags=$2
  shift 2
  # Line tables are enough for a report's stacks, and keep each instrumented binary a few
  # hundred megabytes instead of a gigabyte on a shared disk.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON \
    -DORVANE_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$flags" >/dev/null || return 1
  cmake --build "$dir" -j"$JOBS" --target "$@"
}

# Suites whose cases each fork a helper process and then start threads again (see run_suites).
FORKING_SUITES=("Reports/WrittenPdf.")
# Counts a pattern's lines in a log (0 when there are none).
count() { grep -Ec "$1" "$2" 2>/dev/null || true; }

total_binaries=0 total_tests=0 total_failed=0 total_findings=0

# Runs one binary a test suite at a time, each suite in a process of its own, all into one
# log; the worst exit code is its answer. ctest gives every test a process of its own, so a
# suite may leave the process in a state that a later suite of the same binary does not
# expect (a registry reset, a window left open): that is not what the sanitizers are run
# for. A process per suite also keeps a suite that forks a helper process (QProcess, the
# file-permission child) apart from the threads the suites before it left running.
run_suites() {
  local binary=$1 log=$2 suite worst=0 rc
  local suites
  suites=$(QT_QPA_PLATFORM=offscreen "./$binary" --gtest_list_tests 2>/dev/null | grep -E '^[^ ]' | awk '{print $1}')
  if [ -z "$suites" ]; then
    echo "sanitize: $binary listed no test suite" >>"$log"
    return 1
  fi
  local filter filters
  for suite in $suites; do
    filters="${suite}*"
    # The written-report tests run pdftotext after every report, and the next case starts
    # the report's threads again: this compiler's thread sanitizer loses the locks of threads
    # started after the process forked ("mutex is already destroyed") and reports their
    # locked hand-overs as races. Such a suite runs a case per process.
    case " ${FORKING_SUITES[*]} " in
      *" $suite "*)
        filters=$(QT_QPA_PLATFORM=offscreen "./$binary" --gtest_list_tests "--gtest_filter=${suite}*" 2>/dev/null \
          | grep -E '^ ' | awk -v s="$suite" '{print s $1}')
        ;;
    esac
    for filter in $filters; do
      QT_QPA_PLATFORM=offscreen "./$binary" "--gtest_filter=${filter}" >>"$log" 2>&1
      rc=$?
      if [ $rc -ne 0 ] && [ $worst -eq 0 ]; then
        worst=$rc
      fi
    done
  done
  return $worst
}

# Runs the binaries of one build, at most JOBS at a time, each with a log of its own so a
# report can be read with the test that raised it, then counts what each log holds. The
# exit code alone is not trusted: a report that did not end the process (a leak summary, a
# recoverable undefined-behaviour warning, a race report) counts all the same.
run_tests() {
  local dir=$1 kind=$2
  shift 2
  local logs="$dir/logs" status=0 t
  local binaries=0 tests=0 failures=0 findings=0
  # Only the logs of the binaries run now go: a run over some binaries keeps the others' logs.
  mkdir -p "$logs"
  for t in "$@"; do
    rm -f "$logs/$t.log" "$logs/$t.rc"
  done
  local running=0
  for t in "$@"; do
    if [ $running -ge "$JOBS" ]; then
      wait -n
      running=$((running - 1))
    fi
    (
      cd "$dir/tests" || exit
      run_suites "$t" "$root/$logs/$t.log"
      echo $? >"$root/$logs/$t.rc"
    ) &
    running=$((running + 1))
  done
  wait

  printf '%-18s %6s %6s %7s %s\n' "$kind binary" tests failed reports "exit" >&2
  for t in "$@"; do
    local log="$logs/$t.log" rc
    rc=$(cat "$logs/$t.rc" 2>/dev/null || echo "?")
    local ran passed reports
    ran=$(count '^\[ RUN      \]' "$log")
    passed=$(count '^\[       OK \]' "$log")
    if [ "$kind" = asan ]; then
      # One report per memory error, per leaked allocation's stack and per undefined-behaviour site.
      # A leak checker that failed reported nothing it might have found: that counts too.
      reports=$(($(count 'ERROR: AddressSanitizer' "$log") + $(count '^(Direct|Indirect) leak of' "$log") \
        + $(grep -E 'runtime error:' "$log" 2>/dev/null | sort -u | wc -l) \
        + $(count 'LeakSanitizer has encountered a fatal error' "$log")))
    else
      reports=$(count 'WARNING: ThreadSanitizer' "$log")
    fi
    local failed=$((ran - passed))
    printf '%-18s %6d %6d %7d %s\n' "$t" "$ran" "$failed" "$reports" "$rc" >&2
    binaries=$((binaries + 1))
    tests=$((tests + ran))
    failures=$((failures + failed))
    findings=$((findings + reports))
    if [ "$rc" != 0 ] || [ "$failed" -ne 0 ] || [ "$reports" -ne 0 ]; then
      status=1
    fi
    if [ "$reports" -ne 0 ]; then
      grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|LeakSanitizer has encountered|^(Direct|Indirect) leak of|runtime error:|^SUMMARY: ThreadSanitizer' \
        "$log" | sort | uniq -c | sort -rn | head -20 >&2
    fi
  done
  echo "sanitize: $kind: $binaries binaries, $tests tests, $failures failed, $findings sanitizer reports"
  total_binaries=$((total_binaries + binaries))
  total_tests=$((total_tests + tests))
  total_failed=$((total_failed + failures))
  total_findings=$((total_findings + findings))
  return $status
}

# Every name a suppression gives must still be in src/: an entry whose function was renamed or
# moved would match nothing, and the reports it stood for would look new (or, worse, a later
# name could match by chance). A qualified name A::B counts when a source file that mentions A
# declares or calls B; a bare template name (the sanitizer gives inlined templates bare) when a
# source file declares or calls it.
check_suppressions() {
  python3 - "$root/scripts/tsan.supp" "$root/src" <<'PY'
import pathlib, re, sys
supp, src = sys.argv[1], pathlib.Path(sys.argv[2])
texts = [p.read_text(errors="replace") for p in src.rglob("*") if p.suffix in (".h", ".cpp")]
def used(name, owner=None):
    called = re.compile(r"\b" + re.escape(name) + r"\s*[(<]")
    return any((owner is None or owner in t) and called.search(t) for t in texts)
missing = []
for line in open(supp):
    line = line.strip()
    if not line.startswith("race:"):
        continue
    pattern = line[5:]
    for name in re.findall(r"(?<![\w:])[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*(?=\s*<|::|\*|$)", pattern):
        parts = name.split("::")
        if parts[0] == "std":
            continue
        ok = used(parts[-1], parts[-2]) if len(parts) > 1 else used(parts[0])
        if not ok:
            missing.append(f"{name} ({line})")
for m in missing:
    print(f"sanitize: tsan.supp names {m}, which src/ no longer has", file=sys.stderr)
sys.exit(1 if missing else 0)
PY
}

overall=0
for kind in "${kinds[@]}"; do
  case "$kind" in
    asan) targets=("${ALL_TARGETS[@]}") ;;
    tsan) targets=("${TSAN_TARGETS[@]}") ;;
  esac
  if [ ${#chosen[@]} -gt 0 ]; then
    targets=("${chosen[@]}")
  fi
  case "$kind" in
    asan)
      # Undefined behaviour is reported and the run goes on, so one run lists every site; a
      # memory error ends its binary (its tests column shows how far it got).
      configure_and_build build-asan \
        "-fsanitize=address,undefined -fno-omit-frame-pointer" "${targets[@]}" \
        || { overall=1; continue; }
      export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
      export UBSAN_OPTIONS="print_stacktrace=1"
      # This compiler's leak checker misreads the dynamic thread-local blocks of libraries
      # that were loaded and unloaded (glibc 2.36) and crashes at exit instead of reporting,
      # so thread-local storage is not scanned; what only a thread-local holds then looks
      # leaked, which lsan.supp answers for the system libraries that do so.
      export LSAN_OPTIONS="use_tls=0:suppressions=$root/scripts/lsan.supp:print_suppressions=0"
      run_tests build-asan asan "${targets[@]}" || overall=1
      ;;
    tsan)
      check_suppressions || { overall=1; continue; }
      configure_and_build build-tsan "-fsanitize=thread -fno-omit-frame-pointer" "${targets[@]}" \
        || { overall=1; continue; }
      # Qt is not built with the sanitizer: its mutexes and wait conditions are invisible, so
      # the hand-over of its own objects between its threads (posted events, thread-pool
      # jobs, D-Bus and image-scaling helpers) looks like a race. Allocations and copies made
      # inside such libraries are not judged; every access from our code still is.
      # Tests that start helper processes (QProcess) fork a process that has threads; the
      # child only execs, so the sanitizer's refusal to go on after such a fork is lifted.
      export TSAN_OPTIONS="halt_on_error=0:second_deadlock_stack=1:ignore_noninstrumented_modules=1:die_after_fork=0:suppressions=$root/scripts/tsan.supp"
      run_tests build-tsan tsan "${targets[@]}" || overall=1
      ;;
  esac
done

echo "sanitize: all: $total_binaries binaries, $total_tests tests, $total_failed failed, $total_findings sanitizer reports"
exit $overall
