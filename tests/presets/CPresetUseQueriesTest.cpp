/*
 * Asks whether presets are used by a channel, by a fixture type or anywhere in the tracked data,
 * directly, through nesting presets and through effects. Tests store rows, adjust the shared
 * context and then create query objects from it; an answer is one of four codes that Merge ranks
 * when several rows or presets contribute. The rig check can take uses out of account, which is
 * why many tests pair a lit row inside its range with a dark one outside. The later tests hold the
 * default evaluation against the per-row oracle on generated shows and count the table reads of
 * both.
 */
#include "PresetUseFixture.h"

#include "cues/CRigCheck.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/Task.h"
#include "presets/usage/modPresetUse.h"
#include "support/StatementTrace.h"

#include <atomic>
#include <functional>
#include <random>
#include <set>

namespace {

using Q = CPresetUseQueries;

// Tests change the context first and call queries() afterwards, so that the new object is built
// from the changed settings.
class PresetUseQueriesTest : public PresetUseFixture {
protected:
    // Asks with the default evaluation and with the per-row queries, the rig
    // check ignored and not.
    void askBoth(const std::function<void(Q& fast, Q& oracle, bool ignore)>& ask)
    {
        for (bool ignore : {false, true}) {
            // Set before either object is created. The context keeps the last value, true, once
            // askBoth has returned.
            context.rigCheckIgnore = ignore;
            auto fast = queries();
            auto oracle = queries();
            oracle.SetOracle(true);
            ask(fast, oracle, ignore);
        }
    }
};

TEST_F(PresetUseQueriesTest, MergeRanksLiveOverDarkOverRigCheckOverNone)
{
    struct Case {
        int a, b, merged;
    };
    // Dark and rig check are merged in both orders, since rows and nesting presets arrive in no
    // fixed order and the code must not depend on it.
    for (const Case& c : {Case{Q::UseNone, Q::UseRigCheck, Q::UseRigCheck}, Case{Q::UseRigCheck, Q::UseDark, Q::UseDark},
                          Case{Q::UseDark, Q::UseRigCheck, Q::UseDark}, Case{Q::UseDark, Q::UseLive, Q::UseLive},
                          Case{Q::UseLive, Q::UseNone, Q::UseLive}, Case{Q::UseNone, Q::UseNone, Q::UseNone}})
        EXPECT_EQ(Q::Merge(c.a, c.b), c.merged) << c.a << " " << c.b;
}

TEST_F(PresetUseQueriesTest, ChannelUseByLevelAndRigCheck)
{
    struct Case {
        const char* name;
        std::vector<double> levels;
        bool rigCheckIgnore;
        bool wholeSequenceRange;
        int expected;
    };
    // A single lit row decides wherever it stands. The last two cases both lie inside the rig
    // check range: the range turns the use into UseRigCheck when the preference is on and changes
    // nothing when it is off.
    const Case cases[] = {
        {"a live row after dark ones", {0, 0, 50}, false, false, Q::UseLive},
        {"every row dark", {0, 0}, false, false, Q::UseDark},
        {"no row holds the preset", {}, false, false, Q::UseNone},
        {"rows only inside the rig check", {0, 50}, true, true, Q::UseRigCheck},
        {"live inside the rig check without the preference", {50}, false, true, Q::UseLive},
    };
    for (const Case& c : cases) {
        // The cases share the two databases, so rows left by one case would answer the next.
        tracked->Connection()->SQLExecute(QStringLiteral("DELETE FROM ChannelData"));
        show->SQLExecute(QStringLiteral("DELETE FROM RigCheck"));
        double cue = 1;
        for (double level : c.levels)
            addTracked({.channel = 12, .cue = cue++, .dimmer = level, .slots = {{"ParameterPreset2", "CP 3"}}});
        // A lit row that holds another preset. Were it counted, the dark case and the case without
        // rows would both come out as live.
        addTracked({.channel = 12, .cue = 9, .dimmer = 80, .slots = {{"ParameterPreset2", "CP 4"}}});
        // From 0 to 0 stands for the whole sequence.
        if (c.wholeSequenceRange)
            addRigCheck("1", 0, 0);
        context.rigCheckIgnore = c.rigCheckIgnore;
        EXPECT_EQ(queries().IsChannelUsedInPreset(12, 0, "CP 3"), c.expected) << c.name;
    }
}

TEST_F(PresetUseQueriesTest, RigCheckRangeEndsAreInsideAndOnlyTheFirstRangeOfASequenceCounts)
{
    context.rigCheckIgnore = true;
    // Cues 2 and 4 sit exactly on the ends and count as inside. Cue 5 is outside and dark, which
    // lifts the answer to UseDark, and cue 1 is outside and lit, which lifts it to UseLive. Had
    // the second range, 1 to 10, been used, all four would have stayed inside.
    addRigCheck("Seq A", 2, 4);
    addRigCheck("seq a", 1, 10); // never consulted: the first range of the sequence wins
    addTracked({.channel = 1, .sequence = "SEQ A", .cue = 2, .dimmer = 50, .slots = {{"ParameterPreset1", "P"}}});
    addTracked({.channel = 1, .sequence = "SEQ A", .cue = 4, .dimmer = 50, .slots = {{"ParameterPreset1", "P"}}});
    EXPECT_EQ(queries().IsChannelUsedInPreset(1, 0, "P"), Q::UseRigCheck);
    addTracked({.channel = 1, .sequence = "SEQ A", .cue = 5, .dimmer = 0, .slots = {{"ParameterPreset1", "P"}}});
    EXPECT_EQ(queries().IsChannelUsedInPreset(1, 0, "P"), Q::UseDark);
    addTracked({.channel = 1, .sequence = "SEQ A", .cue = 1, .dimmer = 30, .slots = {{"ParameterPreset1", "P"}}});
    EXPECT_EQ(queries().IsChannelUsedInPreset(1, 0, "P"), Q::UseLive);

    auto q = queries();
    // Both ranges are kept in the array; the lookup returns the first one whose sequence matches.
    ASSERT_EQ(q.RigCheckObjectArray().size(), 2u);
    ASSERT_TRUE(q.IsSequenceInRigCheck("SEQ A"));
    EXPECT_EQ(q.IsSequenceInRigCheck("SEQ A")->FromCue, 2);
    // Sequence names match without regard to letter case, but a trailing blank makes a different
    // name.
    EXPECT_FALSE(q.IsSequenceInRigCheck("Seq A "));
    q.ClearRigCheckObjectArray();
    EXPECT_FALSE(q.IsSequenceInRigCheck("Seq A"));
}

TEST_F(PresetUseQueriesTest, RigCheckUseAndDarkUseGiveDarkInEitherOrder)
{
    context.rigCheckIgnore = true;
    addRigCheck("1", 0, 0);
    // Channels 3 and 4 hold the same two uses stored in opposite order: lit inside the rig check,
    // and dark outside it. Stopping at the first row, or keeping the last, would give the two
    // channels different codes.
    addTracked({.channel = 3, .sequence = "1", .dimmer = 70, .slots = {{"ParameterPresetID1", "4.2"}}});
    addTracked({.channel = 3, .sequence = "2", .dimmer = 0, .slots = {{"ParameterPresetID1", "4.2"}}});
    addTracked({.channel = 4, .sequence = "2", .dimmer = 0, .slots = {{"ParameterPresetID1", "4.2"}}});
    addTracked({.channel = 4, .sequence = "1", .dimmer = 70, .slots = {{"ParameterPresetID1", "4.2"}}});
    EXPECT_EQ(queries().IsChannelUsedInPresetByPresetID(3, 0, "4.2"), Q::UseDark);
    EXPECT_EQ(queries().IsChannelUsedInPresetByPresetID(4, 0, "4.2"), Q::UseDark);
}

TEST_F(PresetUseQueriesTest, ChannelIdentityAndExactReference)
{
    addTracked({.channel = 0, .fixture = 5, .dimmer = 10, .slots = {{"ParameterPreset1", "CP 3"}}});
    addTracked({.channel = 0, .fixture = 6, .dimmer = 0, .slots = {{"ParameterPreset1", "CP 3"}}});
    addTracked({.channel = 12, .fixture = 0, .dimmer = 0, .slots = {{"ParameterPreset1", "CP 3"}}});
    addTracked({.channel = 12, .fixture = 3, .dimmer = 40, .slots = {{"ParameterPreset1", "CP 3"}}});
    struct Case {
        int64_t channel, fixture;
        const char* reference;
        int expected;
    };
    // 12/0 reads the dark row of fixture 0 and not the lit one of fixture 3, and channel 0 is told
    // apart by fixture. The pair 0/0 answers live although no row holds exactly that pair. The
    // reference must match in letter case and in blanks: "cp 3" and "CP 3 " find nothing.
    for (const Case& c : {Case{0, 5, "CP 3", Q::UseLive}, Case{0, 6, "CP 3", Q::UseDark}, Case{12, 0, "CP 3", Q::UseDark},
                          Case{12, 3, "CP 3", Q::UseLive}, Case{0, 0, "CP 3", Q::UseLive}, Case{12, 0, "cp 3", Q::UseNone},
                          Case{12, 0, "CP 3 ", Q::UseNone}, Case{7, 0, "CP 3", Q::UseNone}})
        EXPECT_EQ(queries().IsChannelUsedInPreset(c.channel, c.fixture, c.reference), c.expected)
            << c.channel << "/" << c.fixture << " " << c.reference;
}

TEST_F(PresetUseQueriesTest, OnlyTheChannelsOwnSlotsAreSearched)
{
    // The channel uses two slots, so a reference in slot 3 of another row is out of reach.
    addTracked({.channel = 2, .numParameters = 2, .slots = {{"ParameterPreset2", "A"}}});
    // The row is lit on purpose: if slot 3 were searched after all, the answer for B would be
    // UseLive and not UseNone.
    addTracked({.channel = 2, .cue = 2, .dimmer = 50, .numParameters = 1, .slots = {{"ParameterPreset3", "B"}}});
    EXPECT_EQ(queries().IsChannelUsedInPreset(2, 0, "A"), Q::UseDark);
    EXPECT_EQ(queries().IsChannelUsedInPreset(2, 0, "B"), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, NoTrackedDataAnswersNone)
{
    // Without tracked data each of these questions answers UseNone and does not throw. A missing
    // show database is different: the nested question then fails with an exception.
    context.trackedData = nullptr;
    auto q = queries();
    EXPECT_EQ(q.IsChannelUsedInPreset(1, 0, "P"), Q::UseNone);
    EXPECT_EQ(q.IsNonSelectivePresetUsedByPresetIDMA2(2, "4.1", ""), Q::UseNone);
    EXPECT_EQ(q.IsChannelUsedInNestedPresetMA2(1, 0, "4.1"), Q::UseNone);
    EXPECT_EQ(q.IsChannelUsedInCueEffectPresetByPresetIDMA2(1, 0, "4.1"), Q::UseNone);
    EXPECT_EQ(q.IsPaletteUsedByPresetIDVx76("CP 1", "Spot"), Q::UseNone);
    EXPECT_EQ(q.IsChannelUsedInPresetOLD(1, false, "P"), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, NonSelectivePresetByMode)
{
    // The reference stands in slot 100, so these questions cannot stop at the slots a channel
    // declares.
    addTracked({.channel = 1, .dimmer = 50, .fixtureType = "Wash", .slots = {{"ParameterPresetID100", "4.12"}}});
    addTracked({.channel = 2, .dimmer = 0, .fixtureType = "Spot", .slots = {{"ParameterPresetID1", "4.12"}}});
    struct Case {
        int64_t mode;
        const char* presetID;
        const char* fixtureType;
        int expected;
    };
    // Mode 1 looks at rows of the given fixture type: for "Spot" it finds the dark row and passes
    // over the lit "Wash" one. Mode 2 ignores the type and finds the lit row. Modes 0 and 3 answer
    // UseNone, and "4.1" does not match the stored "4.12".
    for (const Case& c :
         {Case{1, "4.12", "Spot", Q::UseDark}, Case{1, "4.12", "Mover", Q::UseNone}, Case{2, "4.12", "Mover", Q::UseLive},
          Case{0, "4.12", "Spot", Q::UseNone}, Case{3, "4.12", "Spot", Q::UseNone}, Case{2, "4.1", "", Q::UseNone}})
        EXPECT_EQ(queries().IsNonSelectivePresetUsedByPresetIDMA2(c.mode, c.presetID, c.fixtureType), c.expected)
            << c.mode << " " << c.presetID << " " << c.fixtureType;
    // The channel form looks at the channel alone, whatever mode and type it is given.
    EXPECT_EQ(queries().IsChannelUsedInNonSelectivePresetByPresetIDMA2(2, 0, 1, "4.12", "Wash"), Q::UseDark);
}

TEST_F(PresetUseQueriesTest, EosNestedPresetUse)
{
    // Channels 7 and 9 get the same three presets, so any difference in their answers comes from
    // the tracked rows.
    for (int channel : {7, 9}) {
        addPreset({{"Channel", channel},
                   {"Fixture", 0},
                   {"PresetType", "Preset"},
                   {"PresetID", "5"},
                   {"ParameterValue2", "CP 3"},
                   {"ParameterNested2", "true"}});
        // The effect nests CP 3 as well, but PresetLabel gives Eos effects an empty label, so
        // there is no reference by which a tracked slot could recall it.
        addPreset({{"Channel", channel},
                   {"Fixture", 0},
                   {"PresetType", "Effect"},
                   {"PresetID", "9"},
                   {"ParameterValue1", "CP 3"},
                   {"ParameterNested1", "true"}});
        addPreset({{"Channel", channel},
                   {"Fixture", 0},
                   {"PresetType", "Focus Palette"},
                   {"PresetID", "8"},
                   {"ParameterValue1", "CP 3"},
                   {"ParameterNested1", "false"}});
    }
    // CP 3 itself stands in no tracked slot: these rows recall the presets that hold it. Channel 7
    // recalls Preset 5 lit, channel 9 recalls it dark.
    addTracked({.channel = 7, .dimmer = 50, .slots = {{"ParameterPreset1", "Preset 5"}}});
    addTracked({.channel = 9, .dimmer = 0, .slots = {{"ParameterPreset1", "Preset 5"}}});
    addTracked({.channel = 9, .cue = 2, .dimmer = 90, .slots = {{"ParameterPreset1", "FP 8"}}});
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetEOS(7, 0, "CP 3"), Q::UseLive);
    // FP 8 holds CP 3 in a slot that is not nested, so its live recall does not count.
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetEOS(9, 0, "CP 3"), Q::UseDark);
    // Channel 8 has no presets, and the small letters of "cp 3" match no nested value.
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetEOS(8, 0, "CP 3"), Q::UseNone);
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetEOS(7, 0, "cp 3"), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, NestingPresetsMergeRigCheckAndDarkInEitherOrder)
{
    context.rigCheckIgnore = true;
    addRigCheck("R", 0, 0);
    // The second pass stores the two nesting presets the other way round. Preset 1 is recalled lit
    // inside the rig check and Preset 2 dark outside it, so UseDark has to result whichever is
    // asked about first.
    for (int order = 0; order < 2; ++order) {
        // Both tables are emptied, as otherwise the second pass would hold the presets in both
        // orders at once.
        show->SQLExecute("DELETE FROM PresetData");
        tracked->Connection()->SQLExecute("DELETE FROM ChannelData");
        const QString first = order == 0 ? "1" : "2";
        const QString second = order == 0 ? "2" : "1";
        for (const QString& id : {first, second})
            addPreset({{"Channel", 7},
                       {"Fixture", 0},
                       {"PresetType", "Preset"},
                       {"PresetID", id},
                       {"ParameterValue4", "CP 3"},
                       {"ParameterNested4", "true"}});
        addTracked({.channel = 7, .sequence = "R", .dimmer = 50, .slots = {{"ParameterPreset1", "Preset 1"}}});
        addTracked({.channel = 7, .sequence = "S", .dimmer = 0, .slots = {{"ParameterPreset1", "Preset 2"}}});
        EXPECT_EQ(queries().IsChannelUsedInNestedPresetEOS(7, 0, "CP 3"), Q::UseDark) << order;
    }
}

