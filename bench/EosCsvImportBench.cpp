// An Eos CSV import of a generated show: 2,000 channels, 1,000 cues and
// 1,000,000 LEVELS lines into a show file (targets: under 60 s, under 500 MB).
//
// A Replace of 30,000 patch channels over a saved show's 30,000, with a
// trigger refusing every insert into the patch, against the same Replace with
// none refused (target: the refused run at most 5 times the plain one, or
// 2 s, whichever is longer; its memory no higher than the plain run's).

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/DocContext.h"
#include "common/progress/ImportProgressState.h"
#include "imports/eos/EosCsvImport.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Generates CSV exports, imports them into new show files and checks what was stored as well as
// time and memory. BM_EosCsvImport times one large import and then measures baselines with the
// same CSV and show file. BM_EosCsvReplaceRefusedPatch calls replacePatch with no insert refused,
// all refused and half refused, and holds the results against each other. Both reset the memory
// peak shortly before importing and read it before any checking query, so neither the
// preparation's peak nor the checks count. A failed check becomes a benchmark error.
constexpr int kChannels = 2000;
constexpr int kCues = 1000;
constexpr int kChannelsPerCue = 500; // two parameters each: 1,000 lines per cue

// Writes the sections one after another and returns the path. The file closes on return, so its
// content is flushed before an import opens it.
QString writeExport(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("show.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n");
    for (int ch = 1; ch <= kChannels; ++ch)
        file.write(QByteArray::number(ch) + ",Spot," + QByteArray::number(ch) + ",Ch\n");
    file.write("END_CHANNELS\nSTART_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\n"
               "Spot,Intens\nSpot,Pan\nSpot,Tilt\nEND_FIXTURES\n"
               "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,PART_NUMBER,LABEL,TIME_DATA\n");
    for (int q = 1; q <= kCues; ++q)
        file.write("1,1," + QByteArray::number(q) + ",,Cue,5\n");
    // The target 3,1,1 is declared here because some of the level lines below refer to it.
    file.write("4,,1,,Preset,\n3,1,1,,Palette,\nEND_TARGETS\nSTART_LEVELS\n"
               "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,PARAMETER_TYPE_AS_TEXT,LEVEL,"
               "LEVEL_REFERENCE_TYPE,LEVEL_REFERENCE_LIST_NUMBER,LEVEL_REFERENCE_ID\n");
    QByteArray chunk;
    for (int q = 1; q <= kCues; ++q) {
        const QByteArray cue = "1,1," + QByteArray::number(q) + ",,";
        for (int i = 0; i < kChannelsPerCue; ++i) {
            // The 500 channels of a cue are all different, and the window moves on by 7 with each
            // cue. Cue 1 uses 8 to 507; cue 285 starts at 1996, passes 2000 and continues from 1
            // to 495.
            const QByteArray ch = QByteArray::number((q * 7 + i) % kChannels + 1);
            // Every third cue's intensity lines carry a reference and the others leave those three
            // fields empty. Cue 3 begins with 1,1,3,,22,Intens,3,3,1,1.
            chunk += cue + ch + ",Intens," + QByteArray::number(q % 100) + (q % 3 ? ",,,\n" : ",3,1,1\n");
            chunk += cue + ch + ",Pan,50,,,\n";
        }
        // Written cue by cue, so the buffer holds 1,000 lines at most and not the whole million.
        file.write(chunk);
        chunk.clear();
    }
    file.write("END_LEVELS\n");
    return path;
}

void BM_EosCsvImport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeExport(dir);
    int64_t cueRows = 0;
    for (auto _ : state) {
        // Creating the show file is not part of the measured import.
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("Show%1").arg(state.iterations()));
        auto db = CreateBenchShowFile(showPath, true);
        DocContext ctx;
        ctx.db = db;
        ImportProgressState progress;
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        // Separate wall and CPU readings, because BenchBaseline::Report needs the import's own
        // figures next to the baselines.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();

        EOS_CONSOLE::EosCsvImport importer(ctx, &progress);
        const auto outcome = importer.ImportEOScsvFile(path, true);

        // Stops the timer before the row count and the baselines, which would otherwise be added
        // to the import.
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        // SkipWithError marks the run but does not leave the function, so the show is still closed
        // below.
        if (outcome != EOS_CONSOLE::EosCsvImport::Outcome::Stored)
            state.SkipWithError("import not stored");
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        // Fields are counted from 1 here; -1 means that the query gave no result.
        cueRows = rs ? rs->IdxField(1)->IntegerValue() : -1;
        // Closed before the raw insert baseline is given the same show file.
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::LinePass({path}, ','); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["cue_rows"] = double(cueRows);
}
BENCHMARK(BM_EosCsvImport)->Unit(benchmark::kSecond)->Iterations(1);

constexpr int kPatchRows = 30000;

