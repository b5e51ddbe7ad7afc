// A full reconciliation with every option on over a generated Eos show:
// 1,000 console presets of 50 channels (50,000 PresetData rows), each
// documented with 10 channel entries, and tracked cue data of 2,000 channels
// x 100 cues (200,000 ChannelData rows, 3 parameter slots). Every step runs
// in the thread's order and the group is built, as the worker does.
//
//   build-test/bench/bench_ReconciliationBench

#include "BenchShowFile.h"

#include "commands/CmdGrpAddPresetInfo.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "presets/reconciliation/modReconciliation.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

constexpr int kPresets = 1000;
constexpr int kChannelsPerPreset = 50;
constexpr int kDocumentedChannels = 10;
constexpr int kTrackedChannels = 2000;
constexpr int kCues = 100;

// The first slot names CP 1 to CP 666, because 1000 * 2 / 3 is 666 in whole numbers: channel 1 in
// cue 1 gives 1 + 8 % 666, so CP 9. No cue names presets 667 to 1000, which leaves 334 for the
// unused steps to find.
std::shared_ptr<CTrackedCueData> makeTracked()
{
    auto tracked = CTrackedCueData::Create();
    auto db = tracked->Connection();
    auto insert = db->Prepare(QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, "
                                             "CueNumberAsNumeric, NumParameters, DimmerLevelTracked, ParameterPreset1, "
                                             "ParameterPreset2, ParameterPreset3) VALUES (?,?,?,?,?,?,?,?,?,?)"));
    db->BeginTransaction();
    for (int ch = 1; ch <= kTrackedChannels; ++ch)
        for (int c = 1; c <= kCues; ++c)
            insert->Execute([&](SQLiteBinder& b) {
                // The binder counts its marks from 0, so the ten values run from 0 to 9 in the
                // order of the column list.
                b.Integer(0, ch);
                b.Integer(1, 0);
                b.Text(2, QStringLiteral("1"));
                b.Text(3, QString::number(c));
                b.Double(4, c);
                b.Integer(5, 3);
                // Every third cue is dark: 33 of the 100 cues have level 0 and the others 80.
                b.Double(6, c % 3 == 0 ? 0 : 80);
                // Two presets in three are used somewhere.
                b.Text(7, QStringLiteral("CP %1").arg(1 + (ch * 7 + c) % (kPresets * 2 / 3)));
                // These names change with the cue only, and the show made below holds no presets
                // of that kind.
                b.Text(8, QStringLiteral("FP %1").arg(c));
                b.Text(9, QString());
            });
    db->Commit();
    return tracked;
}

void makeShow(SQLiteDatabase& db)
{
    auto console = db.Prepare(QStringLiteral("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel, Fixture, UUID) "
                                             "VALUES (?,?,?,?,?,?)"));
    db.BeginTransaction();
    int uuid = 0;
    // The channel runs from 1 to 1999 and is distinct within a preset, as 50 steps never wrap onto
    // themselves: preset 1 gets channels 3 to 52.
    for (int p = 1; p <= kPresets; ++p)
        for (int ch = 1; ch <= kChannelsPerPreset; ++ch)
            console->SQLExecute({"Color Palette", QString::number(p), QStringLiteral("Console %1").arg(p), (p + ch) % 1999 + 1, 0,
                                 QStringLiteral("PD%1").arg(++uuid)});
    db.Commit();
    db.BeginTransaction();
    for (int p = 1; p <= kPresets; ++p) {
        CPresetData_PresetInfo preset(db.shared_from_this(), CPresetData_PresetInfo::kTableName);
        preset.PresetType = QStringLiteral("Color Palette");
        preset.PresetID = QString::number(p);
        preset.PresetName = QStringLiteral("Doc %1").arg(p);
        preset.PresetOrder = p;
        // Saved before its channel entries are made, since each of them takes the preset's UUID as
        // its link.
        preset.Save();
        // Nine of the ten entries follow the console's formula. Preset 1 documents channels 3 to
        // 11, which the console has, and 5001, which it has not; the console's channels 12 to 52
        // remain undocumented, 41 to be added.
        for (int ch = 1; ch <= kDocumentedChannels; ++ch) {
            CPresetData_PresetInfo channel(db.shared_from_this(), CPresetData_PresetInfo::kTableName);
            channel.IsChannelEntry = true;
            channel.PresetUUID = preset.GetUUID();
            channel.PresetType = preset.PresetType;
            channel.PresetID = preset.PresetID;
            channel.PresetName = preset.PresetName;
            // Every tenth documented channel is gone from the console.
            channel.ChannelNumber = ch == kDocumentedChannels ? 5000 + p : (p + ch) % 1999 + 1;
            channel.Save();
        }
    }
    db.Commit();
}

// The show and the cue data are built once, outside the timed loop. Loading the preset list is
// timed along with the steps, and the finished group is counted but not executed here.
void FullRun(benchmark::State& state)
{
    QTemporaryDir dir;
    auto db = CreateBenchShowFile(dir.filePath(QStringLiteral("bench.orv")), true);
    makeShow(*db);
    auto tracked = makeTracked();
    ReconciliationContext context;
    context.showDB = db;
    context.consoleDataFormat = 3;
    // The usage queries have a context of their own, which must name the same show and format as
    // the outer one.
    context.use.showDB = db;
    context.use.consoleDataFormat = 3;
    context.use.trackedData = tracked;
    // Read after the cue rows are in.
    context.maxParameters = tracked->MaxParameters();
    int64_t commands = 0;
    for (auto _ : state) {
        ReconciliationRun run(QStringLiteral("Reconcile Presets"), context);
        modReconciliation::PresetList presets;
        // Takes the 1,000 presets and leaves out their 10,000 channel entries, which are in the
        // same table.
        auto rs = db->SQLSelect(QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            presets.push_back(
                std::make_shared<CPresetData_PresetInfo>(rs->IdxField(1)->StringValue(), db, CPresetData_PresetInfo::kTableName));
        // The preset list was read before this step, so it holds just the presets documented at
        // the start.
        modReconciliation::ReconcileAddUndocumentedPresets(run, QStringLiteral("Color Palette"), true, true, false);
        modReconciliation::ReconcileDeletedPresets(run, presets, false);
        modReconciliation::ReconcileAddedChannels(run, presets, true, false);
        modReconciliation::ReconcileDeletedChannels(run, presets, false);
        modReconciliation::ReconcileUnusedPresets(run, presets);
        modReconciliation::ReconcileUnusedChannels(run, presets);
        modReconciliation::ReconcileUpdateFixtureTypes(run, presets);
        // Every preset has work here: the console calls it Console 1 where the document says Doc
        // 1.
        modReconciliation::ReconcileUpdatePresetNames(run, presets);
        commands = run.BuildGroup()->CommandCount();
    }
    state.counters["commands"] = double(commands);
}
BENCHMARK(FullRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
