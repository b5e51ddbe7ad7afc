#pragma once

// Memory figures the benchmarks report, read from glibc and /proc (Linux only).

#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace BenchMemory {

// Heap in use, the large blocks glibc maps on their own included.
inline int64_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return int64_t(m.uordblks + m.hblkhd);
}

inline int64_t ResidentBytes()
{
    long pages = 0, rss = 0;
    if (FILE* f = fopen("/proc/self/statm", "r")) {
        if (fscanf(f, "%ld %ld", &pages, &rss) != 2)
            rss = 0;
        fclose(f);
    }
    return int64_t(rss) * sysconf(_SC_PAGESIZE);
}

// Peak resident memory since the last ResetPeakResident().
inline int64_t PeakResidentBytes()
{
    int64_t kb = 0;
    if (FILE* f = fopen("/proc/self/status", "r")) {
        char line[256];
        while (fgets(line, sizeof line, f))
            if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
                break;
        fclose(f);
    }
    return kb * 1024;
}

inline void ResetPeakResident()
{
    if (FILE* f = fopen("/proc/self/clear_refs", "w")) {
        fputs("5", f);
        fclose(f);
    }
}

} // namespace BenchMemory
