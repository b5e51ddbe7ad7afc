#pragma once

#include "commands/CommandBase.h"

#include <memory>
#include <vector>

class CPresetData_PresetInfo;

// Adds one preset documentation entry (a preset or a channel entry); undo
// removes its row again. Holds the caller's record itself, so a redo inserts
// the same values under the same UUID.
//
// Within a group, a command that points an entry at the preset entry an
// earlier add of the same group stores (a channel entry added with its preset,
// a channel entry a split moves to the new preset) is tied to that add: while
// the show refuses the preset entry, the tied command leaves its step out, so
// no entry is left pointing at a preset the show does not hold; and while a
// tied command's undo could not take its entry off the preset entry again,
// the add's undo leaves the preset entry in place.
class CmdAddPresetInfo : public CommandBase {
public:
    explicit CmdAddPresetInfo(std::shared_ptr<CPresetData_PresetInfo> presetInfo);

    void Execute() override;
    void Unexecute() override;

    // Whether the entry is stored after this command's last step.
    bool Stored() const { return mStored; }
    // Whether the last Execute left its step out, its preset entry refused.
    bool LeftOut() const { return mLeftOut; }
    // Ties this command to the add of the preset entry its own entry belongs to.
    void PointAt(const std::shared_ptr<CmdAddPresetInfo>& row) { mPointsAt = row; }
    // Told by a tied command whose undo left its entry pointing at this
    // command's entry: the next undo of this command keeps the entry.
    void KeepRow() { mKeepRow = true; }

    // Ties every command of `children` that points an entry at the preset
    // entry an earlier add among them stores (a channel entry added under it,
    // an edit that moves a channel entry to it) to that add.
    static void TieToAddedPresets(const std::vector<CommandPtr>& children);

    std::shared_ptr<CPresetData_PresetInfo> mPresetInfo;

private:
    // Whether the row is stored after the last Save: an insert the database
    // refused wrote no row, and its undo deletes nothing that holds the UUID.
    bool mStored = false;
    bool mLeftOut = false;
    bool mKeepRow = false;
    std::weak_ptr<CmdAddPresetInfo> mPointsAt;
};
