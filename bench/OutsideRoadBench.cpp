// An Eos CSV Replace of a show's 1,000 cues and 200,000 cue data rows by the
// same file, with the cue list text import of a renamed cue on the undo
// history: run as the console import's menu command runs it, a road outside
// the history that judges at its end which steps its standing changes end,
// against the same Replace run bare; each stored, and refused whole by
// another program's triggers (the step then stays). Figures: seconds and
// peak resident memory over the start of each.

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "commands/CommandHistory.h"
#include "imports/CCueListImportOptions.h"
#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "common/progress/ImportProgressState.h"
#include "imports/eos/EosCsvImport.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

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

// The cue list text import of a file renaming cue 1: the step on the history
// whose undo a Replace can make unsound.
bool renameFirstCue(const QTemporaryDir& dir, const std::shared_ptr<SQLiteDatabase>& db)
{
    const QString path = dir.filePath(QStringLiteral("rename.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("1,1,Renamed\n");
    file.close();
    CCueListImportOptions options;
    options.DelimiterCharacter = QStringLiteral(",");
    options.CueIncrement = 1;
    options.FieldsArray = {QString(), "SequenceID", "CueNumber", "Name"};
    thrdImportCueListCSV thread;
    thread.ProcessFile(path, options, db);
    thread.Wait();
    return thread.IsThreadFinished() && CommandHistory::UndoMenuText() == QStringLiteral("Undo Cue List Text Import");
}

enum class Run { NoRoad, Road, RefusedNoRoad, RefusedRoad };

void BM_OutsideRoadReplace(benchmark::State& state)
{
    const Run kind = Run(state.range(0));
    const bool refused = kind == Run::RefusedNoRoad || kind == Run::RefusedRoad;
    const bool road = kind == Run::Road || kind == Run::RefusedRoad;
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
        if (!renameFirstCue(dir, db))
            state.SkipWithError("the cue list text import is not on the history");
        if (refused)
            for (const char* table : {"CueList", "CueData", "Patch"})
                db->SQLExecute(QStringLiteral("CREATE TRIGGER \"refuse%1\" BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                              "'refused'); END")
                                   .arg(QLatin1String(table)));
        BenchMemory::ResetPeakResident();
        const int64_t residentBefore = BenchMemory::ResidentBytes();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();

        EOS_CONSOLE::EosCsvImport::Outcome outcome{};
        {
            // As the console import's menu command runs it.
            std::optional<CommandHistory::OutsideRoad> outside;
            if (road)
                outside.emplace(db, ConsoleDataOps::ConsoleDataTables());
            EOS_CONSOLE::EosCsvImport importer(ctx, &progress);
            outcome = importer.ImportEOScsvFile(path, true);
        }

        state.PauseTiming();
        state.counters["seconds"] = BenchBaseline::Seconds(start);
        state.counters["peak_over_start_MB"] = BenchBaseline::MB(BenchMemory::PeakResidentBytes() - residentBefore);
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        state.counters["cue_data_rows"] = rs ? double(rs->IdxField(1)->IntegerValue()) : -1;
        using Outcome = EOS_CONSOLE::EosCsvImport::Outcome;
        const bool offered = CommandHistory::CanUndo();
        if (!refused && outcome != Outcome::Stored)
            state.SkipWithError("the Replace was not stored");
        else if (road && offered == !refused)
            state.SkipWithError(refused ? "the refused Replace ended the text import's step"
                                        : "the stored Replace left the text import's step on the history");
        CommandHistory::ClearCommandHistory();
        db->Close();
        if (!state.error_occurred())
            state.ResumeTiming();
    }
}
BENCHMARK(BM_OutsideRoadReplace)
    ->Arg(int(Run::NoRoad))
    ->Arg(int(Run::Road))
    ->Arg(int(Run::RefusedNoRoad))
    ->Arg(int(Run::RefusedRoad))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
