/*
 * Runs the channel usage report over small shows and checks its rows, its preset lists and the
 * tracked values beneath them. A test fills the show and tracked tables and adjusts the shared
 * input, then run() processes that input twice, by the default measurement and by the oracle, and
 * requires equal descriptions before handing back the first result. Thus a scenario that goes
 * through run() checks both evaluations. Tests of tracking, nesting, logging and progress drive a
 * processor directly, because they need its intermediate answers or a single run.
 */
#include "PresetUseFixture.h"

#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ProgressReport.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "presets/usage/CChannelUsageProcessor.h"

#include <tuple>

namespace {

// Keeps one input for the whole test: an option set for one run() stays set for the next, so a
// test that needs the earlier behaviour must put the option back itself.
class ChannelUsageProcessorTest : public PresetUseFixture {
protected:
    ChannelUsageRunInput input;
    // The intensity lists stay writable here, while run() hands the processor the same objects as
    // const. Levels set between two runs are therefore seen by the later one.
    std::vector<std::shared_ptr<CTrackedCueList>> lists;

    void SetUp() override
    {
        PresetUseFixture::SetUp();
        input.showDB = show;
        input.trackedData = tracked;
        // Format 3 is the Eos form, with references such as "FP 12". The grandMA tests replace it
        // with 1 or 4 before they run.
        input.consoleDataFormat = 3;
    }

