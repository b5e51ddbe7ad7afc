/*
 * Tests the preferences record on its own, and the command that swaps one record for another in
 * the document window. The record tests cover priority names, colours with their stored texts, and
 * copying. The command tests go through CommandHistory against a fake window whose views note what
 * they are asked to do, so a test can compare saves and refreshes after execute, undo and redo.
 * The current window, the history and the error presenter are reached through static calls, so the
 * fixture sets them up before each test and takes them back afterwards.
 */
#include "commands/CDocumentPreferences.h"
#include "commands/CmdSavePreferences.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/IRigDataView.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

namespace {

TEST(CDocumentPreferencesTest, PriorityNames)
{
    CDocumentPreferences p;
    struct Case {
        int64_t level;
        const char* name;
    };
    // Levels 7 and -1 lie just outside the named ones and get "Undefined", not the "Unassigned" of
    // level 0.
    for (const Case& c : {Case{0, "Unassigned"}, Case{1, "Ignore"}, Case{5, "Core Focus"}, Case{6, "Urgent"},
                          Case{7, "Undefined"}, Case{-1, "Undefined"}})
        EXPECT_EQ(p.GetPriorityName(c.level), c.name) << c.level;
}

TEST(CDocumentPreferencesTest, PriorityColours)
{
    CDocumentPreferences p;
    EXPECT_EQ(p.GetPriorityColour(6), FwColor(255, 104, 102, 0));
    EXPECT_EQ(p.GetPriorityColour(1), FwColor(159, 197, 255, 0));
    EXPECT_EQ(p.GetPriorityColour(0), FwColor(255, 255, 255, 0));
    // A level without a colour of its own falls back to the same white that level 0 has.
    EXPECT_EQ(p.GetPriorityColour(7), FwColor(255, 255, 255, 0));

    p.SetPriorityColour(3, FwColor(200, 199, 255, 0));
    // The text holds red, green, blue and alpha as two hex digits each: 200 is C8, 199 is C7, 255
    // is FF and 0 is 00.
    EXPECT_EQ(p.PresetDoc_Priority3_Colour, "&cC8C7FF00");
    EXPECT_EQ(p.GetPriorityColour(3), FwColor(200, 199, 255, 0));

    // Copied by value, so the comparison below shows that setting a colour for level 0 or 7 leaves
    // the record as it was.
    const CDocumentPreferences before = p;
    p.SetPriorityColour(0, FwColor(1, 2, 3));
    p.SetPriorityColour(7, FwColor(1, 2, 3));
    EXPECT_TRUE(p == before);
}

TEST(CDocumentPreferencesTest, ColourTexts)
{
    const FwColor white(255, 255, 255, 0);
    struct Case {
        const char* text;
        FwColor expected;
    };
    // After "&c" the order is red, green, blue, alpha; after "&h" the alpha comes first, so
    // FF686600 and 00FF6866 name the same colour. An empty text, or one with six digits instead of
    // eight, gives the default passed in.
    for (const Case& c : {Case{"&cFF686600", FwColor(255, 104, 102, 0)}, Case{"&h00FF6866", FwColor(255, 104, 102, 0)},
                          Case{"&H00FF6866", FwColor(255, 104, 102, 0)}, Case{"", white}, Case{"&cFF6866", white}})
        EXPECT_EQ(CDocumentPreferences::ColorStringToColor(c.text, white), c.expected) << c.text;
}

TEST(CDocumentPreferencesTest, CopyIsIndependent)
{
    auto original = std::make_shared<CDocumentPreferences>();
    original->MainShowSequence = "Main";
    auto copy = CDocumentPreferences::CopyOf(original);
    EXPECT_TRUE(*copy == *original);
    copy->MainShowSequence = "Other";
    EXPECT_EQ(original->MainShowSequence, "Main");
    EXPECT_THROW(CDocumentPreferences::CopyOf(nullptr), NilObjectException);
}

struct FakeRigView : IRigDataView {
    QStringList calls;
    void UserActionDispatch(const QString& a) override { calls << a; }
    void UpdateFixtureList() override { calls << "UpdateFixtureList"; }
};

struct FakePresetView : IPresetDocumentationView {
    int refreshes = 0;
    void UserActionDispatch(const QString&) override {}
    void RefreshPresetList_PriorityColumn() override { ++refreshes; }
};

struct FakeWindow : IDocumentWindow {
    CDocumentPreferencesPtr prefs = std::make_shared<CDocumentPreferences>();
    int saves = 0;
    FakeRigView rig;
    FakePresetView presets;
    CDocumentPreferencesPtr mDocumentPreferences() const override { return prefs; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { prefs = p; }
    void SaveShowPreferences() override { ++saves; }
    IRigDataView* viewRigData() override { return &rig; }
    IPresetDocumentationView* viewPresetDocumentation() override { return &presets; }
};

class CmdSavePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IDocumentWindow::SetCurrent(&window);
        CommandHistory::ClearCommandHistory();
        // The presenter captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        CommandHistory::SetErrorPresenter([this](const QString& t) { errors << t; });
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(nullptr);
        IDocumentWindow::SetCurrent(nullptr);
    }
    FakeWindow window;
    QStringList errors;
};

