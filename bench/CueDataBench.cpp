// Cue data records at import scale: memory of records held at once.
#include "records/CCueData.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRecords = 100000;

int64_t ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = fopen("/proc/self/statm", "r")) {
        if (fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        fclose(f);
    }
    return int64_t(resident) * sysconf(_SC_PAGESIZE);
}

int64_t HeapBytes() { return int64_t(mallinfo2().uordblks); }

const QStringList& ParameterNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 100; ++i)
            n << QStringLiteral("ATTR%1").arg(i);
        return n;
    }();
    return names;
}

// A record as the imports fill one: scalar columns and `slots` used parameter slots.
std::unique_ptr<CCueData> MakeRecord(int i, int slots)
{
    auto r = std::make_unique<CCueData>();
    r->Channel = i % 2000 + 1;
    r->CueNumber = QString::number(i / 2000 + 1);
    r->CueNumberAsNumeric = i / 2000 + 1;
    r->SequenceID = QStringLiteral("(1) Main");
    r->SequenceIndex = 1;
    r->FixtureType = QStringLiteral("Spot 16bit");
    for (int n = 1; n <= slots; ++n)
        r->SetParameters(n, ParameterNames().at(n - 1), QString::number((i + n) % 256), QString(), QString());
    return r;
}

void BM_HeldCueData(benchmark::State& state)
{
    const int slots = int(state.range(0));
    for (auto _ : state) {
        malloc_trim(0);
        const int64_t rssBefore = ResidentBytes();
        const int64_t heapBefore = HeapBytes();
        std::vector<std::unique_ptr<CCueData>> held;
        held.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i)
            held.push_back(MakeRecord(i, slots));
        const int64_t rssAfter = ResidentBytes();
        const int64_t heapAfter = HeapBytes();
        state.counters["rss_bytes_per_record"] = double(rssAfter - rssBefore) / kRecords;
        state.counters["heap_bytes_per_record"] = double(heapAfter - heapBefore) / kRecords;
        state.counters["rss_total_MB"] = double(rssAfter - rssBefore) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(held.data());
    }
}
BENCHMARK(BM_HeldCueData)->Arg(0)->Arg(4)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