    // A sequence's cues in CueList and in a tracked intensity list.
    CTrackedCueList& addSequence(const QString& id, const std::vector<double>& cues)
    {
        // The caller gets a reference to this list; it stays valid when later sequences are added,
        // because the vector holds shared pointers and growing it does not move the lists.
        auto list = std::make_shared<CTrackedCueList>(id);
        for (double cue : cues) {
            list->AddCue(cue, 1);
            // The cue is stored both as text and as a number. The intensity list and the CueList
            // table must name the same cues, or a level and a tracked row could not meet in one
            // cue.
            insert(*show, QStringLiteral("CueList"),
                   {{"SequenceID", id}, {"CueNumber", QString::number(cue)}, {"CueNumberAsNumeric", cue}, {"Part", "1"}});
        }
        lists.push_back(list);
        return *list;
    }
    // Makes a channel and fixture pair known to the report. The fixture is a QVariant so that a
    // test can store 0, a real number or NULL, which the preset lookups tell apart.
    void addCueData(int64_t channel, const QVariant& fixture)
    {
        insert(*show, QStringLiteral("CueData"),
               {{"Channel", QVariant::fromValue<qint64>(channel)}, {"Fixture", fixture}, {"SequenceID", "1"}});
    }
    // One run by the indexed measurement, held against the literal walks.
    ChannelUsageResult run()
    {
        // Copied from the lists at each call, so sequences added since the last run are included.
        auto shared = std::make_shared<std::vector<std::shared_ptr<const CTrackedCueList>>>(lists.begin(), lists.end());
        input.trackedCueLists = shared;
        CChannelUsageProcessor processor(input);
        ChannelUsageResult fast = processor.Run(nullptr);
        // A processor of its own keeps the oracle from reusing anything the first run worked out.
        CChannelUsageProcessor oracle(input);
        oracle.SetOracle(true);
        // EXPECT rather than ASSERT, as a function that returns a value cannot use ASSERT. The
        // caller still gets its result after a mismatch.
        EXPECT_EQ(describe(fast), describe(oracle.Run(nullptr)));
        return fast;
    }
    // Spells out the counts, the rig check mark and the cue text of each preset in list order, so
    // a difference in order shows as well as one in content.
    static QString describe(const std::vector<CPresetUsePtr>& uses)
    {
        QString out;
        for (const auto& u : uses)
            out += QStringLiteral("[%1|%2|%3|%4|%5]")
                       .arg(u->PresetText)
                       .arg(u->ActiveCueCount)
                       .arg(u->InactiveCueCount)
                       .arg(u->InRigCheck)
                       .arg(u->ActiveInCues);
        return out;
    }
    // Covers the unused count, the row texts and the eight preset lists, but not the cancelled
    // flag; a test that cares about cancelling checks that flag itself.
    static std::string describe(const ChannelUsageResult& r)
    {
        QString out = QStringLiteral("unused %1\n").arg(r.unusedCount);
        for (const auto& row : r.rows) {
            out += QStringList({row->Channel, row->Fixture, row->FixtureType, row->IntCues, row->intMax, row->FirstCue,
                                row->PositonPresets, row->ColourPresets, row->GoboPresets, row->AllPresets})
                       .join('|');
            const CPresetUseList& l = *row->PresetUseList;
            // The fixed order of the lists gives each its own place in the text, so a preset that
            // moves from used to unused changes the description.
            for (const auto* uses :
                 {&l.UsedPositionPresetList, &l.UnusedPositionPresetList, &l.UsedColourPresetList, &l.UnusedColourPresetList,
                  &l.UsedGoboPresetList, &l.UnusedGoboPresetList, &l.UsedAllPresetList, &l.UnusedAllPresetList})
                out += QLatin1Char(' ') + describe(*uses);
            out += QLatin1Char('\n');
        }
        return out.toStdString();
    }
    static QStringList texts(const std::vector<CPresetUsePtr>& uses)
    {
        QStringList out;
        for (const auto& use : uses)
            out << use->PresetText;
        return out;
    }
};

TEST_F(ChannelUsageProcessorTest, IntensityRowsAndTheListingOptions)
{
    CTrackedCueList& list = addSequence("1", {1, 2, 3});
    // Cue 1 stores level 0 and is no use: two cues count, the highest level is 80 and the first
    // use is "2 (1)", that is cue 2 of sequence 1.
    for (auto [cue, level] : std::vector<std::pair<double, double>>{{1, 0}, {2, 50}, {3, 80}})
        list.SetLevel(10, 0, cue, 1, level);
    addCueData(10, 0);
    // Channel 11 has cue data but no level and no patch row, so it is listed as UNUSED with an
    // empty fixture type.
    addCueData(11, 0);
    insert(*show, QStringLiteral("Patch"), {{"Channel", 10}, {"Type", "Spot"}});

    ChannelUsageResult all = run();
    ASSERT_EQ(all.rows.size(), 2u);
    const CChannelUsageRow& lit = *all.rows[0];
    EXPECT_EQ(lit.Channel, "10");
    EXPECT_EQ(lit.Fixture, "0");
    EXPECT_EQ(lit.FixtureType, "Spot");
    EXPECT_EQ(lit.IntCues, "2");
    EXPECT_EQ(lit.intMax, "80");
    EXPECT_EQ(lit.FirstCue, "2 (1)");
    // A dash stands for presets that were not checked. With presetCheck on, as in later tests, the
    // column holds a number, which may be 0.
    EXPECT_EQ(lit.PositonPresets, "-");
    EXPECT_EQ(lit.AllPresets, "-");
    EXPECT_EQ(all.rows[1]->IntCues, "UNUSED");
    EXPECT_EQ(all.rows[1]->FixtureType, "");
    EXPECT_EQ(all.unusedCount, 1);
    EXPECT_FALSE(all.cancelled);

    struct Case {
        bool ignoreUnused, showOnlyUnused;
        QStringList channels;
        int64_t unused;
    };
    // When both options are on, showOnlyUnused wins. The unused count follows the listing: with
    // unused channels ignored it is 0, though channel 11 is still unlit.
    for (const Case& c : {Case{true, false, {"10"}, 0}, Case{false, true, {"11"}, 1}, Case{true, true, {"11"}, 1}}) {
        input.ignoreUnused = c.ignoreUnused;
        input.showOnlyUnused = c.showOnlyUnused;
        ChannelUsageResult r = run();
        QStringList channels;
        for (const auto& row : r.rows)
            channels << row->Channel;
        EXPECT_EQ(channels, c.channels) << c.ignoreUnused << c.showOnlyUnused;
        EXPECT_EQ(r.unusedCount, c.unused);
    }
}

TEST_F(ChannelUsageProcessorTest, ChannelAndCueRanges)
{
    CTrackedCueList& list = addSequence("1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int cue = 1; cue <= 10; ++cue)
        list.SetLevel(5, 0, cue, 1, 100);
    // Channel 0 is known by fixture 7 alone; the other channels carry fixture 0.
    for (int64_t channel : {0, 5, 10, 12})
        addCueData(channel, channel == 0 ? QVariant(7) : QVariant(0));

    struct Range {
        int64_t from, to;
        bool fixture;
        QStringList channels;
    };
    // Both ends of a range are inside it. 0 to 0 means no limit, while the reversed 10 to 5
    // selects nothing. With the fixture flag on, the numbers are compared with the fixture: 7 to 7
    // and 1 to 99 both find channel 0 through its fixture 7, and fixture 0 lies outside 1 to 99.
    for (const Range& r : {Range{5, 5, false, {"5"}}, Range{0, 0, false, {"0", "5", "10", "12"}}, Range{10, 5, false, {}},
                           Range{0, 20, false, {"0", "5", "10", "12"}}, Range{7, 7, true, {"0"}}, Range{1, 99, true, {"0"}}}) {
        input.fromChanFix = r.from;
        input.toChanFix = r.to;
        input.fixture = r.fixture;
        QStringList channels;
        for (const auto& row : run().rows)
            channels << row->Channel;
        EXPECT_EQ(channels, r.channels) << r.from << "-" << r.to << " fixture " << r.fixture;
    }

    input.fromChanFix = input.toChanFix = 5;
    input.fixture = false;
    input.cueList = "1";
    struct Cues {
        double from, to;
        QString count;
    };
    // A reversed cue range is treated differently from a reversed channel range: 5 to 3 and 3 to 0
    // both fall back to all ten cues, whereas 3 to 5 counts cues 3, 4 and 5.
    for (const Cues& c : {Cues{3, 5, "3"}, Cues{5, 3, "10"}, Cues{3, 0, "10"}}) {
        input.fromCue = c.from;
        input.toCue = c.to;
        EXPECT_EQ(run().rows.at(0)->IntCues, c.count) << c.from << "-" << c.to;
    }
    // A cue list that matches no sequence leaves the channel in the report and takes its cues
    // away.
    input.cueList = "no such list";
    EXPECT_EQ(run().rows.at(0)->IntCues, "UNUSED");
}

TEST_F(ChannelUsageProcessorTest, TrackedChannelCarriesValuesOnlyInATrackingShow)
{
    addSequence("S", {1, 2, 3, 4});
    addTracked({.channel = 10,
                .sequence = "S",
                .cue = 1,
                .dimmer = 50,
                .numParameters = 1,
                .slots = {{"ParameterPreset1", "P1"}, {"ParameterName1", "Pan"}}});
    addTracked({.channel = 10, .sequence = "S", .cue = 3, .dimmer = 0, .numParameters = 0});
    addTracked({.channel = 10, .sequence = "S", .cue = 99, .dimmer = 10, .numParameters = 0});
    // This row shares channel 10 but belongs to fixture 4. If it leaked into the pair 10/0, cue 2
    // would read 90 instead of 50 or 0.
    addTracked({.channel = 10, .fixture = 4, .sequence = "S", .cue = 2, .dimmer = 90, .numParameters = 0});

    struct Case {
        QString controlType;
        std::vector<double> intensity;
        std::vector<QString> slot1;
    };
    // In a tracking show cue 2 has no row and takes 50 and P1 from cue 1. Cue 3 brings level 0 and
    // no parameters yet still shows P1, while cue 4 after it starts blank. In a cue only show a
    // cue has what its own row gives and nothing else.
    for (const Case& c :
         {Case{"Tracking", {50, 50, 0, 0}, {"P1", "P1", "P1", ""}}, Case{"cue only", {50, 0, 0, 0}, {"P1", "", "", ""}}}) {
        input.consoleControlType = c.controlType;
        CChannelUsageProcessor processor(input);
        processor.BuildTrackedChannel(10, 0);
        ASSERT_EQ(processor.TrackedCueLists().size(), 1u);
        const auto& cues = processor.TrackedCueLists()[0]->CueArray;
        ASSERT_EQ(cues.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cues[i]->TrackedIntensity, c.intensity[i]) << c.controlType.toStdString() << " cue " << i + 1;
            // Parameter slots are numbered from 1, as in the column names, while the cue array
            // starts at 0.
            EXPECT_EQ(cues[i]->ParameterPreset[1], c.slot1[i]) << c.controlType.toStdString() << " cue " << i + 1;
            // The name "Pan" is stored in the row, but building a channel does not load slot
            // names.
            EXPECT_TRUE(cues[i]->ParameterName[1].isEmpty());
        }
        // The parameter count travels with the values: cue 2 has 1 when it inherits cue 1 and 0
        // when it does not.
        EXPECT_EQ(cues[1]->ParameterCount, c.intensity[1] > 0 ? 1 : 0);
        EXPECT_EQ(cues[2]->ParameterCount, 0);
        EXPECT_EQ(processor.SkippedTrackedRows(), 1); // the row of cue 99
    }

    // A pair with both numbers reads only its own rows; no pair reads none.
    CChannelUsageProcessor processor(input);
    processor.BuildTrackedChannel(10, 4);
    EXPECT_EQ(processor.TrackedCueLists()[0]->CueArray[1]->TrackedIntensity, 90);
    EXPECT_EQ(processor.TrackedCueLists()[0]->CueArray[0]->TrackedIntensity, 0);
    // Building a second pair on the same processor must start from blank cues. The 90 of the pair
    // before is gone, and the sequence still has one list rather than two.
    processor.BuildTrackedChannel(0, 0);
    ASSERT_EQ(processor.TrackedCueLists().size(), 1u);
    for (const auto& cue : processor.TrackedCueLists()[0]->CueArray)
        EXPECT_EQ(cue->TrackedIntensity, 0);
}

TEST_F(ChannelUsageProcessorTest, RowForACueMissingFromTheCueListIsSkippedWithOneLogLine)
{
    addSequence("1", {1, 2});
    addCueData(10, 0);
    // Neither cue 99 nor cue 98 is in the sequence. Two different missing cues make sure that the
    // log line is written per run and not per row.
    addTracked({.channel = 10, .cue = 99, .dimmer = 50, .numParameters = 1, .slots = {{"ParameterPreset1", "FP 1"}}});
    addTracked({.channel = 10, .cue = 98, .dimmer = 50, .numParameters = 0});
    input.presetCheck = true;
    input.consoleControlType = "tracking";
    DebugLog::Capture log;
    // Run directly, because run() would process the input twice and the line count would no longer
    // describe a single run.
    input.trackedCueLists = std::make_shared<std::vector<std::shared_ptr<const CTrackedCueList>>>(lists.begin(), lists.end());
    CChannelUsageProcessor processor(input);
    ChannelUsageResult r = processor.Run(nullptr);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0]->PositonPresets, "0");
    int lines = 0;
    for (const QString& line : log.lines())
        lines += line.contains("tracked rows name a cue") ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(ChannelUsageProcessorTest, EosFocusPaletteUseAndTheRigCheck)
{
    CTrackedCueList& list = addSequence("1", {1, 2, 3, 4, 5, 6});
    // The level comes from the intensity list and the preset reference from the tracked row, so
    // cue 3 is set in both.
    list.SetLevel(5, 0, 3, 1, 50);
    addCueData(5, QVariant());
    addPreset({{"PresetType", "Focus Palette"}, {"PresetID", "12"}, {"PresetName", "Front"}, {"Channel", 5}});
    addPreset({{"PresetType", "Focus Palette"}, {"PresetID", "13"}, {"PresetName", "Back"}, {"Channel", 5}});
    addPreset({{"PresetType", "Focus Palette"}, {"PresetID", "14"}, {"PresetName", "Other"}, {"Channel", 5}, {"Fixture", 0}});
    // Slot 2 is within the two parameters the row declares. The second row writes "fp 13" in small
    // letters and still counts as a use of FP 13.
    addTracked({.channel = 5, .cue = 3, .dimmer = 50, .numParameters = 2, .slots = {{"ParameterPreset2", "FP 12"}}});
    addTracked({.channel = 5, .cue = 6, .dimmer = 0, .numParameters = 2, .slots = {{"ParameterPreset2", "fp 13"}}});
    input.presetCheck = true;

    ChannelUsageResult r = run();
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0]->PositonPresets, "2");
    EXPECT_EQ(r.rows[0]->ColourPresets, "0");
    const CPresetUseList& uses = *r.rows[0]->PresetUseList;
    EXPECT_EQ(texts(uses.UsedPositionPresetList), QStringList({"(12) Front", "(13) Back"}));
    EXPECT_EQ(uses.UsedPositionPresetList[0]->ActiveInCues, "3 (1)");
    EXPECT_EQ(uses.UsedPositionPresetList[1]->ActiveCueCount, 0);
    EXPECT_EQ(uses.UsedPositionPresetList[1]->InactiveCueCount, 1); // a use at level 0 is a use
    EXPECT_TRUE(uses.UnusedPositionPresetList.empty());             // Fixture 0 is not a missing fixture

    // The range covers cues 1 to 5 of sequence 1. The use of palette 12 in cue 3 falls inside and
    // moves to the unused list with its rig check mark; palette 13 in cue 6 stays used, so the
    // column drops from 2 to 1.
    addRigCheck("1", 1, 5);
    input.rigCheckIgnore = true;
    r = run();
    EXPECT_EQ(r.rows[0]->PositonPresets, "1");
    const CPresetUseList& ignored = *r.rows[0]->PresetUseList;
    ASSERT_EQ(texts(ignored.UnusedPositionPresetList), QStringList({"(12) Front"}));
    EXPECT_TRUE(ignored.UnusedPositionPresetList[0]->InRigCheck);
}

