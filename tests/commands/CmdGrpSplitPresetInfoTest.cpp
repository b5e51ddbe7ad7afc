/*
 * Checks splitting a preset: a copy of its entry is added under a new UUID and chosen channel
 * entries are pointed at that copy. buildSplit puts the add command and the channel edits in one
 * group, and the tests run it, compare the stored rows and the recorded view calls, then undo it.
 * The group needs the new UUID to select the entry afterwards; without it the data changes but the
 * views are left alone. Two more tests run the channel edit by itself to fix what it writes and
 * what it restores.
 */
#include "PresetCommandsTestSupport.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpSplitPresetInfo.h"
#include "presets/commands/CmdEditPresetChannel.h"

namespace {

using CmdGrpSplitPresetInfoTest = CommandsTest;

// The split as the preset documentation view builds it: a copy of the preset
// entry under a new UUID, and the chosen channel entries moved to it.
std::shared_ptr<CmdGrpSplitPresetInfo> buildSplit(CommandsTest& t, const QString& presetUUID, const QStringList& channels,
                                                  QString& newUUID, bool setUUID = true)
{
    auto copy = loadedEntry(t, presetUUID);
    copy->MakeNew();
    // Read after MakeNew, which gives the copy its new UUID; before that it would still be the
    // UUID of the original.
    newUUID = copy->UUID;
    auto g = std::make_shared<CmdGrpSplitPresetInfo>("Split Preset");
    if (setUUID)
        g->SetPresetUUID(newUUID);
    // Goes ahead of the channel edits, so the entry they point to exists by the time they run.
    g->AppendCommand(std::make_shared<CmdAddPresetInfo>(copy));
    for (const QString& uuid : channels) {
        auto ch = loadedEntry(t, uuid);
        // Set before the command is made, because the command writes the entry as it was at
        // construction and ignores later changes to the object.
        ch->PresetUUID = newUUID;
        g->AppendCommand(std::make_shared<CmdEditPresetChannel>(ch));
    }
    return g;
}

TEST_F(CmdGrpSplitPresetInfoTest, SelectsTheNewEntryAndUndoMovesTheChannelsBack)
{
    auto preset = storedEntry(*this, "Centre");
    auto a = storedEntry(*this, "Centre", preset->UUID);
    auto b = storedEntry(*this, "Centre", preset->UUID);
    const QStringList before = snapshot(kPresets);
    QString split;
    // Of the two channels a alone is listed; b staying with the original preset shows that the
    // split moves nothing it was not given.
    CommandHistory::ExecuteCommand(buildSplit(*this, preset->UUID, {a->UUID}, split));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(column(a->UUID, "PresetUUID", kPresets), split);
    EXPECT_EQ(column(b->UUID, "PresetUUID", kPresets), preset->UUID);
    EXPECT_EQ(column(split, "PresetName", kPresets), "Centre");
    // The list is rebuilt before the selection, since the new entry has to be in it to be
    // selected.
    EXPECT_EQ(window.presets.calls, (QStringList{"UpdatePresetList", "SelectPreset " + split, "Action_RefreshView"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Split Preset");

    window.presets.calls.clear();
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_EQ(window.presets.calls,
              (QStringList{"UpdatePresetList", "UserActionDispatch Deselect All Presets", "Action_RefreshView"}));
}

TEST_F(CmdGrpSplitPresetInfoTest, WithoutTheNewUUIDNoViewIsRefreshed)
{
    auto preset = storedEntry(*this, "Centre");
    auto a = storedEntry(*this, "Centre", preset->UUID);
    QString split;
    auto g = buildSplit(*this, preset->UUID, {a->UUID}, split, false);
    g->Execute();
    EXPECT_EQ(column(a->UUID, "PresetUUID", kPresets), split);
    g->Unexecute();
    EXPECT_EQ(column(a->UUID, "PresetUUID", kPresets), preset->UUID);
    EXPECT_TRUE(window.presets.calls.isEmpty());
}

TEST_F(CmdGrpSplitPresetInfoTest, ChannelEditWritesTheCallersObjectAsMadeAndRestoresTheStoredEntry)
{
    auto preset = storedEntry(*this, "Centre");
    auto ch = storedEntry(*this, "Centre", preset->UUID);
    const QStringList before = snapshot(kPresets);
    // A second object loaded from the same row, so changing its notes leaves the stored entry
    // alone until the command runs.
    auto edited = loadedEntry(*this, ch->UUID);
    edited->Notes = "first";
    CmdEditPresetChannel cmd(edited);
    EXPECT_EQ(cmd.GetCommandActionString(), "Edit Channel Note Text");
    edited->IsFocused = true; // after the command was made: not part of what it writes
    cmd.Execute();
    EXPECT_EQ(column(ch->UUID, "Notes", kPresets), "first");
    EXPECT_EQ(column(ch->UUID, "IsFocused", kPresets), "0");
    cmd.Unexecute();
    EXPECT_EQ(snapshot(kPresets), before);
}

TEST_F(CmdGrpSplitPresetInfoTest, ChannelEditWhoseStoredEntryWasNotReadNeverBlanksIt)
{
    // Has a UUID but no row yet, so the command has no earlier state to read.
    auto orphan = newEntry(*this, "never stored");
    CmdEditPresetChannel cmd(orphan);
    cmd.Execute(); // stores it
    EXPECT_EQ(column(orphan->UUID, "PresetName", kPresets), "never stored");
    cmd.Unexecute(); // no stored state to go back to: one row, as stored, and no text of its own
    // The row count guards against undo writing a second, blank entry next to the stored one.
    EXPECT_EQ(snapshot(kPresets).size(), 1);
    EXPECT_EQ(column(orphan->UUID, "PresetName", kPresets), "never stored");
    EXPECT_FALSE(cmd.DidErrorOccur()) << cmd.GetErrorMsg().toStdString();
}

} // namespace
