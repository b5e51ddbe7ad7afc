#pragma once

#include "commands/CommandGroupBase.h"

// Gathers preset documentation additions into one undoable step and then
// refreshes the preset list and the swap-out view. A channel entry added
// under a preset entry that the same group adds is left out while the show
// refuses that preset entry (CmdAddPresetInfo::TieToAddedPresets).
class CmdGrpAddPresetInfo : public CommandGroupBase {
public:
    explicit CmdGrpAddPresetInfo(const QString& action);

    void Execute() override;
    void Unexecute() override;

private:
    void Refresh();
};