TEST_F(CmdSavePreferencesTest, SwapsTheVeryRecordsAndRefreshesViews)
{
    const CDocumentPreferencesPtr original = window.prefs;
    auto changed = CDocumentPreferences::CopyOf(original);
    changed->UniverseFormat = 2;
    CommandHistory::ExecuteCommand(std::make_shared<CmdSavePreferences>(changed));
    // Shared pointers compare by address, so this asks for the very record handed to the command
    // and not for an equal copy.
    EXPECT_EQ(window.prefs, changed);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preferences");
    EXPECT_EQ(window.rig.calls, (QStringList{"Rebuild Filter", "UpdateFixtureList"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(window.prefs, original) << "undo restores the same object";
    CommandHistory::RedoCommand();
    EXPECT_EQ(window.prefs, changed);
    // Execute, undo and redo each save once and refresh the priority column once, which makes
    // three of both.
    EXPECT_EQ(window.saves, 3);
    EXPECT_EQ(window.presets.refreshes, 3);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CmdSavePreferencesTest, OnlyUniverseFormatAndZeroStartRebuildTheFilter)
{
    auto changed = CDocumentPreferences::CopyOf(window.prefs);
    changed->UniverseSeparator = "-";
    changed->DMXFormat3Digit = true;
    CommandHistory::ExecuteCommand(std::make_shared<CmdSavePreferences>(changed));
    EXPECT_EQ(window.rig.calls, QStringList{"UpdateFixtureList"});
    window.rig.calls.clear();
    // Copied from the record now in force, so UniverseStartAtZero is the one field that differs
    // and must be what causes the rebuild.
    auto zero = CDocumentPreferences::CopyOf(changed);
    zero->UniverseStartAtZero = true;
    CommandHistory::ExecuteCommand(std::make_shared<CmdSavePreferences>(zero));
    EXPECT_EQ(window.rig.calls, (QStringList{"Rebuild Filter", "UpdateFixtureList"}));
}

TEST_F(CmdSavePreferencesTest, NullRecordChangesNothing)
{
    const CDocumentPreferencesPtr original = window.prefs;
    auto cmd = std::make_shared<CmdSavePreferences>(nullptr);
    CommandHistory::ExecuteCommand(cmd);
    EXPECT_EQ(cmd->mPreviousObject, original);
    EXPECT_EQ(window.prefs, original);
    EXPECT_EQ(window.saves, 0);
    CommandHistory::UndoCommand();
    EXPECT_EQ(window.prefs, original);
    // One refresh comes from the execute and one from the undo, although neither had a record to
    // put in place.
    EXPECT_EQ(window.presets.refreshes, 2);
}

} // namespace