TEST_F(ChannelUsageProcessorTest, GrandMA1PresetByNameFollowsTheControlType)
{
    input.consoleDataFormat = 1;
    addSequence("S", {1, 2, 3, 4});
    addCueData(10, QVariant());
    // In this format a slot refers to a preset by name, here "P1". The position type is matched
    // with its trailing blank, so P2, stored as "1.Pos", appears in neither the used nor the
    // unused list.
    addPreset({{"PresetType", "1.Pos "}, {"PresetID", "1"}, {"PresetName", "P1"}, {"Channel", 10}});
    addPreset({{"PresetType", "1.Pos"}, {"PresetID", "2"}, {"PresetName", "P2"}, {"Channel", 10}});
    addTracked(
        {.channel = 10, .sequence = "S", .cue = 1, .dimmer = 50, .numParameters = 1, .slots = {{"ParameterPreset1", "P1"}}});
    addTracked({.channel = 10, .sequence = "S", .cue = 3, .dimmer = 0, .numParameters = 0});
    input.presetCheck = true;
    // Tracking carries P1 from cue 1 into cue 2, until cue 3 sets level 0; with the control type
    // "cue" the use ends where it was stored.
    for (auto [type, cues] : std::vector<std::pair<QString, QString>>{{"tracking", "1 (S);2 (S)"}, {"cue", "1 (S)"}}) {
        input.consoleControlType = type;
        ChannelUsageResult r = run();
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0]->PositonPresets, "1") << type.toStdString();
        ASSERT_EQ(r.rows[0]->PresetUseList->UsedPositionPresetList.size(), 1u);
        EXPECT_EQ(r.rows[0]->PresetUseList->UsedPositionPresetList[0]->ActiveInCues, cues);
        EXPECT_TRUE(r.rows[0]->PresetUseList->UnusedPositionPresetList.empty()); // "1.Pos" lacks the blank
    }
}

