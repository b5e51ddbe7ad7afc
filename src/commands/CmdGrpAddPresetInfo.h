#pragma once

#include "commands/CommandGroupBase.h"

// Gathers preset documentation additions into one undoable step and then
// refreshes the preset list and the swap-out view.
class CmdGrpAddPresetInfo : public CommandGroupBase {
public:
    explicit CmdGrpAddPresetInfo(const QString& action);

    void Execute() override;
    void Unexecute() override;

private:
    void Refresh();
};