TEST_F(PresetUseQueriesTest, MA2NestingMatchesTheWholeParenthesisedAddress)
{
    // The nesting presets are stored under channel 12 while the questions concern channels 5 and
    // 6: what counts is that the channel asked about recalls the nesting preset.
    addPreset({{"Channel", 12},
               {"PresetType", "4.Color"},
               {"PresetID", "20"},
               {"ParameterValue3", "(4.12) Red"},
               {"ParameterNested3", "true"}});
    addPreset({{"Channel", 12},
               {"PresetType", "4.Color"},
               {"PresetID", "21"},
               {"ParameterValue3", "(4.1) Blue"},
               {"ParameterNested3", "false"}});
    addPreset({{"Channel", 12},
               {"PresetType", "Bare"},
               {"PresetID", "22"},
               {"ParameterValue1", "(4_1) Odd"},
               {"ParameterNested1", "true"}});
    addPreset({{"Channel", 12},
               {"PresetType", "Bare"},
               {"PresetID", "23"},
               {"ParameterValue1", "(4.1) X"},
               {"ParameterNested1", "true"}});
    addTracked({.channel = 5, .dimmer = 0, .slots = {{"ParameterPresetID1", "4.20"}}});
    // Lit, but preset 4.21 holds its value in a slot not marked as nested, so this recall must not
    // turn the answer for 4.1 into UseLive.
    addTracked({.channel = 5, .cue = 2, .dimmer = 60, .slots = {{"ParameterPresetID1", "4.21"}}});
    addTracked({.channel = 6, .dimmer = 60, .slots = {{"ParameterPresetID1", "23"}}});
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetMA2(5, 0, "4.12"), Q::UseDark);
    // The nested "(4.1)" belongs to preset 23, which channel 5 does not recall, and "(4.12)" is a
    // different address.
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetMA2(5, 0, "4.1"), Q::UseNone);
    // A type without a full stop gives the bare ID; "_" in an address is no wildcard.
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetMA2(6, 0, "4.1"), Q::UseLive);
    // Channel 6 recalls preset 23 with "(4.1)". If "_" stood for any character, "4_1" would match
    // there and give UseLive.
    EXPECT_EQ(queries().IsChannelUsedInNestedPresetMA2(6, 0, "4_1"), Q::UseNone);
    EXPECT_EQ(queries().IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(5, 0, 2, "4.12", "any"), Q::UseDark);
}

