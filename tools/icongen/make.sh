#!/usr/bin/env bash
# Regenerates src/resources (icons, status pictures, logo) from icongen.cpp.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
g++ -std=c++20 -fPIC icongen.cpp -o "$tmp/icongen" $(pkg-config --cflags --libs Qt6Gui)
"$tmp/icongen" ../../src/resources
rm -rf "$tmp"
