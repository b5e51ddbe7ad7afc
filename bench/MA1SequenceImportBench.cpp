// A grandMA1 sequence import of a generated export: 500 cues, 1,000 channels
// of 10 parameters each, so 10,000 parameter lines of 503 fields and 500,000
// CueData rows, into a show file (targets: under 30 s, under 500 MB).

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/DocContext.h"
#include "common/progress/ImportProgressState.h"
#include "imports/ma1/thrdImportMA1Sequence.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Generates a semicolon-separated sequence export and runs the import thread over it, reporting
// time, memory and the number of cue rows stored. writeExport produces 19 heading lines and then
// ten parameter lines for each channel, streaming them to disk line by line. The benchmark starts
// the thread, waits for it, and only then reads the clocks and asks whether the import was stored.
// The row count is queried while the database is still open; the baseline follows once it is
// closed.
constexpr int kCues = 500;
constexpr int kChannels = 1000;
constexpr int kParameters = 10;

QString writeExport(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("Seq 1 'Main'.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Three leading fields come before the first cue, so a line has 3 + 500 = 503 fields.
    QByteArray line = "Cue;;";
    for (int q = 1; q <= kCues; ++q)
        line += ";" + QByteArray::number(q);
    file.write(line + "\r\n");
    for (int n = 2; n <= 19; ++n) {
        line = "Attr;;";
        for (int q = 1; q <= kCues; ++q)
            line += ";" + QByteArray::number(n);
        file.write(line + "\r\n");
    }
    static const char* const names[kParameters]
        = {"Dim", "Pan", "Tilt", "Gobo", "Color", "Focus", "Zoom", "Iris", "Prism", "Shutter"};
    for (int ch = 1; ch <= kChannels; ++ch) {
        for (int p = 0; p < kParameters; ++p) {
            // The channel name stands only on the first of its ten lines; the others start with an
            // empty field, as in ";Spot;Pan".
            line = (p == 0 ? "Ch " + QByteArray::number(ch) : QByteArray()) + ";Spot;" + names[p];
            // The preset test comes first, so a cell that meets both conditions becomes a preset.
            // For channel 1 and Dim (p = 0), cue 1 gives "(1)", cue 3 gives "3" and cue 4 gives
            // "Preset 0 (4)".
            for (int q = 1; q <= kCues; ++q) {
                // Tracked data: most cells empty, some presets with values, some plain values.
                if ((q + ch + p) % 5 == 0)
                    line += ";Preset " + QByteArray::number(p) + " (" + QByteArray::number(q % 100) + ")";
                else if ((q + p) % 3 == 0)
                    line += ";" + QByteArray::number(q % 100);
                else
                    line += ";(" + QByteArray::number(ch % 100) + ")";
            }
            file.write(line + "\r\n");
        }
    }
    return path;
}

void BM_MA1SequenceImport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeExport(dir);
    int64_t cueRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("Show%1").arg(state.iterations()));
        auto db = CreateBenchShowFile(showPath, true);
        DocContext ctx;
        ctx.db = db;
        ImportProgressState progress;
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();

        thrdImportMA1Sequence thread(&progress);
        thread.ProcessFile(path, ctx);
        // Without this wait the clocks below could be read while the thread is still importing.
        thread.Wait();

        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        if (!thread.Stored())
            state.SkipWithError("import not stored");
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        // The query has a single column, and IdxField reaches it with index 1. A count of -1 means
        // that the query gave no record set.
        cueRows = rs ? rs->IdxField(1)->IntegerValue() : -1;
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::LinePass({path}, ';'); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["cue_rows"] = double(cueRows);
}
BENCHMARK(BM_MA1SequenceImport)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
