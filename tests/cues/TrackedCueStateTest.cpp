/*
 * Exercises the state of one cue and the carrying of such states along a sequence. The first half
 * fills the slots of a single state and searches them for preset texts and IDs, following effects
 * into their stored data or into the show database. The second half builds a list of states,
 * copies one state into those after it, and checks which fields arrive and where copying stops. In
 * both halves a parameter count written past the arrays must end in an exception that carries the
 * method's name.
 */
#include "cues/tracking/CTrackedCueListState.h"
#include "cues/tracking/CTrackedCueState.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------
// One cue's state

class CueStateChecks : public ::testing::Test {
protected:
    // Must stay declared before state, whose initializer uses it; members are constructed in
    // declaration order.
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    CTrackedCueState state{2, 0, show};

    void SetUp() override
    {
        ASSERT_TRUE(show->CreateDatabase());
        ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("MA2_EffectLine")))));
        // Effect 12 has two lines, so a search that looked at the first line alone would miss 4.7.
        // The line of effect 13 must not be reached, because no slot refers to it.
        ASSERT_TRUE(show->SQLExecute(
            QStringLiteral("INSERT INTO MA2_EffectLine (Effect_Number, EffectLine_V1_P_ID, EffectLine_V2_P_ID, UUID) VALUES "
                           "('12', '4.1', '4.2', 'a'), ('12', '', '4.7', 'b'), ('13', '9.9', '', 'c')")));
        // Slots count from 1. Slots 1 and 2 get presets, slot 3 gets an effect only, and entry 0
        // is filled further down to prove that searches skip it.
        state.SetParameterCount(3);
        state.ParameterPreset[1] = QStringLiteral("CP 3");
        state.ParameterPresetID[1] = QStringLiteral("3");
        state.ParameterPreset[2] = QStringLiteral("Preset 4.1");
        state.ParameterPresetID[2] = QStringLiteral("4.1");
        // The text "cue" means that the effect's data is stored with the cue in
        // ParameterEffectData instead of being looked up by number in MA2_EffectLine.
        state.ParameterEffectID[2] = QStringLiteral("cue");
        // Each item is a name, a tab, a value and a carriage return. The two preset names differ
        // in case on purpose, since both have to be found.
        state.ParameterEffectData[2] = QStringLiteral("EffectName\tWave\rEffect_Low_PresetID\t5.1\reffect_high_presetid\t5.2\r");
        state.ParameterEffectID[3] = QStringLiteral("12");
        state.ParameterPreset[0] = QStringLiteral("Hidden");
        state.ParameterPresetID[0] = QStringLiteral("0.0");
    }
};

