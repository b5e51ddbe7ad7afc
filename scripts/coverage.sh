#!/usr/bin/env bash
# Builds the test suite with the compiler's coverage instrumentation, runs it headless and
# lists, per file of src/, the functions and lines that no test executes. A map of what the
# suite never runs, read by a developer: no figure here is a goal and nothing checks it.
# Run on demand: ./test.sh does not call it.
#   ./scripts/coverage.sh                   build, run every test binary, write the map
#   ./scripts/coverage.sh test_photos ...   the same over the binaries named
#   ./scripts/coverage.sh --report          write the map again from the last run's counts
# JOBS (default nproc) limits the build's and the tests' parallel jobs.
# Output in build-coverage/coverage/:
#   functions.txt  per file, each function no test enters: "line  name"
#   lines.txt      per file, the line numbers no test executes, as ranges
#   summary.txt    per folder of src/: functions and lines, executed of all
#   coverage.json  gcovr's whole answer, for other readings
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=build-coverage
out=$dir/coverage
JOBS=${JOBS:-$(nproc)}

report_only=0
chosen=()
for arg in "$@"; do
  case "$arg" in
    --report) report_only=1 ;;
    test_*) chosen+=("$arg") ;;
    *)
      echo "coverage: unknown argument '$arg' (--report or a test binary)" >&2
      exit 2
      ;;
  esac
done

command -v gcovr >/dev/null 2>&1 || {
  echo "coverage: installing gcovr"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends gcovr
}

if [ $report_only -eq 0 ]; then
  ./scripts/install-deps.sh
  # No optimisation: inlined and merged code would hide which function a line belongs to.
  # The test code itself is not measured, only what it calls in the library.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DORVANE_WERROR=ON -DORVANE_BUILD_BENCH=OFF \
    "-DCMAKE_C_FLAGS=-O0 --coverage" "-DCMAKE_CXX_FLAGS=-O0 --coverage" \
    "-DCMAKE_EXE_LINKER_FLAGS=--coverage" >/dev/null
  if [ ${#chosen[@]} -gt 0 ]; then
    cmake --build "$dir" -j"$JOBS" --target "${chosen[@]}"
  else
    cmake --build "$dir" -j"$JOBS"
  fi
  # Counts of an earlier run would add to this one's.
  find "$dir" -name '*.gcda' -delete
  rm -rf "$dir/logs"
  # A process per test suite, as scripts/sanitize.sh runs them: a process per case (ctest's
  # way) would write the counts of the whole library at every one of thousands of exits.
  targets=("${chosen[@]}")
  if [ ${#targets[@]} -eq 0 ]; then
    for d in tests/*/; do
      name=$(basename "$d")
      case "$name" in support | data) continue ;; esac
      [ -n "$(find "$d" -name '*.cpp' -print -quit)" ] && targets+=("test_$name")
    done
  fi
  mkdir -p "$dir/logs"
  runs=$dir/runs.txt
  : >"$runs"
  for t in "${targets[@]}"; do
    QT_QPA_PLATFORM=offscreen "$dir/tests/$t" --gtest_list_tests 2>/dev/null | grep -E '^[^ ]' \
      | awk -v t="$t" '{print t, $1}' >>"$runs"
  done
  export QT_QPA_PLATFORM=offscreen
  status=0
  # Each line: binary and suite; the log is named after both.
  (cd "$dir/tests" && xargs -P "$JOBS" -L 1 sh -c \
    'log=../logs/$(echo "$0.$1" | tr / _)log; ./"$0" --gtest_filter="$1*" >"$log" 2>&1 || echo "$0 $1" >>../logs/failed.txt' \
    <"$root/$runs") || status=$?
  if [ -s "$dir/logs/failed.txt" ] || [ $status -ne 0 ]; then
    echo "coverage: some suites failed (listed in $dir/logs/failed.txt); the map is made all the same" >&2
  fi
fi

mkdir -p "$out"
# Only the library's own files count; moc output and the test code do not.
gcovr -r "$root" --object-directory "$dir" -j "$JOBS" \
  --filter "$root/src/" --exclude '.*/moc_.*' --exclude '.*_autogen/.*' \
  --exclude-directories '.*/CMakeFiles/[0-9.]+$' --gcov-ignore-parse-errors --json "$out/coverage.json" >/dev/null

python3 - "$out" <<'PY'
import collections, json, os, subprocess, sys
out = sys.argv[1]
data = json.load(open(os.path.join(out, "coverage.json")))

# gcov gives mangled names; one c++filt call turns them all into what the code says.
mangled = sorted({f["name"] for entry in data["files"] for f in entry.get("functions", [])})
plain = dict(zip(mangled, subprocess.run(["c++filt"], input="\n".join(mangled), text=True,
                                         capture_output=True).stdout.splitlines())) if mangled else {}

def ranges(numbers):
    numbers = sorted(numbers)
    parts, start, prev = [], None, None
    for n in numbers:
        if start is None:
            start = prev = n
        elif n == prev + 1:
            prev = n
        else:
            parts.append(f"{start}-{prev}" if prev != start else str(start))
            start = prev = n
    if start is not None:
        parts.append(f"{start}-{prev}" if prev != start else str(start))
    return ",".join(parts)

folders = collections.defaultdict(lambda: [0, 0, 0, 0])
never_total = 0
with open(os.path.join(out, "functions.txt"), "w") as ff, open(os.path.join(out, "lines.txt"), "w") as lf:
    for entry in sorted(data["files"], key=lambda e: e["file"]):
        path = entry["file"]
        folder = "/".join(path.split("/")[:2])
        # An inline or template function compiled into several objects is one function of the file.
        functions = {}
        for f in entry.get("functions", []):
            key = (f["lineno"], plain.get(f["name"], f["name"]))
            functions[key] = functions.get(key, 0) + f["execution_count"]
        never = sorted(k for k, n in functions.items() if n == 0)
        lines = [l for l in entry.get("lines", []) if not l.get("gcovr/noncode")]
        unrun = [l["line_number"] for l in lines if l["count"] == 0]
        stats = folders[folder]
        stats[0] += len(functions) - len(never)
        stats[1] += len(functions)
        stats[2] += len(lines) - len(unrun)
        stats[3] += len(lines)
        never_total += len(never)
        if never:
            ff.write(f"{path}\n")
            for line, name in never:
                ff.write(f"  {line:6d}  {name}\n")
        if unrun:
            lf.write(f"{path}: {ranges(unrun)}\n")

with open(os.path.join(out, "summary.txt"), "w") as sf:
    sf.write(f"{'folder':28s} {'functions run':>16s} {'lines run':>18s}\n")
    totals = [0, 0, 0, 0]
    for folder in sorted(folders):
        s = folders[folder]
        totals = [a + b for a, b in zip(totals, s)]
        sf.write(f"{folder:28s} {s[0]:7d} of {s[1]:6d} {s[2]:8d} of {s[3]:7d}\n")
    sf.write(f"{'all':28s} {totals[0]:7d} of {totals[1]:6d} {totals[2]:8d} of {totals[3]:7d}\n")
print(open(os.path.join(out, "summary.txt")).read().splitlines()[-1])
print(f"coverage: {never_total} functions no test runs: {out}/functions.txt, lines: {out}/lines.txt")
PY