TEST_F(PresetUseQueriesTest, MA2NonSelectiveNestingFollowsTheNestingPresetsMode)
{
    // The three nesting presets differ in mode, and it is their own mode that decides how their
    // recalls are looked up, not the mode passed for the nested preset.
    addPreset({{"Mode", 1},
               {"PresetType", "4.Color"},
               {"PresetID", "30"},
               {"ParameterValue1", "(4.12) Red"},
               {"ParameterNested1", "true"}});
    addPreset({{"Mode", 2},
               {"PresetType", "4.Color"},
               {"PresetID", "31"},
               {"ParameterValue1", "(4.13) Red"},
               {"ParameterNested1", "true"}});
    addPreset({{"Mode", 5},
               {"PresetType", "4.Color"},
               {"PresetID", "32"},
               {"ParameterValue1", "(4.14) Red"},
               {"ParameterNested1", "true"}});
    addTracked({.channel = 1, .dimmer = 50, .fixtureType = "Wash", .slots = {{"ParameterPresetID1", "4.30"}}});
    addTracked({.channel = 1, .dimmer = 50, .fixtureType = "Wash", .slots = {{"ParameterPresetID1", "4.31"}}});
    addTracked({.channel = 1, .dimmer = 50, .fixtureType = "Wash", .slots = {{"ParameterPresetID1", "4.32"}}});
    // Preset 4.30 is global, so its recall must come from a row of the given type: "Spot" finds
    // none and "Wash" finds the lit row, even though mode 2 is passed. Preset 4.31 is universal
    // and ignores the type. Mode 5 of preset 4.32 gives no use at all.
    EXPECT_EQ(queries().IsNonSelectivePresetUsedNestedByPresetIDMA2(1, "4.12", "Spot"), Q::UseNone);
    EXPECT_EQ(queries().IsNonSelectivePresetUsedNestedByPresetIDMA2(2, "4.12", "Wash"), Q::UseLive);
    EXPECT_EQ(queries().IsNonSelectivePresetUsedNestedByPresetIDMA2(1, "4.13", "Spot"), Q::UseLive);
    EXPECT_EQ(queries().IsNonSelectivePresetUsedNestedByPresetIDMA2(1, "4.14", "Wash"), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, CueEffectUseThroughEffectLinesAndCueEffects)
{
    // The tracked row names effect 7, and the effect's line names preset 4.12 in its second value.
    // The two tables have to be joined to find the use.
    insert(*show, "MA2_EffectLine",
           {{"Effect_Number", "7"}, {"EffectLine_V2_P_ID", "4.12"}, {"EffectLine_Attribute", "PAN"}, {"UUID", "L1"}});
    addTracked({.channel = 5, .fixture = 0, .dimmer = 0, .slots = {{"ParameterEffectID3", "7"}}});
    EXPECT_EQ(queries().IsChannelUsedInCueEffectPresetByPresetIDMA2(5, 0, "4.12"), Q::UseDark);
    // Preset IDs are compared whole here too: "4.1" is not found in "4.12".
    EXPECT_EQ(queries().IsChannelUsedInCueEffectPresetByPresetIDMA2(5, 0, "4.1"), Q::UseNone);
    // The same row is lit in place, so the change from UseDark to UseLive is due to the level
    // alone.
    tracked->Connection()->SQLExecute("UPDATE ChannelData SET DimmerLevelTracked = 50");
    EXPECT_EQ(queries().IsChannelUsedInCueEffectPresetByPresetIDMA2(5, 0, "4.12"), Q::UseLive);

    // A cue effect as the serialiser stores it, CR after each line, its preset named as the high preset.
    addTracked({.channel = 6,
                .dimmer = 0,
                .fixtureType = "Spot",
                .slots = {{"ParameterEffectID1", "cue"},
                          {"ParameterEffectData1", "Effect_Low_PresetID\t4.1\rEffect_High_PresetID\t4.12\r"}}});
    EXPECT_EQ(queries().IsChannelUsedInCueEffectPresetByPresetIDMA2(6, 0, "4.12"), Q::UseDark);
    // With the type given, the dark "Spot" row of channel 6 decides. Mode 2 also takes in the row
    // of channel 5, lit by the update above, and answers UseLive. Mode 0 asks nothing.
    EXPECT_EQ(queries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(1, "4.12", "Spot"), Q::UseDark);
    EXPECT_EQ(queries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(1, "4.12", "Wash"), Q::UseNone);
    EXPECT_EQ(queries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(2, "4.12", "Wash"), Q::UseLive);
    EXPECT_EQ(queries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(0, "4.12", "Spot"), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, DimmerEffectLineMakesTheSelectiveTestLive)
{
    context.rigCheckIgnore = true;
    addRigCheck("1", 0, 0);
    // The preset and the dimmer attribute stand on different lines of effect 8, so the dimmer rule
    // has to look at the effect as a whole and not at the line that names the preset.
    insert(*show, "MA2_EffectLine",
           {{"Effect_Number", "8"}, {"EffectLine_V1_P_ID", "4.12"}, {"EffectLine_Attribute", "COLOR"}, {"UUID", "L1"}});
    insert(*show, "MA2_EffectLine",
           {{"Effect_Number", "8"}, {"EffectLine_Attribute", "dim"}, {"EffectLine_V2_B", "100"}, {"UUID", "L2"}});
    // Level 0 and inside the rig check, so both tests on the row speak against a live use; the
    // effect's dimmer line overrides them.
    addTracked({.channel = 5, .sequence = "1", .dimmer = 0, .slots = {{"ParameterEffectID1", "8"}}});
    EXPECT_EQ(queries().IsChannelUsedInCueEffectPresetByPresetIDMA2(5, 0, "4.12"), Q::UseLive);
    // The non-selective test has no dimmer rule: only the rig check decides here.
    addTracked({.channel = 5, .sequence = "1", .fixtureType = "Spot", .slots = {{"ParameterEffectID1", "8"}}});
    EXPECT_EQ(queries().IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(1, "4.12", "Spot"), Q::UseRigCheck);
}

TEST_F(PresetUseQueriesTest, NoSlotsRunsNoEffectQuery)
{
    addTracked({.channel = 5, .numParameters = 0, .slots = {{"ParameterEffectID1", "7"}}});
    // With zero parameters there is no slot column to put in a statement. The capture makes sure
    // that the UseNone comes from not asking, and not from a statement that failed and was logged.
    DebugLog::Capture log;
    EXPECT_EQ(queries().IsChannelUsedInCueEffectPresetByPresetIDMA2(5, 0, "4.12"), Q::UseNone);
    EXPECT_FALSE(log.contains("ERROR SQLSelect"));
}

TEST_F(PresetUseQueriesTest, Vx76PaletteUse)
{
    context.consoleDataFormat = 6;
    context.rigCheckIgnore = true;
    addRigCheck("1", 0, 0);
    // Slot 100 again: the palette question covers the far slots for a fixture type, while the
    // channel question below does not reach them.
    addTracked({.channel = 1, .sequence = "1", .dimmer = 90, .fixtureType = "Spot", .slots = {{"ParameterPresetID100", "CP 2"}}});
    EXPECT_EQ(queries().IsPaletteUsedByPresetIDVx76("CP 2", "Spot"), Q::UseRigCheck);
    EXPECT_EQ(queries().IsPaletteUsedByPresetIDVx76("CP 2", "Wash"), Q::UseNone);
    addTracked({.channel = 1, .sequence = "2", .dimmer = 0, .fixtureType = "Spot", .slots = {{"ParameterPresetID1", "CP 2"}}});
    // The dark row outside the range outranks the lit one inside it.
    EXPECT_EQ(queries().IsPaletteUsedByPresetIDVx76("CP 2", "Spot"), Q::UseDark);
    tracked->Connection()->SQLExecute("UPDATE ChannelData SET DimmerLevelTracked = 80 WHERE SequenceID = '2'");
    EXPECT_EQ(queries().IsPaletteUsedByPresetIDVx76("CP 2", "Spot"), Q::UseLive);
    // The channel form reads the channel's first N slots only (N = 3 here).
    EXPECT_EQ(queries().IsChannelUsedInPaletteByPresetIDVx76(1, "CP 2", "ignored"), Q::UseLive);
    // Leaves the row whose palette stands in slot 100, which is beyond the slots read for the
    // channel, so the earlier UseLive becomes UseNone.
    tracked->Connection()->SQLExecute("DELETE FROM ChannelData WHERE SequenceID = '2'");
    EXPECT_EQ(queries().IsChannelUsedInPaletteByPresetIDVx76(1, "CP 2", "ignored"), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, EachFormatNamesThePresetItsOwnWay)
{
    struct Case {
        int64_t format;
        const char *type, *id, *name, *label, *tag;
    };
    // Label and tag are two ways to refer to one preset. Eos labels it by an abbreviated type and
    // its ID, "CP 7", and tags it by name. Format 4 puts the type's number before the ID, "4.12";
    // format 7 uses the bare ID. Format 6 tags "color" as "CP 7" whatever the letter case, but has
    // no tag for a gobo. In format 1 both are the name.
    for (const Case& c : {Case{3, "Color Palette", "7", "Red", "CP 7", "Red"}, Case{3, "Effect", "7", "Red", "", "Red"},
                          Case{4, "4.Gobo", "12", "Spin", "Spin", "4.12"}, Case{7, "Gobo", "12", "Spin", "Spin", "12"},
                          Case{6, "color", "7", "Red", "Red", "CP 7"}, Case{6, "Beam", "2", "B", "B", "BP 2"},
                          Case{6, "Gobo", "3", "G", "G", ""}, Case{1, "Preset", "3", "Wash", "Wash", "Wash"}}) {
        // Names the case in the failure message, since all cases fail on the same two statements.
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.format));
        EXPECT_EQ(Q::PresetLabel(c.format, c.type, c.id, c.name), c.label);
        EXPECT_EQ(Q::PresetTag(c.format, c.type, c.id, c.name), c.tag);
    }
}

TEST_F(PresetUseQueriesTest, ChannelUseAsksAboutTheChannelAndTheRowUseAboutPalettesAsAWhole)
{
    context.consoleDataFormat = 6;
    addTracked({.channel = 5, .dimmer = 70, .fixtureType = "Spot", .slots = {{"ParameterPresetID1", "CP 7"}}});
    // The fields are type, ID, name, fixture type and mode.
    const Q::PresetRow palette{"Color", "7", "Red", "Spot", 1};
    // Channel 6 has no row, so the channel question finds nothing there, while the row question
    // disregards the channel and finds the palette on another "Spot". For "Wash" it finds none.
    EXPECT_EQ(queries().ChannelUsesPreset(5, 0, palette), Q::UseLive);
    EXPECT_EQ(queries().ChannelUsesPreset(6, 0, palette), Q::UseNone);
    EXPECT_EQ(queries().PresetRowUse(6, 0, palette), Q::UseLive);
    EXPECT_EQ(queries().PresetRowUse(6, 0, {"Color", "7", "Red", "Wash", 1}), Q::UseNone);
    // A gobo has no tag in this format. The name is deliberately "CP 7", which does stand in the
    // slot, to show that the name is not used in its place.
    EXPECT_EQ(queries().ChannelUsesPreset(5, 0, {"Gobo", "7", "CP 7", "Spot", 1}), Q::UseNone);

    // A grandMA2 universal preset: by the channel it is asked for, or anywhere as a row.
    context.consoleDataFormat = 4;
    addTracked({.channel = 8, .fixture = 3, .dimmer = 70, .slots = {{"ParameterPresetID1", "2.4"}}});
    const Q::PresetRow universal{"2.Position", "4", "Home", "", 2};
    EXPECT_EQ(queries().ChannelUsesPreset(8, 3, universal), Q::UseLive);
    EXPECT_EQ(queries().ChannelUsesPreset(9, 3, universal), Q::UseNone);
    EXPECT_EQ(queries().PresetRowUse(0, 0, universal), Q::UseLive);
    // The same preset in mode 0 belongs to a channel, so the row question is put to the pair 9/3,
    // which has no tracked row. In mode 2 any recall in the table would do.
    EXPECT_EQ(queries().PresetRowUse(9, 3, {"2.Position", "4", "Home", "", 0}), Q::UseNone);
}

TEST_F(PresetUseQueriesTest, TheOpenShowsTestsFollowItsInstalledSource)
{
    EXPECT_FALSE(Q::OpenShowContext());
    EXPECT_FALSE(modPresetUse::ForOpenShow());
    context.rigCheckIgnore = true;
    // Channels 2 and 3 both hold CP 3 lit, but channel 3 does so in sequence 9, which the rig
    // check covers entirely. Channel 4 holds CP 4 in that sequence.
    addTracked({.channel = 2, .sequence = "1", .dimmer = 50, .slots = {{"ParameterPreset1", "CP 3"}}});
    addTracked({.channel = 3, .sequence = "9", .dimmer = 50, .slots = {{"ParameterPreset1", "CP 3"}}});
    addTracked({.channel = 4, .sequence = "9", .dimmer = 50, .slots = {{"ParameterPreset1", "CP 4"}}});
    addRigCheck("9", 0, 0);
    int made = 0;
    // The variable serves as a key: it is its address that installs and removes the source, and
    // its value plays no part.
    const int owner = 0;
    // The source captures the locals by reference and returns the context as it is when asked, so
    // it must not outlive this test.
    Q::SetOpenShowSource(&owner, [&] {
        ++made;
        return context;
    });
    // Removes the source even when an ASSERT leaves the test early. It is declared after the
    // counter, so it is destroyed before the locals the source refers to.
    struct Uninstall {
        const int* owner;
        ~Uninstall() { Q::ClearOpenShowSource(owner); }
    } uninstall{&owner};
    const std::optional<PresetUseContext> openShow = Q::OpenShowContext();
    auto presetUse = modPresetUse::ForOpenShow();
    // The source is asked anew for the context and again for the module; neither keeps the earlier
    // answer.
    EXPECT_EQ(made, 2);
    ASSERT_TRUE(openShow && presetUse);
    presetUse->InitModule();
    EXPECT_TRUE(presetUse->IsPresetUsed("Color Palette", "3", ""));
    // Lit only inside the rig check: not used.
    EXPECT_FALSE(presetUse->IsPresetUsed("Color Palette", "4", ""));
    // The channel list applies the same rule: channel 3 recalls CP 3, but inside the rig check, so
    // channel 2 alone of the three is in it.
    presetUse->BuildPresetUsedChannelList("Color Palette", "3", "");
    EXPECT_TRUE(presetUse->IsChannelFixtureInUseList(2, 0));
    EXPECT_FALSE(presetUse->IsChannelFixtureInUseList(3, 0));
    EXPECT_FALSE(presetUse->IsChannelFixtureInUseList(4, 0));

    // Clearing with a different address leaves the source in place, so an owner that goes away
    // late cannot remove its successor's source.
    const int other = 0;
    Q::ClearOpenShowSource(&other);
    EXPECT_TRUE(modPresetUse::ForOpenShow());
    Q::ClearOpenShowSource(&owner);
    EXPECT_FALSE(modPresetUse::ForOpenShow());
}

TEST_F(PresetUseQueriesTest, OlderQueryUsesTheDocumentsSingleRange)
{
    addTracked({.channel = 5, .fixture = 2, .sequence = "A", .cue = 3, .dimmer = 50, .slots = {{"ParameterPreset1", "P"}}});
    addTracked({.channel = 0, .fixture = 7, .sequence = "B", .cue = 1, .dimmer = 0, .slots = {{"ParameterPreset1", "P"}}});
    // The flag says what the number means: a channel when false, a fixture when true. Fixture 7 is
    // found on its row with channel 0, but fixture 2 is not, because its row has a channel number.
    EXPECT_EQ(queries().IsChannelUsedInPresetOLD(5, false, "P"), Q::UseLive);
    EXPECT_EQ(queries().IsChannelUsedInPresetOLD(7, true, "P"), Q::UseDark);
    EXPECT_EQ(queries().IsChannelUsedInPresetOLD(2, true, "P"), Q::UseNone);
    // This query takes its range from the context's own fields and not from the RigCheck table. A
    // row inside the range is left out, so the answer is UseNone, where the other queries would
    // say UseRigCheck.
    context.rigCheckIgnore = true;
    context.rigCheckSequence = "a";
    context.rigCheckWholeSequence = true;
    EXPECT_EQ(queries().IsChannelUsedInPresetOLD(5, false, "P"), Q::UseNone);
    context.rigCheckWholeSequence = false;
    // The range 3 to 3 includes cue 3, as both ends count; with 4 to 9 the row lies outside and is
    // live again. The sequence "a" matches "A".
    context.rigCheckFromCue = 3;
    context.rigCheckToCue = 3;
    EXPECT_EQ(queries().IsChannelUsedInPresetOLD(5, false, "P"), Q::UseNone);
    context.rigCheckFromCue = 4;
    context.rigCheckToCue = 9;
    EXPECT_EQ(queries().IsChannelUsedInPresetOLD(5, false, "P"), Q::UseLive);
}

TEST_F(PresetUseQueriesTest, FailuresCarryTheQueryNameAndACancelStopsTheRun)
{
    addPreset({{"Channel", 12},
               {"PresetType", "4.Color"},
               {"PresetID", "20"},
               {"ParameterValue3", "(4.12) Red"},
               {"ParameterNested3", "true"}});
    auto q = queries();
    // The nesting presets are read from the show database, so this question cannot be answered
    // without it and throws with the query's name as the message.
    context.showDB = nullptr;
    CPresetUseQueries noShow(context);
    try {
        noShow.IsChannelUsedInNestedPresetMA2(1, 0, "4.12");
        FAIL() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "cntPresetData.IsChannelUsedInNestedPresetMA2");
    }

    addTracked({.channel = 1, .dimmer = 0, .slots = {{"ParameterPreset1", "P"}}});
    context.showDB = show;
    // Already set when the query starts. A single query reports a cancel by throwing TaskKilled,
    // unlike the channel usage run, which returns a result marked as cancelled.
    context.cancel = std::make_shared<std::atomic<bool>>(true);
    CPresetUseQueries cancelled(context);
    EXPECT_THROW(cancelled.IsChannelUsedInPreset(1, 0, "P"), TaskKilled);
}

} // namespace

