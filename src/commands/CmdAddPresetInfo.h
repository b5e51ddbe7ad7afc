#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CPresetData_PresetInfo;

// Adds one preset documentation entry (a preset or a channel entry); undo
// removes its row again. Holds the caller's record itself, so a redo inserts
// the same values under the same UUID.
class CmdAddPresetInfo : public CommandBase {
public:
    explicit CmdAddPresetInfo(std::shared_ptr<CPresetData_PresetInfo> presetInfo);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPresetData_PresetInfo> mPresetInfo;

private:
    // Whether the row is stored after the last Save: an insert the database
    // refused wrote no row, and its undo deletes nothing that holds the UUID.
    bool mStored = false;
};
