// One channel usage run with "Preset Check" on a generated Eos show: 1,000
// channels x 20 sequences x 200 cues, tracked rows on every tenth cue of
// every sequence (400,000 ChannelData rows, carried forward by tracking),
// 300 presets and palettes per channel (300,000 PresetData rows, some
// nesting), a rig check whose cues are left out. A second run is cancelled
// after two seconds and reports how long it took to come back.
//
//   build-test/bench/bench_ChannelUsageBench
//   ORVANE_BENCH_PAIRS=100 build-test/bench/bench_ChannelUsageBench   (a smaller show)

#include "cues/tracking/CTrackedCueData.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ProgressReport.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/usage/CChannelUsageProcessor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace {

// makeShow fills two stores, the show database with cues, presets, patch and rig check, and the
// tracked data's own connection with ChannelData rows, and gives one tracked cue list per sequence
// the same levels. inputFor passes all of these on by shared pointer, so the full run and the
// cancelled run work on the same data. PresetCheckRun builds the show once before its loop, times
// a full run, then starts a second on another thread and stops it through the flag in its input.
constexpr int kSequences = 20;
constexpr int kCues = 200;
constexpr int kRowEvery = 10;
constexpr int kPresetsPerFamily = 75;

int pairs()
{
    // The Qt call returns 0 for a variable that is unset or not a number, so these cases, like a
    // negative count, fall back to 1,000 channels.
    const int n = qEnvironmentVariableIntValue("ORVANE_BENCH_PAIRS");
    return n > 0 ? n : 1000;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Holds the generated data by shared pointer, so returning it or building an input from it copies
// no rows. The list for sequence q is at index q - 1.
struct Show {
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    std::shared_ptr<CTrackedCueData> tracked = CTrackedCueData::Create();
    std::vector<std::shared_ptr<CTrackedCueList>> lists;
};

Show makeShow(int channels)
{
    Show s;
    s.show->CreateDatabase();
    // The tables must exist before the indexes are created and before the inserts below are
    // prepared.
    for (const char* table : {"PresetData", "RigCheck", "MA2_EffectLine", "CueData", "CueList", "Patch"})
        s.show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table))));
    for (const char* index : {"PresetData_Index", "Channel_Cue_Index"})
        s.show->SQLExecute(ShowDBSchema::CreateIndexSQL(*ShowDBSchema::FindIndex(QLatin1String(index))));

    s.show->BeginTransaction();
    auto cue = s.show->Prepare(
        QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Part, UUID) VALUES (?,?,?,'1',?)"));
    // One counter runs through cues, cue data, patch and presets, so no UUID repeats between these
    // tables. The 20 x 200 cues take 1 to 4000, and the first CueData row gets 4001.
    int uuid = 0;
    for (int q = 1; q <= kSequences; ++q) {
        auto list = std::make_shared<CTrackedCueList>(QString::number(q));
        for (int c = 1; c <= kCues; ++c) {
            cue->SQLExecute({QString::number(q), QString::number(c), double(c), QString::number(++uuid)});
            list->AddCue(c, 1);
        }
        s.lists.push_back(list);
    }
    // CueData gets one row per channel, all in sequence 1; the levels and presets used in the cues
    // are in ChannelData further down.
    auto cueData = s.show->Prepare(QStringLiteral("INSERT INTO CueData (Channel, SequenceID, UUID) VALUES (?,'1',?)"));
    auto patch = s.show->Prepare(QStringLiteral("INSERT INTO Patch (Channel, Type, UUID) VALUES (?,'Spot',?)"));
    for (int ch = 1; ch <= channels; ++ch) {
        cueData->SQLExecute({ch, QString::number(++uuid)});
        patch->SQLExecute({ch, QString::number(++uuid)});
    }
    auto preset = s.show->Prepare(QStringLiteral(
        "INSERT INTO PresetData (Channel, PresetType, PresetID, PresetName, ParameterNested2, ParameterValue2, UUID) "
        "VALUES (?,?,?,?,?,?,?)"));
    static const char* const kTypes[] = {"Focus Palette", "Color Palette", "Beam Palette", "Preset"};
    for (int ch = 1; ch <= channels; ++ch)
        for (const char* type : kTypes)
            for (int p = 1; p <= kPresetsPerFamily; ++p) {
                // Only the Preset type nests, at numbers 25, 50 and 75. Each points to the preset
                // before it, so Preset 50 carries "Preset 49" as its second parameter's value.
                const bool nests = QLatin1String(type) == QLatin1String("Preset") && p % 25 == 0;
                preset->SQLExecute({ch, QLatin1String(type), QString::number(p), QStringLiteral("Name %1").arg(p),
                                    nests ? QStringLiteral("true") : QStringLiteral("false"),
                                    nests ? QStringLiteral("Preset %1").arg(p - 1) : QString(), QString::number(++uuid)});
            }
    // Cues 1 to 20 of sequence 1 hold tracked rows at cues 1 and 11 only, so the rig check touches
    // two rows per channel.
    s.show->SQLExecute(QStringLiteral("INSERT INTO RigCheck (SequenceID, FromCue, ToCue, UUID) VALUES ('1', 1, 20, 'R1')"));
    s.show->Commit();

    auto db = s.tracked->Connection();
    auto row = db->Prepare(
        QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, NumParameters, "
                       "DimmerLevelTracked, ParameterPreset1, ParameterPreset2, ParameterPreset3, ParameterPreset4) "
                       "VALUES (?,0,?,?,?,4,?,?,?,?,?)"));
    // This is a different connection from the show's, so it needs a transaction of its own;
    // without one SQLite would commit after each of the 400,000 inserts.
    db->BeginTransaction();
    for (int ch = 1; ch <= channels; ++ch)
        for (int q = 1; q <= kSequences; ++q) {
            CTrackedCueList& list = *s.lists[size_t(q - 1)];
            for (int c = 1; c <= kCues; c += kRowEvery) {
                // The result stays within 1 to 75, so each reference names a number that
                // PresetData has for the channel. Channel 1, sequence 1, cue 1 gives 1 + 3 % 75 =
                // 4, hence FP 4, CP 4, BP 4 and Preset 4.
                const int k = 1 + (ch + q + c) % kPresetsPerFamily;
                // The integer division numbers the rows 0, 1, 2 and so on, and every third one is
                // dark: cues 1, 31 and 61 are at 0, cues 11 and 21 at 50.
                const double level = (c / kRowEvery) % 3 == 0 ? 0 : 50;
                row->Execute([&](SQLiteBinder& b) {
                    // Bind indexes count only the placeholders, from 0. Fixture and NumParameters
                    // are literals in the SQL and take no index, which is why the level is number
                    // 4.
                    b.Integer(0, ch);
                    b.Text(1, QString::number(q));
                    b.Text(2, QString::number(c));
                    b.Double(3, c);
                    b.Double(4, level);
                    b.Text(5, QStringLiteral("FP %1").arg(k));
                    b.Text(6, QStringLiteral("CP %1").arg(k));
                    b.Text(7, QStringLiteral("BP %1").arg(k));
                    b.Text(8, QStringLiteral("Preset %1").arg(k));
                });
                // The cue list gets the same level as the row just written, so the two sources
                // agree.
                list.TrackLevel(ch, 0, c, 0, level);
            }
        }
    db->Commit();
    return s;
}