namespace {

// Generated shows: the default evaluation answers every question as the
// per-row queries do.
TEST_F(PresetUseQueriesTest, TheFastEvaluationGivesTheOraclesCodes)
{
    // A fixed seed gives the same show on each run. The remainder is taken by hand because the
    // sequence of mt19937 is standardised while the library distributions may differ between
    // platforms.
    std::mt19937 random(20261219);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // The IDs are near misses of one another: "4.1" begins "4.12", and "4_1" would match "4.1" if
    // "_" were taken as a wildcard.
    const QStringList ma2 = {"4.1", "4.12", "4.2", "4_1", "5.1"};
    const QStringList eos = {"CP 1", "CP 2", "Preset 3", "FP 4", "BP 5"};
    const QStringList types = {"Spot", "Wash"};
    for (int i = 0; i < 200; ++i) {
        TrackedRow r;
        r.channel = pick(5);
        r.fixture = pick(3);
        // About two rows in three go to sequence 1, which the rig check covers whole. Sequence 2
        // is covered for cues 2 to 4 and sequence 3 not at all.
        r.sequence = pick(3) == 0 ? QString::number(2 + pick(2)) : QString("1");
        r.cue = 1 + pick(6);
        r.dimmer = pick(3) == 0 ? 50 : 0;
        // The count is drawn apart from the slots filled below, so some references stand beyond
        // the slots their row declares.
        r.numParameters = 1 + pick(4);
        r.fixtureType = types[pick(2)];
        for (int s = 1; s <= 4; ++s) {
            if (pick(3) == 0)
                r.slots[QString("ParameterPresetID%1").arg(s)] = ma2[pick(ma2.size())];
            if (pick(3) == 0)
                r.slots[QString("ParameterPreset%1").arg(s)] = eos[pick(eos.size())];
        }
        addTracked(r);
    }
    const QStringList eosTypes = {"Preset", "Color Palette", "Focus Palette", "Effect"};
    for (int i = 0; i < 120; ++i) {
        std::map<QString, QVariant> p{
            {"Channel", pick(5)}, {"Fixture", pick(3)}, {"Mode", pick(4)}, {"PresetID", QString::number(1 + pick(5))}};
        // Even rows take the grandMA2 form with the address in parentheses, odd rows the Eos form.
        // "Bare" has no full stop and so gives an ID without a type number.
        const bool ma2Row = i % 2 == 0;
        p["PresetType"] = ma2Row ? (pick(4) == 0 ? QString("Bare") : QString("4.Color")) : eosTypes[pick(eosTypes.size())];
        const int slot = 1 + pick(3);
        p[QString("ParameterValue%1").arg(slot)] = ma2Row ? "(" + ma2[pick(ma2.size())] + ") Name" : eos[pick(eos.size())];
        // About one slot in four is marked as not nested, which both evaluations must pass over.
        p[QString("ParameterNested%1").arg(slot)] = pick(4) == 0 ? "false" : "true";
        addPreset(p);
    }
    addRigCheck("1", 0, 0);
    addRigCheck("2", 2, 4);

    std::set<int> seen;
    askBoth([&](Q& fast, Q& oracle, bool ignore) {
        for (int64_t ch = 0; ch < 5; ++ch)
            for (int64_t fix = 0; fix < 3; ++fix) {
                for (const QString& ref : eos) {
                    // The oracle's code is recorded as well as compared: two evaluations that both
                    // answered UseNone throughout would agree without proving anything.
                    const int code = oracle.IsChannelUsedInNestedPresetEOS(ch, fix, ref);
                    seen.insert(code);
                    EXPECT_EQ(fast.IsChannelUsedInNestedPresetEOS(ch, fix, ref), code)
                        << ch << "/" << fix << " " << ref.toStdString() << " ignore " << ignore;
                }
                for (const QString& ref : ma2) {
                    const int code = oracle.IsChannelUsedInNestedPresetMA2(ch, fix, ref);
                    seen.insert(code);
                    EXPECT_EQ(fast.IsChannelUsedInNestedPresetMA2(ch, fix, ref), code)
                        << ch << "/" << fix << " " << ref.toStdString() << " ignore " << ignore;
                }
            }
        // Includes modes 0 and 3, for which the direct questions find nothing.
        for (int64_t mode = 0; mode < 4; ++mode)
            for (const QString& type : types)
                for (const QString& ref : ma2)
                    EXPECT_EQ(fast.IsNonSelectivePresetUsedNestedByPresetIDMA2(mode, ref, type),
                              oracle.IsNonSelectivePresetUsedNestedByPresetIDMA2(mode, ref, type))
                        << mode << " " << type.toStdString() << " " << ref.toStdString();
    });
    // The generated show exercises every code.
    EXPECT_EQ(seen, (std::set<int>{Q::UseNone, Q::UseDark, Q::UseLive, Q::UseRigCheck}));
}

} // namespace

