#!/usr/bin/env bash
# Checks the folder layers, installs what is missing, checks the formatting, builds the program and the test suite, runs every test.
set -euo pipefail
cd "$(dirname "$0")"

start=$(date +%s)
# The folder layers are checked first: a broken layer fails in a second, before any build.
./scripts/check-layers.sh
./scripts/install-deps.sh
# clang-format comes with the packages; the formatting is checked before the build too.
./scripts/check-format.sh

# JOBS limits the parallel jobs on a shared machine.
jobs=${JOBS:-$(nproc)}
# The library is optimised as shipped; line tables are enough to read a failure.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build-test -j"$jobs"
built=$(date +%s)

export QT_QPA_PLATFORM=offscreen
status=0
(cd build-test && ctest --output-on-failure -j"$jobs" --timeout 300) || status=$?
done_at=$(date +%s)

echo "build: $((built - start)) s, tests: $((done_at - built)) s"
exit $status