TEST_F(ChannelUsageProcessorTest, NestedPresetsCountAsUses)
{
    addSequence("1", {1, 2});
    addCueData(7, QVariant());
    addPreset({{"PresetType", "Preset"}, {"PresetID", "5"}, {"PresetName", "Inner"}, {"Channel", 7}});
    addPreset({{"PresetType", "Preset"},
               {"PresetID", "9"},
               {"PresetName", "Outer"},
               {"Channel", 7},
               {"ParameterNested3", "true"},
               {"ParameterValue3", "Preset 5"}});
    addPreset({{"PresetType", "Preset"}, {"PresetID", "6"}, {"PresetName", "Alone"}, {"Channel", 7}});
    // The cue recalls Outer alone. Outer holds "Preset 5" in a slot marked as nested, so Inner
    // counts as used through it, while Alone is reached by nothing.
    addTracked({.channel = 7, .cue = 2, .dimmer = 100, .numParameters = 1, .slots = {{"ParameterPreset1", "Preset 9"}}});
    input.presetCheck = true;
    ChannelUsageResult r = run();
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(texts(r.rows[0]->PresetUseList->UsedAllPresetList), QStringList({"(5) Inner", "(9) Outer"}));
    EXPECT_EQ(texts(r.rows[0]->PresetUseList->UnusedAllPresetList), QStringList({"(6) Alone"}));
    EXPECT_EQ(r.rows[0]->AllPresets, "2");

    // Asked directly, so that both evaluations have to name the nesting preset itself and not
    // merely agree on the totals.
    for (bool oracle : {false, true}) {
        CChannelUsageProcessor processor(input);
        processor.SetOracle(oracle);
        EXPECT_EQ(processor.GetPresetsNestedIn("Preset 5", 7, 0), QStringList({"Preset 9"})) << oracle;
        EXPECT_TRUE(processor.GetPresetsNestedIn("preset 5", 7, 0).isEmpty()) << oracle; // Eos matches letter case
        EXPECT_TRUE(processor.GetPresetsNestedIn("Preset 5", 8, 0).isEmpty()) << oracle;
    }
}