namespace {

// The questions about a preset as a whole keep the rows of the whole table
// they find for the run: they answer each listed row as its own query does.
TEST_F(PresetUseQueriesTest, TheRowsKeptForARunGiveThePerRowQueriesCodes)
{
    addGeneratedShow(20270102);
    // Adds an ID the show is not expected to hold, so that a lookup without a match is compared
    // too.
    const QStringList refs = generatedIDs() + edgeIDs() + QStringList{"", "4.99"};
    const QStringList types = {"", "Spot", "Odd", "Mover"};
    // Mode 1 by fixture type; mode 2 takes none; other modes ask nothing.
    std::vector<std::pair<int64_t, QString>> modes = {{0, "Spot"}, {2, "Mover"}, {3, "Spot"}};
    for (const QString& type : types)
        modes.emplace_back(1, type);
    std::set<int> seen;
    // One fast object answers all the questions of a pass, so that later answers come from the
    // rows it kept for earlier ones. A new object for each question would not put that to the
    // test.
    askBoth([&](Q& fast, Q& oracle, bool ignore) {
        // The highest parameter count limits the slots searched, so it has to agree before the
        // answers can be compared.
        EXPECT_EQ(fast.MaxParameters(), oracle.MaxParameters());
        for (const QString& ref : refs) {
            SCOPED_TRACE("'" + ref.toStdString() + "' ignore " + std::to_string(ignore));
            for (const auto& [mode, type] : modes) {
                const int direct = oracle.IsNonSelectivePresetUsedByPresetIDMA2(mode, ref, type);
                const int effect = oracle.IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(mode, ref, type);
                seen.insert(direct);
                seen.insert(effect);
                EXPECT_EQ(fast.IsNonSelectivePresetUsedByPresetIDMA2(mode, ref, type), direct) << mode << type.toStdString();
                EXPECT_EQ(fast.IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(mode, ref, type), effect)
                    << mode << type.toStdString();
            }
            for (const QString& type : types)
                EXPECT_EQ(fast.IsPaletteUsedByPresetIDVx76(ref, type), oracle.IsPaletteUsedByPresetIDVx76(ref, type))
                    << type.toStdString();
            // This form takes a reference without a channel, and so asks about the whole table.
            EXPECT_EQ(fast.IsChannelUsedInCueEffectPresetByPresetIDMA2(ref),
                      oracle.IsChannelUsedInCueEffectPresetByPresetIDMA2(ref));
        }
    });
    EXPECT_EQ(seen, (std::set<int>{Q::UseNone, Q::UseDark, Q::UseLive, Q::UseRigCheck}));
}

TEST_F(PresetUseQueriesTest, AListsRowsReadTheWholeTrackedTableOnceARun)
{
    addGeneratedShow(7);
    // Presets that nest the listed ones, so the nested form asks the tracked data too.
    for (int mode : {1, 2})
        addPreset({{"PresetType", "4.Color"},
                   {"PresetID", QString::number(179 + mode)},
                   {"Mode", mode},
                   {"ParameterValue1", "(4.177) Red"},
                   {"ParameterNested1", "true"}});
    // A list takes its i-th row's type from here, so there must be at least as many types as rows
    // in the longest list, three.
    const QStringList types = generatedTypes();
    // The statements reading the whole tracked table that runs of lists of `rows` rows ran, counted.
    auto tableReads = [&](bool oracle, int rows) {
        int reads = 0;
        // Creates one query object for each list, because kept rows last as long as the object
        // does. The format is set first, as it decides how a preset is referred to.
        auto run = [&](int64_t format, const std::function<void(Q&)>& list) {
            context.consoleDataFormat = format;
            auto q = queries();
            q.SetOracle(oracle);
            // Counts executions and not statements: one prepared statement run for each row would
            // otherwise look like a single read.
            for (const TracedStatement& s : TraceStatements(*tracked->Connection(), [&] { list(q); }))
                reads += s.Scans() ? s.runs : 0;
        };
        // The lists by preset of a global preset stored for each fixture type and of a Vx76 palette.
        run(4, [&](Q& q) {
            for (int i = 0; i < rows; ++i)
                q.PresetRowUse(0, 0, {"4.Color", "177", "G", types[i], 1});
        });
        run(6, [&](Q& q) {
            for (int i = 0; i < rows; ++i)
                q.PresetRowUse(0, 0, {"Color", "9", "P", types[i], 1});
        });
        // The list by channel of a channel with universal presets.
        run(4, [&](Q& q) {
            // Each row asks about a different preset, 4.170 onwards, so the table cannot be spared
            // by remembering the answer for one preset.
            for (int i = 0; i < rows; ++i)
                q.ChannelUsesPreset(1, 0, {"4.Color", QString::number(170 + i), "U", "", 2});
        });
        return reads;
    };
    // Per row, each question read the whole table: minutes for a list on a large show.
    EXPECT_GT(tableReads(true, 3), tableReads(true, 1));
    EXPECT_EQ(tableReads(false, 3), tableReads(false, 1));
}

} // namespace
