#pragma once

#include "commands/CommandGroupBase.h"

// One save of the positions dialog: the show window's positions replaced by
// the dialog's in list order, and the fixtures of renamed positions renamed.
// Every run (the save's, undo and redo) then writes the Positions table from
// the list and rebuilds the rig view's position filter, so the stored table
// always matches the list.
class CmdGrpEditPositions : public CommandGroupBase {
public:
    explicit CmdGrpEditPositions(const QString& action);

    void Execute() override;
    void Unexecute() override;

private:
    void Store();
};