// Every label is "Ch", which is how replacePatch tells the file's rows from the saved ones, named
// "old".
QString writePatchExport(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("patch.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n";
    for (int ch = 1; ch <= kPatchRows; ++ch)
        text += QByteArray::number(ch) + ",Spot," + QByteArray::number(ch) + ",Ch\n";
    file.write(text + "END_CHANNELS\n");
    return path;
}

// Returns -1 when there is no result or no row. No expected count is negative, so a failed query
// also fails the checks.
int64_t countOf(SQLiteDatabase& db, const QString& sql)
{
    auto rs = db.SQLSelect(sql);
    return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
}

struct ReplaceRun {
    double seconds = 0;
    int64_t peak = 0;
    EOS_CONSOLE::EosCsvImport::Outcome outcome{};
    // The importer's reason for storing nothing; the refused run expects exactly the trigger's
    // message.
    QString nothingStored;
    int64_t oldRows = 0, newRows = 0;
};

// A saved show holding the old patch, a trigger refusing the inserts of
// channels up to `refusedUpTo` (none: 0), and the Replace of the file over it.
ReplaceRun replacePatch(const QTemporaryDir& dir, const QString& path, const QString& name, int refusedUpTo)
{
    ReplaceRun run;
    const QString showPath = dir.filePath(name);
    auto db = CreateBenchShowFile(showPath, true);
    db->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking'"));
    {
        // The block ends the transaction and its statement before the trigger is created and the
        // import starts.
        SQLiteTransaction old(db);
        auto insert = db->Prepare(QStringLiteral("INSERT INTO Patch (Channel, Type, Name, UUID) VALUES (?, 'Old', 'old', ?)"));
        for (int ch = 1; ch <= kPatchRows; ++ch)
            insert->SQLExecute({ch, QStringLiteral("P%1").arg(ch)});
        old.Commit();
    }
    // Created after the old rows are in, because it would refuse those too. With a limit of
    // 15,000, channels 1 to 15,000 are refused and 15,001 to 30,000 go in. ABORT undoes the
    // failing statement but leaves the surrounding transaction open, so the importer decides what
    // happens to the rest.
    if (refusedUpTo > 0)
        db->SQLExecute(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON Patch WHEN NEW.Channel <= %1 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                           .arg(refusedUpTo));
    DocContext ctx;
    ctx.db = db;
    ImportProgressState progress;
    BenchMemory::ResetPeakResident();
    const auto start = std::chrono::steady_clock::now();
    EOS_CONSOLE::EosCsvImport importer(ctx, &progress);
    run.outcome = importer.ImportEOScsvFile(path, true);
    run.seconds = BenchBaseline::Seconds(start);
    run.peak = BenchMemory::PeakResidentBytes();
    run.nothingStored = importer.NothingStoredReason();
    // Old and new rows are counted separately, so a replace that kept both or lost both shows up.
    // This has to happen before the show is closed.
    run.oldRows = countOf(*db, QStringLiteral("SELECT COUNT(*) FROM Patch WHERE Name = 'old'"));
    run.newRows = countOf(*db, QStringLiteral("SELECT COUNT(*) FROM Patch WHERE Name = 'Ch'"));
    db->Close();
    return run;
}

void BM_EosCsvReplaceRefusedPatch(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writePatchExport(dir);
    for (auto _ : state) {
        // The time reported is the refused run's (with its show's making).
        state.PauseTiming();
        // The plain run comes first: its time sets the bound, and its peak is the measure for the
        // refused run.
        const ReplaceRun plain = replacePatch(dir, path, QStringLiteral("plain.orv"), 0);
        state.ResumeTiming();
        const ReplaceRun refused = replacePatch(dir, path, QStringLiteral("refused.orv"), kPatchRows);
        state.PauseTiming();
        // The show refuses the first half: the rest goes in, with the removal.
        const ReplaceRun half = replacePatch(dir, path, QStringLiteral("half.orv"), kPatchRows / 2);
        // Resumed before the checks, because a run marked by SkipWithError must not resume. Only
        // comparisons and counters follow.
        state.ResumeTiming();
        using Outcome = EOS_CONSOLE::EosCsvImport::Outcome;
        // A plain run of 0.3 s gives a bound of 2 s; one of 1 s gives 5 s.
        const double bound = std::max(5.0 * plain.seconds, 2.0);
        state.counters["plain_s"] = plain.seconds;
        state.counters["refused_s"] = refused.seconds;
        state.counters["half_refused_s"] = half.seconds;
        state.counters["bound_s"] = bound;
        state.counters["plain_peak_MB"] = BenchBaseline::MB(plain.peak);
        state.counters["refused_peak_MB"] = BenchBaseline::MB(refused.peak);
        // Results are checked before speed and memory, and the first failure is the one reported.
        // The refused run must leave all 30,000 old rows and no new one, the half run 15,000 new
        // rows and no old one. The memory check allows 16 MB above the plain run's peak.
        if (plain.outcome != Outcome::Stored || plain.newRows != kPatchRows || plain.oldRows != 0)
            state.SkipWithError("the plain Replace did not store the file's patch alone");
        else if (refused.outcome != Outcome::NotStored || refused.nothingStored != QStringLiteral("refused")
                 || refused.oldRows != kPatchRows || refused.newRows != 0)
            state.SkipWithError("the refused Replace did not keep the old patch, told in one box");
        else if (half.outcome != Outcome::Stored || half.newRows != kPatchRows / 2 || half.oldRows != 0)
            state.SkipWithError("the file's rows the show took did not replace the old patch");
        else if (refused.seconds > bound)
            state.SkipWithError("the refused Replace is over its bound");
        else if (refused.peak > plain.peak + 16 * 1024 * 1024)
            state.SkipWithError("the refused Replace takes more memory than the plain one");
    }
}
BENCHMARK(BM_EosCsvReplaceRefusedPatch)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
