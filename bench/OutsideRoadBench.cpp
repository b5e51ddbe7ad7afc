// An Eos CSV Replace of a show's 1,000 cues and 200,000 cue data rows by the
// same file, as a road outside the undo history runs it, stored and refused
// whole by another program's triggers: unwatched; watched as a step on the
// history that wrote the cue lists makes it (the cue lists row by row, the
// cue data and patch only for being written); and watched with the wide cue
// data rows row by row too, which no step writes. Figures: seconds and peak
// resident memory over the start of each.

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/DocContext.h"
#include "common/progress/ImportProgressState.h"
#include "imports/eos/EosCsvImport.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCues = 1000;
constexpr int kChannels = 200;

QString writeExport(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("road.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n";
    for (int ch = 1; ch <= kChannels; ++ch)
        text += QByteArray::number(ch) + ",Spot," + QByteArray::number(ch) + ",Ch\n";
    text += "END_CHANNELS\nSTART_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nSpot,Pan\nEND_FIXTURES\n"
            "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n";
    for (int q = 1; q <= kCues; ++q)
        text += "1,1," + QByteArray::number(q) + ",Cue,5\n";
    text += "END_TARGETS\nSTART_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
            "PARAMETER_TYPE_AS_TEXT,LEVEL\n";
    file.write(text);
    for (int q = 1; q <= kCues; ++q) {
        QByteArray chunk;
        const QByteArray cue = "1,1," + QByteArray::number(q) + ",1,";
        for (int ch = 1; ch <= kChannels; ++ch)
            chunk += cue + QByteArray::number(ch) + ",Intens," + QByteArray::number((q + ch) % 100) + "\n" + cue
                     + QByteArray::number(ch) + ",Pan,50\n";
        file.write(chunk);
    }
    file.write("END_LEVELS\n");
    return path;
}

enum class Run { Unwatched, Watched, WatchedWide, RefusedUnwatched, RefusedWatched, RefusedWatchedWide };

const QStringList kTables{QStringLiteral("CueList"), QStringLiteral("CueData"), QStringLiteral("Patch")};
const QStringList kByRow{QStringLiteral("CueList")};
const QStringList kByRowWide{QStringLiteral("CueList"), QStringLiteral("CueData")};

void BM_OutsideRoadReplace(benchmark::State& state)
{
    const Run kind = Run(state.range(0));
    QTemporaryDir dir;
    const QString path = writeExport(dir);
    for (auto _ : state) {
        state.PauseTiming();
        auto db = CreateBenchShowFile(dir.filePath(QStringLiteral("Show%1").arg(state.range(0))), true);
        DocContext ctx;
        ctx.db = db;
        ImportProgressState progress;
        {
            EOS_CONSOLE::EosCsvImport first(ctx, &progress);
            first.ImportEOScsvFile(path, true);
        }
        const bool refused = kind >= Run::RefusedUnwatched;
        const bool watched = kind != Run::Unwatched && kind != Run::RefusedUnwatched;
        const bool wide = kind == Run::WatchedWide || kind == Run::RefusedWatchedWide;
        if (refused)
            for (const QString& table : kTables)
                db->SQLExecute(QStringLiteral("CREATE TRIGGER \"refuse%1\" BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                              "'refused'); END")
                                   .arg(table));
        BenchMemory::ResetPeakResident();
        const int64_t residentBefore = BenchMemory::ResidentBytes();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        std::unique_ptr<SQLiteDatabase::StandingChanges> watch;
        if (watched)
            watch = std::make_unique<SQLiteDatabase::StandingChanges>(db, wide ? kByRowWide : kByRow, kTables);
        EOS_CONSOLE::EosCsvImport importer(ctx, &progress);
        const auto outcome = importer.ImportEOScsvFile(path, true);
        const QStringList changed = watch ? watch->End() : QStringList();

        state.PauseTiming();
        state.counters["seconds"] = BenchBaseline::Seconds(start);
        state.counters["peak_over_start_MB"] = BenchBaseline::MB(BenchMemory::PeakResidentBytes() - residentBefore);
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        state.counters["cue_data_rows"] = rs ? double(rs->IdxField(1)->IntegerValue()) : -1;
        using Outcome = EOS_CONSOLE::EosCsvImport::Outcome;
        if (watched && !refused && (outcome != Outcome::Stored || changed != kTables))
            state.SkipWithError("the watched Replace did not tell its tables as changed");
        if (watched && refused && changed.contains(QStringLiteral("CueList")))
            state.SkipWithError("the refused Replace was told as a change of the cue lists");
        db->Close();
        if (!state.error_occurred())
            state.ResumeTiming();
    }
}
BENCHMARK(BM_OutsideRoadReplace)
    ->Arg(int(Run::Unwatched))
    ->Arg(int(Run::Watched))
    ->Arg(int(Run::WatchedWide))
    ->Arg(int(Run::RefusedUnwatched))
    ->Arg(int(Run::RefusedWatched))
    ->Arg(int(Run::RefusedWatchedWide))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
