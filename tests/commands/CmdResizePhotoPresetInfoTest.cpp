/*
 * Tests the command that writes a preset entry's resized photos to the show and puts the stored
 * ones back on undo. Each test has an entry in memory whose photo differs from what the show
 * holds, and makes the command from that entry and a connection. Create has to come before the
 * run, because undo can only restore what could be read from the store at that time. Most tests
 * run the command in a group through CommandHistory, which also brings in the view refresh and the
 * error display; the others call Execute and Unexecute directly.
 */
#include "PresetCommandsTestSupport.h"

#include "commands/CmdGrpResizePhotoPresetInfo.h"
#include "commands/CmdResizePhotoPresetInfo.h"

namespace {

using CmdResizePhotoPresetInfoTest = CommandsTest;

// Compared as a whole list, so order and count matter: a group of two commands must still give
// these three calls once per run.
const QStringList kResizeRefresh{"RefreshPresetInfo_CurrentPreset", "RefreshChannelInfo_CurrentPreset", "Action_RefreshView"};

// A stored entry with a large photo in the slot, and its resized copy in memory.
std::shared_ptr<CPresetData_PresetInfo> resized(CommandsTest& t, const QString& name, int slot = 1)
{
    auto stored = storedEntry(t, name);
    // Gives the entry a value besides its photo, so a test can see that a run or undo leaves it
    // alone.
    stored->Notes = "notes of " + name;
    (slot == 1 ? stored->Image1 : stored->Image4) = testPhoto(400);
    // Saved before the entry is loaded again, so the store keeps the 400 wide photo while the 100
    // wide one set below exists only in memory.
    stored->Save();
    auto e = loadedEntry(t, stored->UUID);
    (slot == 1 ? e->Image1 : e->Image4) = testPhoto(100);
    return e;
}

TEST_F(CmdResizePhotoPresetInfoTest, UndoRestoresEveryPhotoAsStoredAndRedoWritesTheResizedOnes)
{
    auto one = resized(*this, "One");
    auto two = resized(*this, "Two", 4);
    const QStringList before = snapshot(kPresets);
    auto g = std::make_shared<CmdGrpResizePhotoPresetInfo>("Resize preset images");
    for (const auto& e : {one, two})
        g->AppendCommand(CmdResizePhotoPresetInfo::Create(e, show.db));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(loadedEntry(*this, one->UUID)->ReadImage(1).image().width(), 100);
    EXPECT_EQ(loadedEntry(*this, two->UUID)->ReadImage(4).image().width(), 100);
    EXPECT_EQ(window.presets.calls, kResizeRefresh);
    const QStringList after = snapshot(kPresets);

    // Without this the undo's calls would be added to those of the first run and the comparison
    // below would fail.
    window.presets.calls.clear();
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_EQ(loadedEntry(*this, one->UUID)->ReadImage(1).image().width(), 400);
    EXPECT_EQ(window.presets.calls, kResizeRefresh);
    CommandHistory::RedoCommand();
    EXPECT_EQ(snapshot(kPresets), after);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(CmdResizePhotoPresetInfo(one, show.db).GetCommandActionString(), "Edit Preset");
}

// A stored entry that cannot be read when the command is made: the command
// is kept with the read's error, its run writes the resized photo, its undo
// writes nothing over the entry, and each run tells the error again.
TEST_F(CmdResizePhotoPresetInfoTest, AnEntryThatCannotBeReadStillGivesACommandHoldingTheError)
{
    EXPECT_EQ(CmdResizePhotoPresetInfo::Create(nullptr, show.db), nullptr);
    auto one = resized(*this, "One");
    // Hides the table only while Create reads it. The entry had to be loaded before, and the table
    // is back before the group runs, so the write itself succeeds.
    show.exec("ALTER TABLE PresetData_PresetInfo RENAME TO Hidden");
    auto command = CmdResizePhotoPresetInfo::Create(one, show.db);
    show.exec("ALTER TABLE Hidden RENAME TO PresetData_PresetInfo");
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->DidErrorOccur());
    const QString readError = command->GetErrorMsg();
    EXPECT_TRUE(readError.contains("no such table")) << readError.toStdString();

    auto g = std::make_shared<CmdGrpResizePhotoPresetInfo>("Resize preset images");
    g->AppendCommand(command);
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(loadedEntry(*this, one->UUID)->ReadImage(1).image().width(), 100);
    CommandHistory::UndoCommand();
    // Still 100, not 400: the failed read left the command no stored photo to put back.
    EXPECT_EQ(loadedEntry(*this, one->UUID)->ReadImage(1).image().width(), 100);
    EXPECT_EQ(loadedEntry(*this, one->UUID)->Notes, "notes of One");
    // One text from the run and one from the undo, each the read's error alone, so neither run
    // added a message of its own.
    EXPECT_EQ(errors, (QStringList{readError, readError}));
}

// An entry the show does not hold gives a command that says nothing; its
// undo writes nothing over the entry its run stored.
TEST_F(CmdResizePhotoPresetInfoTest, AnEntryTheShowDoesNotHoldGivesACommandWhoseUndoWritesNothing)
{
    auto unsaved = newEntry(*this, "never stored");
    unsaved->Image1 = testPhoto(100);
    auto command = CmdResizePhotoPresetInfo::Create(unsaved, show.db);
    ASSERT_NE(command, nullptr);
    command->Execute();
    command->Unexecute();
    EXPECT_FALSE(loadedEntry(*this, unsaved->UUID)->ReadImage(1).isNull());
    EXPECT_FALSE(command->DidErrorOccur()) << command->GetErrorMsg().toStdString();
}

TEST_F(CmdResizePhotoPresetInfoTest, RefusedWriteIsReportedAndTheViewsStillRefresh)
{
    auto one = resized(*this, "One");
    const QStringList before = snapshot(kPresets);
    auto g = std::make_shared<CmdGrpResizePhotoPresetInfo>("Resize preset images");
    g->AppendCommand(CmdResizePhotoPresetInfo::Create(one, show.db));
    // Set only now, since the helper has to save the entry first.
    refuseWrites(kPresets);
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(errors, QStringList{"refused\n"});
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_EQ(window.presets.calls, kResizeRefresh);
}

TEST_F(CmdResizePhotoPresetInfoTest, WorksOnTheConnectionItIsGivenWithNoShowOpen)
{
    auto one = resized(*this, "One");
    // Taken before the run, so the undo can be checked byte for byte and not just by width.
    const QByteArray stored = loadedEntry(*this, one->UUID)->ReadImage(1).bytes();
    std::shared_ptr<CmdResizePhotoPresetInfo> command;
    {
        NoShowOpen none;
        command = CmdResizePhotoPresetInfo::Create(one, show.db);
    }
    ShowDBTools::SetShowDBProvider(&show);
    ASSERT_NE(command, nullptr);
    // Only the photo in slot 1 differs between the stored entry and the one in memory; the notes
    // are equal and so are not listed.
    EXPECT_EQ(command->Columns(), QStringList{"Image1"});
    command->Execute();
    EXPECT_EQ(loadedEntry(*this, one->UUID)->ReadImage(1).image().width(), 100);
    command->Unexecute();
    EXPECT_EQ(loadedEntry(*this, one->UUID)->ReadImage(1).bytes(), stored);
    EXPECT_FALSE(command->DidErrorOccur());
}

} // namespace
