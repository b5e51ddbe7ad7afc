/*
 * Drives the preset view through its delete, split and repair commands and checks the stored rows,
 * the prompts and the undo history afterwards. Presets and their channels are rows of one table,
 * PresetData_PresetInfo, in which a channel points to its preset through PresetUUID. Each test
 * stores its rows before InitView, so that the lists show them, and the delete and split tests
 * then select by row index. A dialog answer has to be queued before the command that opens the
 * dialog.
 */
#include "PresetDocFixture.h"

#include "common/listsheet/ListSelection.h"

#include <QRegularExpression>

namespace {

class PresetEntriesTest : public PresetDocTest {
public:
    // The condition is pasted into the SQL as it stands, so "1" counts the whole table. A query
    // without a result gives -1, which no expected count can match by accident.
    int rowsOf(const QString& where)
    {
        auto rs = show.db->SQLSelect("SELECT count(*) FROM PresetData_PresetInfo WHERE " + where);
        return rs ? int(rs->IdxField(1)->IntegerValue()) : -1;
    }
};

TEST_F(PresetEntriesTest, DeletingAPresetTakesItsChannelsAndUndoBringsAllBackSelected)
{
    const QString p = preset("CP", "12", "Wash", 1);
    for (int64_t c : {1, 2, 3})
        channel(p, c, 0);
    preset("CP", "13", "Spot", 2);
    view->InitView();
    view->listPresets()->SelectRow(0);
    // Taken after the view is set up, so a later difference can only come from the commands.
    const QStringList before = snapshot(kPresets);

    view->UserActionDispatch("Delete Presets", {});
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete the Preset\nCP-12 Wash ?");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Delete");
    EXPECT_EQ(snapshot(kPresets), before); // unscripted: Cancel

    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Delete Presets", {});
    // Covers four rows at once: the preset itself and its three channels.
    EXPECT_EQ(rowsOf("UUID = '" + p + "' OR PresetUUID = '" + p + "'"), 0);
    EXPECT_EQ(listed(), QStringList({"CP|13|Spot"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Preset");
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    ASSERT_EQ(view->SelectedPresetRows().size(), 1u);
    EXPECT_EQ(view->SelectedPresetRows()[0].PresetUUID, p);
}

TEST_F(PresetEntriesTest, DeletingSeveralPresetsPassesOverAnUnstoredRow)
{
    const QString a = preset("CP", "1", "A", 1), b = preset("CP", "2", "B", 2);
    channel(a, 1, 0);
    view->InitView();
    view->listPresets()->SelectRows({0, 1});
    // Removes B behind the view's back, so the list still has two selected rows but only A and its
    // channel are stored.
    show.exec("DELETE FROM PresetData_PresetInfo WHERE UUID = '" + b + "'");
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Delete Presets", {});
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete multiple Presets ?");
    EXPECT_EQ(rowsOf("1"), 0);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Presets");
    CommandHistory::UndoCommand();
    // Undo restores what the command itself removed, A and its one channel. B was gone before it
    // ran and stays gone.
    EXPECT_EQ(rowsOf("1"), 2);
    EXPECT_TRUE(view->SelectedPresetRows().empty());
}

TEST_F(PresetEntriesTest, DeletingChannelsNamesTheOneOrAsksForTheSelection)
{
    const QString p = preset("CP", "1", "A", 1);
    const QString fixtureOnly = channel(p, 0, 3);
    channel(p, 101, 2);
    channel(p, 102, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    view->listChannels()->SelectRow(0);
    view->UserActionDispatch("Delete Channels", {});
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete\nChannel/Fixture 0/3 ?");
    // No answer was queued for this dialog, so the channel must still be there.
    EXPECT_EQ(rowsOf("UUID = '" + fixtureOnly + "'"), 1);

    view->listChannels()->SelectRows({1, 2});
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Delete Channels", {});
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete the selected channels ?");
    // Three channels less the two selected leaves the 0/3 entry, and the preset's own row must
    // survive as well.
    EXPECT_EQ(rowsOf("PresetUUID = '" + p + "'"), 1);
    EXPECT_EQ(rowsOf("UUID = '" + p + "'"), 1);
    EXPECT_EQ(view->mPresetChannelList(), "0/3");
    CommandHistory::UndoCommand();
    EXPECT_EQ(view->listChannels()->Rows(), 3);
}

// A row whose entry is gone from the show is skipped; the group still runs, and its
// refresh takes the row off the list.
TEST_F(PresetEntriesTest, DeletingOnlyChannelsNoLongerStoredStillRefreshesTheList)
{
    const QString p = preset("CP", "1", "A", 1);
    const QString gone = channel(p, 3, 0);
    channel(p, 4, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    ASSERT_EQ(view->listChannels()->Rows(), 2);
    show.exec("DELETE FROM PresetData_PresetInfo WHERE UUID = '" + gone + "'");
    view->listChannels()->SelectRow(0);
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Delete Channels", {});
    // The command enters the undo history even though its only selected row had nothing left to
    // delete.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Channels");
    EXPECT_EQ(view->listChannels()->Rows(), 1);
    EXPECT_EQ(rowsOf("PresetUUID = '" + p + "'"), 1);
}

TEST_F(PresetEntriesTest, SplittingChecksTheSelectionFirst)
{
    const QString a = preset("CP", "1", "A", 1);
    channel(a, 1, 0);
    preset("CP", "2", "B", 2);
    view->InitView();
    const QStringList before = snapshot(kPresets);
    view->UserActionDispatch("Split Preset", {});
    view->listPresets()->SelectRows({0, 1});
    view->UserActionDispatch("Split Preset", {});
    // A preset is now selected but none of its channels, which gets past the first two checks and
    // reaches the third.
    view->listPresets()->SelectRow(0);
    view->UserActionDispatch("Split Preset", {});
    EXPECT_EQ(prompts.messages(),
              QStringList({"No preset selected to split.", "You can only split a single preset, not multiple presets.",
                           "No channels selected in preset."}));
    EXPECT_EQ(snapshot(kPresets), before);
}

TEST_F(PresetEntriesTest, ASplitMovesTheSelectedChannelsToACopyAndRedoKeepsItsUUID)
{
    const QString a = preset("CP", "1", "A", 1, 3, "Act 1", "5");
    const QString one = channel(a, 1, 0), two = channel(a, 2, 0), three = channel(a, 3, 0);
    view->InitView();
    view->listPresets()->SelectRow(0);
    // Rows 0 and 2 are channels 1 and 3, so channel 2 should stay with the original preset.
    view->listChannels()->SelectRows({0, 2});
    const QStringList before = snapshot(kPresets);
    view->UserActionDispatch("Split Preset", {});
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Split Preset");
    // The copy's key is generated during the split, so it is read back through a channel that
    // moved.
    const QString made = column(one, "PresetUUID", kPresets);
    EXPECT_NE(made, a);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(made).hasMatch()) << made.toStdString();
    EXPECT_EQ(column(three, "PresetUUID", kPresets), made);
    EXPECT_EQ(column(two, "PresetUUID", kPresets), a);
    // Three copied fields joined together: "A", "Act 1" and "3" give "AAct 13".
    EXPECT_EQ(column(made, "PresetName", kPresets) + column(made, "Scenery", kPresets) + column(made, "Priority", kPresets),
              "AAct 13");
    ASSERT_EQ(view->SelectedPresetRows().size(), 1u);
    EXPECT_EQ(view->SelectedPresetRows()[0].PresetUUID, made);
    EXPECT_EQ(view->mPresetChannelList(), "1,3");

    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    CommandHistory::RedoCommand();
    // The key was read before the undo, so a redo that generated a fresh one would fail here.
    EXPECT_EQ(column(one, "PresetUUID", kPresets), made);
    EXPECT_EQ(column(made, "PresetName", kPresets), "A");
}

TEST_F(PresetEntriesTest, RepairGivesKeylessRowsDistinctUUIDsAndMarksTheShowChanged)
{
    preset("CP", "1", "A", 1);
    // Both forms of a missing key are stored, empty and NULL. SQL equality never matches NULL, so
    // the check below tests for each separately.
    show.exec("INSERT INTO PresetData_PresetInfo (UUID, PresetName, IsChannelEntry) VALUES ('', 'X', 0), (NULL, 'Y', 0)");
    view->InitView();
    view->UserActionDispatch("Repair Presets", {});
    // The second run must find nothing left to repair, hence the counts 2 and then none.
    view->UserActionDispatch("Repair Presets", {});
    EXPECT_EQ(prompts.messages(), QStringList({"2 Presets were repaired.", "No Presets were repaired."}));
    EXPECT_EQ(rowsOf("UUID IS NULL OR UUID = ''"), 0);
    EXPECT_EQ(rowsOf("PresetType = 'Recovered'"), 2);
    auto rs = show.db->SQLSelect("SELECT count(DISTINCT UUID) FROM PresetData_PresetInfo");
    ASSERT_TRUE(rs);
    // One intact preset plus two repaired rows makes 3; if the repaired rows shared a key, this
    // would be 2.
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 3);
    EXPECT_EQ(doc.dirty, 1);
    EXPECT_EQ(listed().size(), 3);
}

} // namespace
