// A cue list text import on the program's road: the worker's run over the
// file, then its group executed through the undo history into the open show,
// in the show's one transaction. The first case adds new cues; the second imports
// the same file into a show that already holds cues of another sequence,
// which every lookup and every write meets; the third, a second import of
// the file that changes every cue of the first. Beside the import's own
// figures, the Undo and the Redo of the import step that follow it (undo_s, redo_s).
//
//   build-test/bench/bench_CueListTextImportBench                              (5,000 and 30,000 cues)
//   ORVANE_BENCH_CUES=50000 build-test/bench/bench_CueListTextImportBench      (one other size)
//   ORVANE_BENCH_HELD_CUES=40000 build-test/bench/bench_CueListTextImportBench (cues held before)
#include "BenchBaseline.h"
#include "BenchOpenShow.h"
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

int sizeFromEnvironment(const char* name, int fallback)
{
    const int n = qEnvironmentVariableIntValue(name);
    return n > 0 ? n : fallback;
}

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

int64_t countOf(SQLiteDatabase& show, const QString& sql)
{
    auto rs = show.SQLSelect(sql);
    return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
}

// The import's cues as the show holds them: every row once, under its own UUID.
bool importStored(SQLiteDatabase& show, int cues)
{
    return countOf(show, QStringLiteral("SELECT COUNT(*) FROM CueList WHERE SequenceID = '1'")) == cues
           && countOf(show, QStringLiteral("SELECT COUNT(DISTINCT UUID) FROM CueList WHERE SequenceID = '1'")) == cues;
}

// The file's cues of sequence 1, with a fade time of `fade`.
void writeCues(const QString& path, int cues, const QByteArray& fade)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int c = 1; c <= cues; ++c)
        file.write("1," + QByteArray::number(c) + ",Cue " + QByteArray::number(c) + "," + fade + ",2\n");
}

CCueListImportOptions importOptions()
{
    CCueListImportOptions options;
    options.DelimiterCharacter = QStringLiteral(",");
    options.CueIncrement = 1;
    options.FieldsArray = {QString(), "SequenceID", "CueNumber", "Name", "FadeTime", "DelayTime"};
    return options;
}

// The file imported once, untimed, as a show that holds its cues already has them.
bool importOnce(const std::shared_ptr<SQLiteDatabase>& show, const QString& path)
{
    thrdImportCueListCSV thread;
    thread.ProcessFile(path, importOptions(), show);
    thread.Wait();
    const bool done = thread.IsThreadFinished();
    CommandHistory::ClearCommandHistory();
    return done;
}

// `held`: cues of another sequence stored before; `again`: the file's own cues
// stored before with another fade time, so that every record changes its cue.
void runImport(benchmark::State& state, int heldCues, bool again = false)
{
    const int cues = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cues.txt"));
    writeCues(path, cues, "3");
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    if (again)
        writeCues(first, cues, "1");
    const CCueListImportOptions options = importOptions();
    double applySeconds = 0, undoSeconds = 0, redoSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<BenchOpenShow>();
        SQLiteDatabase& show = *open->db;
        if (heldCues > 0)
            storeHeldCues(show, heldCues);
        if (again && !importOnce(open->db, first))
            state.SkipWithError("the first import did not finish");
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        thrdImportCueListCSV thread;
        thread.ProcessFile(path, options, open->db);
        thread.Wait();
        const auto apply = std::chrono::steady_clock::now();
        if (!thread.IsThreadFinished())
            state.SkipWithError("import did not finish");
        applySeconds = BenchBaseline::Seconds(apply);
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        if (!importStored(show, cues))
            state.SkipWithError("cues not stored");

        if (again && countOf(show, QStringLiteral("SELECT COUNT(*) FROM CueList WHERE FadeTime = '3'")) != cues)
            state.SkipWithError("cues not changed");
        const auto undo = std::chrono::steady_clock::now();
        CommandHistory::UndoCommand();
        undoSeconds = BenchBaseline::Seconds(undo);
        if (countOf(show, QStringLiteral("SELECT COUNT(*) FROM CueList WHERE SequenceID = '1'")) != (again ? cues : 0))
            state.SkipWithError("the undo left cues");
        const auto redo = std::chrono::steady_clock::now();
        CommandHistory::RedoCommand();
        redoSeconds = BenchBaseline::Seconds(redo);
        if (!importStored(show, cues))
            state.SkipWithError("the redo did not store the cues once");

        CommandHistory::ClearCommandHistory();
        if (heldCues > 0) {
            // The baseline stores the rows the import stored, not the ones held before.
            show.SQLExecute(QStringLiteral("DELETE FROM CueList WHERE SequenceID = '2'"));
            show.SQLExecute(QStringLiteral("VACUUM"));
        }
        const QString showPath = open->dir.filePath(QStringLiteral("Bench"));
        show.Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::LinePass({path}, ','); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        open.reset();
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["apply_s"] = applySeconds;
    state.counters["undo_s"] = undoSeconds;
    state.counters["redo_s"] = redoSeconds;
    state.counters["cues"] = cues;
    state.counters["held_cues"] = heldCues;
}

void BM_CueListTextImport(benchmark::State& state) { runImport(state, 0); }
void BM_CueListTextImportIntoHeldCues(benchmark::State& state) { runImport(state, heldCueCount()); }
void BM_CueListTextImportChangingItsCues(benchmark::State& state) { runImport(state, 0, true); }

void sizes(benchmark::internal::Benchmark* b)
{
    const int n = qEnvironmentVariableIntValue("ORVANE_BENCH_CUES");
    if (n > 0) {
        b->Arg(n);
        return;
    }
    b->Arg(5000)->Arg(30000);
}

} // namespace

BENCHMARK(BM_CueListTextImport)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CueListTextImportIntoHeldCues)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CueListTextImportChangingItsCues)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
