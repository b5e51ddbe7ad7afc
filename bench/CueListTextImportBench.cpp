// A cue list text import of new cues: the worker's run over the file, then the
// group of adds executed as one undo step in one commit, into a show database
// file. The second case imports the same file into a show that already holds
// cues of another sequence, where every cue's lookup meets them.
//
//   build-test/bench/bench_CueListTextImportBench
//   ORVANE_BENCH_CUES=50000 build-test/bench/bench_CueListTextImportBench      (a bigger file)
//   ORVANE_BENCH_HELD_CUES=20000 build-test/bench/bench_CueListTextImportBench (cues held before)
#include "BenchBaseline.h"
#include "BenchShowFile.h"
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

int sizeFromEnvironment(const char* name, int fallback)
{
    const int n = qEnvironmentVariableIntValue(name);
    return n > 0 ? n : fallback;
}

int cueCount() { return sizeFromEnvironment("ORVANE_BENCH_CUES", 5000); }
int heldCueCount() { return sizeFromEnvironment("ORVANE_BENCH_HELD_CUES", 20000); }

// Cues of sequence 2, stored as a show holds them, for the import of sequence 1
// to look past.
void storeHeldCues(SQLiteDatabase& show, int count)
{
    show.SQLExecute(QStringLiteral("BEGIN"));
    show.SQLExecute(QStringLiteral("WITH RECURSIVE n(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM n WHERE c < %1) "
                                   "INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Name, UUID) "
                                   "SELECT '2', CAST(c AS TEXT), c, 'Held ' || c, 'held-' || c FROM n")
                        .arg(count));
    show.SQLExecute(QStringLiteral("COMMIT"));
}

void runImport(benchmark::State& state, int heldCues)
{
    const int cues = cueCount();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cues.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int c = 1; c <= cues; ++c)
            file.write("1," + QByteArray::number(c) + ",Cue " + QByteArray::number(c) + ",3,2\n");
    }
    CCueListImportOptions options;
    options.DelimiterCharacter = QStringLiteral(",");
    options.CueIncrement = 1;
    options.FieldsArray = {QString(), "SequenceID", "CueNumber", "Name", "FadeTime", "DelayTime"};
    double applySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dir.filePath(QStringLiteral("show.db")));
        auto show = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")));
        if (heldCues > 0)
            storeHeldCues(*show, heldCues);
        CommandHistory::ClearCommandHistory();
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        thrdImportCueListCSV thread;
        thread.ProcessFile(path, options, show);
        thread.Wait();
        QElapsedTimer apply;
        apply.start();
        if (!thread.IsThreadFinished())
            state.SkipWithError("import did not finish");
        applySeconds = double(apply.elapsed()) / 1000.0;
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        auto rs = show->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueList WHERE SequenceID = '1'"));
        if (!rs || rs->IdxField(1)->IntegerValue() != cues)
            state.SkipWithError("cues not stored");
        CommandHistory::ClearCommandHistory();
        if (heldCues > 0) {
            // The baseline stores the rows the import stored, not the ones held before.
            show->SQLExecute(QStringLiteral("DELETE FROM CueList WHERE SequenceID = '2'"));
            show->SQLExecute(QStringLiteral("VACUUM"));
        }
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
    state.counters["apply_s"] = applySeconds;
    state.counters["cues"] = cues;
    state.counters["held_cues"] = heldCues;
}

void BM_CueListTextImport(benchmark::State& state) { runImport(state, 0); }
void BM_CueListTextImportIntoHeldCues(benchmark::State& state) { runImport(state, heldCueCount()); }

} // namespace

BENCHMARK(BM_CueListTextImport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CueListTextImportIntoHeldCues)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