TEST_F(ChannelUsageProcessorTest, GrandMA2PresetsByIDThroughSlotsAndEffects)
{
    input.consoleDataFormat = 4;
    addSequence("1", {1, 2, 3, 4});
    addCueData(3, 0);
    // The leading number of the patched type is cut off, giving "Spot", which is what the global
    // preset's FixtureType is compared with.
    insert(*show, "Patch", {{"Channel", 3}, {"Type", "5 Spot"}});
    // The number is the preset's mode: 0 belongs to channel 3, 1 is global for a fixture type and
    // 2 is universal. The last two are stored under channel 0 and must still be found for channel
    // 3.
    for (auto [type, id, mode] : std::vector<std::tuple<QString, QString, int>>{{"4.Colour", "12", 0},
                                                                                {"4.Colour", "13", 0},
                                                                                {"2.Position", "5", 2},
                                                                                {"3.Gobo", "1", 1},
                                                                                {"2.Position", "6", 0},
                                                                                {"4.Colour", "14", 0}})
        addPreset({{"PresetType", type},
                   {"PresetID", id},
                   {"PresetName", "P" + id},
                   {"Channel", mode == 0 ? 3 : 0},
                   {"Fixture", 0},
                   {"Mode", mode},
                   {"FixtureType", "Spot"}});
    insert(*show, "MA2_EffectLine", {{"Effect_Number", "7"}, {"EffectLine_V1_P_ID", "4.13"}, {"UUID", "E1"}});
    // Each cue reaches its preset another way: cue 1 by a slot, cue 2 at level 0 by effect 7,
    // whose line names 4.13, cue 3 by effect data stored in the cue, and cue 4 by the global gobo
    // 3.1.
    addTracked({.channel = 3, .cue = 1, .dimmer = 50, .numParameters = 1, .slots = {{"ParameterPresetID1", "4.12"}}});
    addTracked({.channel = 3, .cue = 2, .dimmer = 0, .numParameters = 1, .slots = {{"ParameterEffectID1", "7"}}});
    addTracked({.channel = 3,
                .cue = 3,
                .dimmer = 100,
                .numParameters = 2,
                .slots = {{"ParameterEffectID2", "Cue"}, {"ParameterEffectData2", "Effect_Low_PresetID\t2.5\r"}}});
    addTracked({.channel = 3, .cue = 4, .dimmer = 100, .numParameters = 1, .slots = {{"ParameterPresetID1", "3.1"}}});
    input.presetCheck = true;
    ChannelUsageResult r = run();
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0]->FixtureType, "Spot");
    const CPresetUseList& l = *r.rows[0]->PresetUseList;
    EXPECT_EQ(texts(l.UsedColourPresetList), QStringList({"(12) P12", "(13) P13"}));
    EXPECT_EQ(l.UsedColourPresetList[1]->InactiveCueCount, 1); // through effect 7
    EXPECT_EQ(texts(l.UnusedColourPresetList), QStringList({"(14) P14"}));
    EXPECT_EQ(texts(l.UsedPositionPresetList), QStringList({"(5) P5"}));
    EXPECT_EQ(l.UsedPositionPresetList[0]->ActiveInCues, "3 (1)"); // through the cue's own effect
    EXPECT_EQ(texts(l.UnusedPositionPresetList), QStringList({"(6) P6"}));
    EXPECT_EQ(texts(l.UsedGoboPresetList), QStringList({"(1) P1"})); // global of the pair's type
}

