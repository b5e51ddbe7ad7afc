#pragma once

#include "commands/CommandGroupBase.h"

// One save of the positions dialog: the show window's positions replaced by
// the dialog's in list order, and the fixtures of renamed positions renamed.
// Undo and redo write the Positions table again from the list and rebuild the
// rig view's position filter, so the stored table always matches the list.
class CmdGrpEditPositions : public CommandGroupBase {
public:
    explicit CmdGrpEditPositions(const QString& action);

    void Execute() override;
    void Unexecute() override;

    // The first run is the save's, which writes the table itself afterwards.
    bool mStoreAfterRun = false;

private:
    void Store();
};
