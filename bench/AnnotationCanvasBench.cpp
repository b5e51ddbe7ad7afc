// The photo editor's annotation canvas (633 x 475), headless: a text label and
// a pool for each of 300 channels followed by one pick, which rebuilds the
// hit-test map (target < 300 ms); and a 600-object annotation text written
// and read back (target < 100 ms).

#include "photos/annotation/AnnotationModel.h"

#include "BenchWindowMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kChannels = 300;

void addChannels(AnnotationModel& m)
{
    for (int c = 0; c < kChannels; ++c) {
        const int x = 20 + (c % 20) * 30, y = 30 + (c / 20) * 30;
        m.AddText(QString::number(c + 1), x, y, c + 1);
        m.AddPool(25, 25, x, y - 10, c + 1);
    }
}

void BM_AddChannelsAndPick(benchmark::State& state)
{
    for (auto _ : state) {
        AnnotationModel m;
        addChannels(m);
        benchmark::DoNotOptimize(m.TestHitMap(320, 240, false));
    }
}
BENCHMARK(BM_AddChannelsAndPick)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WriteAndReadBack(benchmark::State& state)
{
    AnnotationModel source;
    addChannels(source);
    for (auto _ : state) {
        const QString text = source.GetVectorObjectsAsString();
        AnnotationModel copy;
        copy.SetVectorObjectsFromString(text);
        benchmark::DoNotOptimize(copy.Count());
    }
    state.counters["objects"] = double(source.Count());
}
BENCHMARK(BM_WriteAndReadBack)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
