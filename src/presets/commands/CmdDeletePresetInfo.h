#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CPresetData_PresetInfo;

// Removes one preset documentation entry ("Delete Preset"); undo inserts it
// again under the same UUID with every mapped value, so channel entries find
// their preset again (Console_UID, which no record maps, stays NULL). Keeps a copy of the
// caller's record made at construction. Refreshes nothing: its group does.
class CmdDeletePresetInfo : public CommandBase {
public:
    explicit CmdDeletePresetInfo(const std::shared_ptr<CPresetData_PresetInfo>& record);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPresetData_PresetInfo> mPresetInfo;
};