TEST_F(ChannelUsageProcessorTest, GrandMA2NestedReferenceFollowsTheLikeRules)
{
    input.consoleDataFormat = 4;
    // The nested slot is number 57, so the search has to go well beyond the first few slots.
    addPreset({{"PresetType", "4.Colour"},
               {"PresetID", "1"},
               {"Channel", 0},
               {"Fixture", 0},
               {"Mode", 2},
               {"ParameterNested57", "true"},
               {"ParameterValue57", "(4.12) Red"}});
    // The flag is "TRUE" in capitals, which does not count as nested. Preset 4.2 holds the same
    // value as 4.1 and yet appears in none of the expected answers.
    addPreset({{"PresetType", "4.Colour"},
               {"PresetID", "2"},
               {"Channel", 3},
               {"Fixture", 0},
               {"Mode", 0},
               {"ParameterNested2", "TRUE"},
               {"ParameterValue2", "(4.12) Red"}});
    addPreset({{"PresetType", "4.Colour"},
               {"PresetID", "3"},
               {"Channel", 3},
               {"Fixture", 0},
               {"Mode", 0},
               {"ParameterNested9", "true"},
               {"ParameterValue9", "(4.Ab) Blue"}});
    struct Case {
        const char* reference;
        int64_t channel, fixture;
        QStringList nesting;
    };
    // The address is matched between its parentheses: "4.1" does not find "(4.12)", and "4._"
    // allows one character where both stored addresses have two. The pair 0/0 finds nothing, not
    // even the universal preset.
    const std::vector<Case> cases{
        {"4.12", 3, 0, {"4.1"}},
        {"4.12", 9, 9, {"4.1"}}, // universal
        {"4.12", 0, 0, {}},
        {"4._2", 3, 0, {"4.1"}},       // "_" stands for one character
        {"4.%", 3, 0, {"4.1", "4.3"}}, // "%" for any run
        {"4._", 3, 0, {}},
        {"4.aB", 3, 0, {"4.3"}}, // ASCII letters match either case
        {"4.1", 3, 0, {}},
    };
    for (bool oracle : {false, true}) {
        CChannelUsageProcessor processor(input);
        processor.SetOracle(oracle);
        for (const Case& c : cases)
            EXPECT_EQ(processor.GetPresetsNestedIn(c.reference, c.channel, c.fixture), c.nesting)
                << c.reference << " " << c.channel << "/" << c.fixture << " oracle " << oracle;
    }
}

