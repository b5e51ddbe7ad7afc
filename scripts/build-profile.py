#!/usr/bin/env python3
"""Sums the wall time of each kind of build step in a Ninja log (CPU-seconds,
one step per core), so two cold builds can be compared.

    scripts/build-profile.py [build-test/.ninja_log]
"""
import re
import sys

KINDS = [
    ("precompiled headers", re.compile(r"\.(gch|pch)$")),
    ("test objects", re.compile(r"^tests/.*\.o$")),
    ("library objects", re.compile(r"orvane_lib\.dir/.*\.o$")),
    ("benchmark objects", re.compile(r"^bench/.*\.o$")),
    ("test links", re.compile(r"^tests/test_[A-Za-z0-9_]+$")),
    ("benchmark links", re.compile(r"^bench/(bench_|orvane_bench)[A-Za-z0-9_]*$")),
    ("library archive", re.compile(r"liborvane_lib\.(a|so)$")),
    ("code generation (moc, rcc)", re.compile(r"_autogen|qrc_|\.rcc")),
]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "build-test/.ninja_log"
    latest = {}
    with open(path, encoding="utf-8") as log:
        for line in log:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            start, end, _, output = int(parts[0]), int(parts[1]), parts[2], parts[3]
            latest[output] = (end - start) / 1000.0
    sums, counts = {}, {}
    for output, seconds in latest.items():
        kind = next((name for name, rx in KINDS if rx.search(output)), "other steps")
        sums[kind] = sums.get(kind, 0.0) + seconds
        counts[kind] = counts.get(kind, 0) + 1
    total = sum(sums.values())
    print("| steps | count | CPU-s | share |")
    print("|---|---|---|---|")
    for kind, seconds in sorted(sums.items(), key=lambda kv: -kv[1]):
        print(f"| {kind} | {counts[kind]} | {seconds:,.0f} | {100 * seconds / total:.1f}% |")
    print(f"| total | {sum(counts.values())} | {total:,.0f} | |")


if __name__ == "__main__":
    main()
