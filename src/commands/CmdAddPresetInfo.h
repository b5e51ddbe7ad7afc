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
    // Whether the last Execute inserted the row: only then does undo remove it,
    // so undoing never deletes an entry this command did not add.
    bool mInserted = false;
};