TEST_F(ChannelUsageProcessorTest, CancelAndFailure)
{
    addSequence("1", {1});
    addCueData(1, 0);
    addCueData(2, 0);
    // The flag is shared by pointer with the processors' copies of the input. Set beforehand, it
    // ends the run without a row and is reported in the result, not by an exception.
    input.cancel->store(true);
    ChannelUsageResult r = run();
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.rows.empty());

    input.cancel->store(false);
    ProgressReport progress;
    // With no intensity lists at all the channels are still listed, one row for each pair in the
    // cue data.
    auto shared = std::make_shared<std::vector<std::shared_ptr<const CTrackedCueList>>>();
    input.trackedCueLists = shared;
    CChannelUsageProcessor counted(input);
    EXPECT_EQ(counted.Run(&progress).rows.size(), 2u);
    EXPECT_EQ(progress.ProgressMaximum(), 2);
    // The value ends one below the maximum, so a caller must not wait for the two to meet.
    EXPECT_EQ(progress.ProgressValue(), 1);

    input.showDB.reset();
    CChannelUsageProcessor broken(input);
    try {
        broken.Run(nullptr);
        FAIL() << "a run without a show database must fail";
    } catch (const OrvException& e) {
        // The exception's message is the name of the routine that failed.
        EXPECT_EQ(e.message(), "cntChannelUsage.ThreadRun_ProcessChannels");
    }
}

} // namespace
