// A large Whole Hog 2 cue list import: 300 channels of 10 parameters over 500
// cues, into a show database file in one transaction.
#include "BenchBaseline.h"
#include "BenchShowFile.h"
#include "db/SQLiteDatabase.h"
#include "imports/DocContext.h"
#include "imports/hog/Hog2CueListImporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Generates a comma-separated cue list, imports it into a fresh show database and reports the cost
// beside a raw baseline over the same data. makeFile builds the text in memory and the benchmark
// saves it to a temporary folder before the loop. The timer runs only around the import; creating
// the show, reading the peak memory and running the baseline happen while it is paused.
constexpr int kChannels = 300;
constexpr int kCues = 500;
constexpr int kParameters = 10;

QByteArray makeFile()
{
    // Two commas here and the one put before each value leave three empty fields, so cue 1 lands
    // in the fourth.
    QByteArray numbers = ",,", names = ",,", waits = ",,";
    for (int c = 1; c <= kCues; ++c) {
        numbers += "," + QByteArray::number(c);
        names += ",Cue " + QByteArray::number(c);
        waits += ",0";
    }
    QByteArray file = numbers + "\n" + names + "\n" + waits + "\nSpot\n";
    for (int ch = 1; ch <= kChannels; ++ch) {
        for (int p = 1; p <= kParameters; ++p) {
            // Only a channel's first line carries its number: channel 7 starts with ",7,Intensity"
            // and goes on with ",,P2". Both forms fill three fields, which keeps the levels under
            // their cues.
            file += p == 1 ? ("," + QByteArray::number(ch) + ",Intensity") : (",,P" + QByteArray::number(p));
            for (int c = 0; c < kCues; ++c)
                file += "," + QByteArray::number((ch + p + c) % 101);
            file += "\n";
        }
    }
    return file;
}

void BM_ImportHog2CueList(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.txt"));
    {
        // The inner scope closes the file, and so flushes it, before the import opens the same
        // path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(makeFile());
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dir.filePath(QStringLiteral("show.db")));
        auto show = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")));
        // The channel numbers and the type name match those makeFile writes, so change them
        // together.
        for (int ch = 1; ch <= kChannels; ++ch)
            show->SQLExecute(
                QStringLiteral("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (%1, %1, 'Spot')").arg(ch));
        DocContext ctx;
        ctx.db = show;
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        Hog2CueListImporter importer(ctx);
        if (importer.Import(path) != Hog2CueListImporter::Outcome::Stored)
            state.SkipWithError("import not stored");
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        // The baseline is handed this show file, so the show is closed first, after the clocks and
        // the peak have been read.
        show->Close();
        const auto baseline = BenchBaseline::Measure([&] { return BenchBaseline::LinePass({path}, ','); },
                                                     [&](double& s) {
                                                         return BenchBaseline::RawInsertFromFile(
                                                             dir.filePath(QStringLiteral("show.db")), dir.filePath("base"), s);
                                                     });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    // Channel and cue pairs worked out from the constants, 300 x 500 = 150,000; the ten parameters
    // are not multiplied in.
    state.counters["rows"] = double(kChannels) * kCues;
}

} // namespace

BENCHMARK(BM_ImportHog2CueList)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