ChannelUsageRunInput inputFor(const Show& s)
{
    ChannelUsageRunInput in;
    in.showDB = s.show;
    in.trackedData = s.tracked;
    // The input wants pointers to const lists, which is another vector type, so a new vector is
    // built from the iterators; the lists themselves are shared.
    in.trackedCueLists = std::make_shared<std::vector<std::shared_ptr<const CTrackedCueList>>>(s.lists.begin(), s.lists.end());
    in.consoleDataFormat = 3;
    in.consoleControlType = QStringLiteral("tracking");
    in.rigCheckIgnore = true;
    in.presetCheck = true;
    return in;
}

void PresetCheckRun(benchmark::State& state)
{
    const auto buildStart = std::chrono::steady_clock::now();
    const Show show = makeShow(pairs());
    state.counters["pairs"] = pairs();
    state.counters["fixture_s"] = seconds(buildStart);
    for (auto _ : state) {
        CChannelUsageProcessor processor(inputFor(show));
        ProgressReport progress;
        const auto start = std::chrono::steady_clock::now();
        ChannelUsageResult result = processor.Run(&progress);
        // This counter covers the full run alone. The benchmark's own time also includes the
        // cancelled run and its two-second wait, so run_s and cancel_s are the figures to compare.
        state.counters["run_s"] = seconds(start);
        state.counters["rows"] = double(result.rows.size());
        int64_t used = 0;
        for (const auto& r : result.rows)
            used += r->PresetUseList->GetUsedAllPresetCount() + r->PresetUseList->GetUsedPositionPresetCount();
        state.counters["used_entries"] = double(used);

        // Cancel: how long after the request the run comes back.
        ChannelUsageRunInput cancelled = inputFor(show);
        // The flag is kept before the input goes to the processor, so this thread can set it while
        // the other one is inside Run.
        auto flag = cancelled.cancel;
        CChannelUsageProcessor second(cancelled);
        std::chrono::steady_clock::time_point asked;
        std::thread runner([&] { second.Run(nullptr); });
        // On a small show the run can end within these two seconds; cancel_s then measures only
        // the join of a finished thread.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        asked = std::chrono::steady_clock::now();
        flag->store(true);
        // The thread uses the processor by reference, so it has to be joined before the processor
        // leaves scope.
        runner.join();
        state.counters["cancel_s"] = seconds(asked);
    }
}
BENCHMARK(PresetCheckRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
