/*
 * Runs the preset add command, alone and inside its group, against a show database and compares
 * snapshots of the preset table after each execute, undo and redo. Triggers created in the show
 * make chosen inserts or deletes fail, and dropping them lets the same command objects be tried
 * again. Groups that can be refused go through CommandHistory, which reports errors and decides
 * what stays undoable. The group tests also check the refresh calls that reach the preset view.
 */
#include "PresetCommandsTestSupport.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpAddPresetInfo.h"

namespace {

using CmdAddPresetInfoTest = CommandsTest;

// The calls one run of the group sends to the preset view, in this order; an execute followed by
// an undo gives the list twice.
const QStringList kAddRefresh{"UpdatePresetList", "Action_RefreshView"};

TEST_F(CmdAddPresetInfoTest, RedoInsertsTheSameEntryUnderTheSameUUID)
{
    auto e = newEntry(*this, "Centre");
    e->Notes = "front light";
    e->Image1 = testPhoto(64);
    CmdAddPresetInfo add(e);
    EXPECT_EQ(add.GetCommandActionString(), "Add Preset");
    add.Execute();
    const QStringList added = snapshot(kPresets);
    add.Unexecute();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    add.Execute();
    EXPECT_EQ(snapshot(kPresets), added);
    // The image is read back through a record loaded by the original UUID, so the redo has to
    // restore the photo as well as the plain columns.
    EXPECT_EQ(loadedEntry(*this, e->UUID)->ReadImage(1), e->Image1);
}

TEST_F(CmdAddPresetInfoTest, WithoutARecordNothingHappens)
{
    CmdAddPresetInfo add(nullptr);
    add.Execute();
    add.Unexecute();
    EXPECT_FALSE(add.DidErrorOccur());
}

TEST_F(CmdAddPresetInfoTest, UndoingAnAddDeletesTheRowItsSaveStored)
{
    auto e = storedEntry(*this, "Centre");
    e->Notes = "changed";
    CmdAddPresetInfo add(e); // a stored record: the save updates its row
    add.Execute();
    EXPECT_EQ(column(e->UUID, "Notes", kPresets), "changed");
    // The row existed before the command ran, yet the undo removes it and does not bring back the
    // earlier Notes.
    add.Unexecute();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    EXPECT_FALSE(add.DidErrorOccur());
}

TEST_F(CmdAddPresetInfoTest, GroupRefreshesTheViewsEachWayAlsoAfterAFailedChild)
{
    refuseWrites(kPresets);
    auto g = std::make_shared<CmdGrpAddPresetInfo>("Add Preset");
    g->AppendCommand(std::make_shared<CmdAddPresetInfo>(newEntry(*this, "Centre")));
    EXPECT_FALSE(CommandHistory::ExecuteCommand(g));
    EXPECT_EQ(errors, QStringList{"refused\n"});
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    EXPECT_EQ(window.presets.calls, kAddRefresh);
    // Refused whole, the add is not recorded: no undo is left to run over a
    // row it never stored.
    EXPECT_FALSE(CommandHistory::CanUndo());

    // The same add stored once the show takes it, then an undo it refuses.
    show.exec("DROP TRIGGER refuse_PresetData_PresetInfo_INSERT");
    // Only the insert trigger has been dropped. The refusal of deletes still stands and is what
    // makes the undo below fail.
    errors.clear();
    // The group succeeds now, but its child still carries the first refusal, so the history shows
    // one "refused" here. The undo's own refusal is appended to it, which gives the second entry
    // with two.
    EXPECT_TRUE(CommandHistory::ExecuteCommand(g));
    EXPECT_EQ(snapshot(kPresets).size(), 1);
    window.presets.calls.clear();
    CommandHistory::UndoCommand();
    EXPECT_EQ(window.presets.calls, kAddRefresh);
    // The child's refusal stays with it and is shown again.
    EXPECT_EQ(errors, (QStringList{"refused\n", "refused\nrefused\n"}));
    EXPECT_EQ(snapshot(kPresets).size(), 1);
}

// Add Presets with their channels: a preset and its channel entries in one group.
std::shared_ptr<CmdGrpAddPresetInfo> presetWithChannels(CommandsTest& t, QStringList& uuids)
{
    auto g = std::make_shared<CmdGrpAddPresetInfo>("Add Presets");
    auto preset = newEntry(t, "Centre");
    g->AppendCommand(std::make_shared<CmdAddPresetInfo>(preset));
    // The preset's UUID goes in first and the channel entries follow, here three in all. The tests
    // rely on that order when they use uuids.first() and uuids.mid(1).
    uuids << preset->UUID;
    for (int64_t c : {11, 12}) {
        auto channel = newEntry(t, "Centre", preset->UUID);
        channel->ChannelNumber = c;
        g->AppendCommand(std::make_shared<CmdAddPresetInfo>(channel));
        uuids << channel->UUID;
    }
    return g;
}

TEST_F(CmdAddPresetInfoTest, TheChannelEntriesOfAPresetTheShowRefusedAreNotStored)
{
    QStringList uuids;
    auto g = presetWithChannels(*this, uuids);
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON PresetData_PresetInfo WHEN NEW.IsChannelEntry = 0 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger refuses only rows with IsChannelEntry = 0, so the database itself would accept
    // both channel entries. They stay out because the group does not store them after the preset
    // was refused.
    EXPECT_FALSE(CommandHistory::ExecuteCommand(g));
    EXPECT_EQ(errors, QStringList{"refused\n"});
    // No channel entry of a preset the show does not hold, and nothing recorded.
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
    show.exec("DROP TRIGGER refuse");
    // With nothing recorded, neither the undo nor the redo may store a row, even though the
    // trigger is gone.
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    // Added again once the show takes it, the entries point at the preset.
    EXPECT_TRUE(CommandHistory::ExecuteCommand(g));
    EXPECT_EQ(snapshot(kPresets).size(), 3);
    for (const QString& uuid : uuids.mid(1))
        EXPECT_EQ(column(uuid, "PresetUUID", kPresets), uuids.first());
    CommandHistory::UndoCommand();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
}

TEST_F(CmdAddPresetInfoTest, APresetStaysWhileAChannelEntryOfItCouldNotBeRemoved)
{
    QStringList uuids;
    CommandHistory::ExecuteCommand(presetWithChannels(*this, uuids));
    const QStringList added = snapshot(kPresets);
    ASSERT_EQ(added.size(), 3);
    show.exec("CREATE TRIGGER refuse BEFORE DELETE ON PresetData_PresetInfo WHEN OLD.IsChannelEntry = 1 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Here the trigger refuses only channel entries, so the preset's row could be deleted. It has
    // to stay, or the two entries would point at a preset that no longer exists.
    CommandHistory::UndoCommand();
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(snapshot(kPresets), added);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Presets");
    show.exec("DROP TRIGGER refuse");
    // The failed undo left the group on the undo side of the history, so the same undo can simply
    // be repeated.
    CommandHistory::UndoCommand();
    EXPECT_TRUE(snapshot(kPresets).isEmpty());
    CommandHistory::RedoCommand();
    EXPECT_EQ(snapshot(kPresets), added);
}

TEST_F(CmdAddPresetInfoTest, EmptyGroupStillRefreshes)
{
    // There is no child to run, so both refreshes come from the group itself.
    CmdGrpAddPresetInfo g("Add Presets");
    g.Execute();
    g.Unexecute();
    EXPECT_EQ(window.presets.calls, kAddRefresh + kAddRefresh);
}

} // namespace