TEST_F(CueStateChecks, PresetReferencesMatchWholeTextsIgnoringCase)
{
    // The whole text has to match apart from case, so a trailing space is enough to fail. "3" is
    // the ID of slot 1 and not its preset text, so this search does not find it.
    const std::pair<const char*, bool> cases[] = {
        {"CP 3", true}, {"cp 3", true},    {"CP 3 ", false},
        {"3", false},   {"Hidden", false}, {"", true}, // slot 3 has no preset: the empty text finds it
        {"5.1", false},                                // used only through an effect
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(state.IsPresetInCue(QString::fromLatin1(text)), found) << '"' << text << '"';
}

TEST_F(CueStateChecks, PresetIDsAreFoundInSlotsAndEffects)
{
    const std::pair<const char*, bool> cases[] = {
        {"3", true},    {"4.1", true},  // slot IDs
        {"5.1", true},  {"5.2", true},  // stored with the cue ("cue" in any case)
        {"4.7", true},  {"4.2", true},  // any line of effect 12, either field
        {"9.9", false}, {"0.0", false}, // another effect's line; entry 0
        {"6", false},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(state.IsPresetInCue_ByPresetID(QString::fromLatin1(text)), found) << text;
}

TEST_F(CueStateChecks, EffectIDsThatAreNoNumberNeverQuery)
{
    // Without a database the exception shows whether a query was tried: "x12" is no number and
    // ends quietly in false, while "12" leads to a query and throws.
    CTrackedCueState noShow(1, 0); // no connection: a query would fail
    noShow.SetParameterCount(2);
    noShow.ParameterPresetID[1] = QStringLiteral("1");
    noShow.ParameterEffectID[1] = QStringLiteral("x12");
    noShow.ParameterPresetID[2] = QStringLiteral("2");
    EXPECT_FALSE(noShow.IsPresetInCue_ByPresetID(QStringLiteral("4.1")));
    noShow.ParameterEffectID[2] = QStringLiteral("12");
    EXPECT_THROW(noShow.IsPresetInCue_ByPresetID(QStringLiteral("4.1")), OrvException);
    // An effect number without lines is no match.
    state.ParameterEffectID[3] = QStringLiteral("77");
    // 4.7 was reachable through effect 12 alone, so pointing slot 3 at 77 makes it unfindable.
    EXPECT_FALSE(state.IsPresetInCue_ByPresetID(QStringLiteral("4.7")));
}

TEST_F(CueStateChecks, CountsAreClampedAndOverlongOnesFailUnderTheirName)
{
    state.SetParameterCount(150);
    EXPECT_EQ(state.ParameterCount, 100);
    // With no slots in use even the empty text finds nothing, although an empty slot within the
    // count would match it.
    state.SetParameterCount(0);
    EXPECT_FALSE(state.IsPresetInCue(QString()));
    EXPECT_FALSE(state.IsPresetInCue_ByPresetID(QString()));
    // SetParameterCount would cut this to 100; writing the field directly is how the test gets a
    // count that reaches beyond the arrays.
    state.ParameterCount = 102; // written past the clamp
    // All entries are filled with a text other than the one searched for, so no match can end the
    // search before it runs past the last entry.
    state.ParameterPreset.assign(CTrackedCueState::kEntries, QStringLiteral("x"));
    state.ParameterPresetID.assign(CTrackedCueState::kEntries, QStringLiteral("x"));
    try {
        state.IsPresetInCue(QStringLiteral("y"));
        ADD_FAILURE();
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CTrackedCueState.IsPresetInCue"));
    }
    try {
        state.IsPresetInCue_ByPresetID(QStringLiteral("y"));
        ADD_FAILURE();
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CTrackedCueState.IsPresetInCue_ByPresetID"));
    }
}

// ---------------------------------------------------------------------------
// A sequence of cue states

std::unique_ptr<CTrackedCueListState> sixCues()
{
    // The fourth argument is the format. Each cue's intensity equals its number, so after
    // carrying, a value tells which cue it came from.
    auto list = std::make_unique<CTrackedCueListState>(QStringLiteral("1"), 5, 0, 3);
    for (double c : {1, 2, 3, 4, 5, 6})
        list->AddCue(c, 0);
    for (auto& cue : list->CueArray) {
        cue->ParameterName[1] = QStringLiteral("Colour");
        cue->TrackedIntensity = cue->CueNumber;
    }
    return list;
}

std::vector<double> intensities(const CTrackedCueListState& list)
{
    std::vector<double> out;
    for (const auto& cue : list.CueArray)
        out.push_back(cue->TrackedIntensity);
    return out;
}

TEST(CueListState, AddingCuesKeepsOneStatePerNumber)
{
    // Format 3 drops 0 and -1 and keeps 5 and 12.5; format 4 keeps all four numbers. In both, the
    // second add of 5 makes no new state and leaves Part at 0.
    const std::pair<int64_t, size_t> formats[] = {{3, 2}, {4, 4}};
    for (const auto& [format, count] : formats) {
        CTrackedCueListState list(QStringLiteral("1"), 5, 0, format);
        list.AddCue(5, 0);
        list.AddCue(5, 1);
        list.AddCue(0, 0);
        list.AddCue(-1, 0);
        list.AddCue(12.5, 0);
        EXPECT_EQ(list.CueArray.size(), count) << "format " << format;
        ASSERT_TRUE(list.GetCue(5));
        EXPECT_EQ(list.GetCue(5)->Part, 0);
        EXPECT_TRUE(list.GetCue(12.5));
        EXPECT_FALSE(list.GetCue(12.4));
    }
}

struct TrackCase {
    double from;
    double to; // 0: to the end
    std::vector<double> intensities;
};

TEST(CueListState, CarryingCopiesFromTheStateUpToTheCue)
{
    // Carrying 2 to 5 overwrites cues 3, 4 and 5, target included, and leaves 6 alone. An unlisted
    // target such as 9 copies nothing, rather than running to the end.
    const TrackCase cases[] = {
        {2, 5, {1, 2, 2, 2, 2, 6}}, {4, 2, {1, 2, 3, 4, 5, 6}}, // a cue before the state's
        {2, 9, {1, 2, 3, 4, 5, 6}},                             // a cue not listed
        {3, 3, {1, 2, 3, 4, 5, 6}},                             // its own cue
        {6, 0, {1, 2, 3, 4, 5, 6}},                             // to the end from the last cue
        {1, 0, {1, 1, 1, 1, 1, 1}},
    };
    for (const TrackCase& c : cases) {
        // Each case needs a fresh list, because carrying overwrites the states it passes.
        auto list = sixCues();
        CTrackedCueState* state = list->GetCue(c.from);
        if (c.to == 0)
            list->TrackToEnd(state);
        else
            list->TrackToCue(state, c.to);
        EXPECT_EQ(intensities(*list), c.intensities) << c.from << " -> " << c.to;
    }
    // A state of a cue the list does not hold carries nothing.
    auto list = sixCues();
    CTrackedCueState stranger(7, 0);
    stranger.TrackedIntensity = 99;
    list->TrackToCue(&stranger, 6);
    list->TrackToEnd(&stranger);
    EXPECT_EQ(intensities(*list), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // An empty list does nothing, even with no state.
    CTrackedCueListState empty(QStringLiteral("1"), 5, 0, 3);
    // The null state is tolerated only because the list is empty; with cues present the same
    // argument throws, as a later test shows.
    EXPECT_NO_THROW(empty.TrackToCue(nullptr, 1));
    EXPECT_FALSE(empty.GetCue(1));
}

TEST(CueListState, CarryingCopiesOnlyTrackedValuesUpToTheStatesCount)
{
    auto list = sixCues();
    CTrackedCueState* two = list->GetCue(2);
    // One slot in use here against three in cue 4: the copy must bring cue 4's count down to 1 and
    // still leave the text in its slot 3 untouched.
    two->SetParameterCount(1);
    two->ParameterPreset[1] = QStringLiteral("CP 3");
    two->ParameterEffectID[1] = QStringLiteral("12");
    CTrackedCueState* four = list->GetCue(4);
    four->SetParameterCount(3);
    four->ParameterPreset[3] = QStringLiteral("kept");
    four->ParameterName[1] = QStringLiteral("Own");
    list->TrackToCue(two, 4);
    EXPECT_EQ(four->ParameterCount, 1);
    EXPECT_EQ(four->ParameterPreset[1], QStringLiteral("CP 3"));
    EXPECT_EQ(four->ParameterEffectID[1], QStringLiteral("12"));
    EXPECT_EQ(four->ParameterPreset[3], QStringLiteral("kept")); // above the count
    EXPECT_EQ(four->ParameterName[1], QStringLiteral("Own"));    // names are never carried
    EXPECT_EQ(four->CueNumber, 4);
    EXPECT_EQ(intensities(*list), (std::vector<double>{1, 2, 2, 2, 5, 6}));
}

TEST(CueListState, AnOverlongCountFailsUnderTheMethodsName)
{
    auto list = sixCues();
    CTrackedCueState* two = list->GetCue(2);
    // Bypasses SetParameterCount's limit, so the slot copy runs past the arrays while cue 3 is
    // being written.
    two->ParameterCount = 102;
    try {
        list->TrackToEnd(two);
        ADD_FAILURE();
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CTrackedCueListState.TrackToEnd"));
    }
    // The states copied before the failure keep what they got.
    EXPECT_EQ(list->GetCue(3)->TrackedIntensity, 2);
    // A null state with cues in the list throws as well, under the name of the method called.
    try {
        list->TrackToCue(nullptr, 3);
        ADD_FAILURE();
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CTrackedCueListState.TrackToCue"));
    }
}

} // namespace
