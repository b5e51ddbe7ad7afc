#pragma once

#include "commands/CommandGroupBase.h"

// One save of the systems dialog as one undo step: its children run, then the
// document window lists its systems anew, reloads the patch occupancy and
// refreshes the rig list, fully (re-read) or by a repaint.
class CmdGrpModifySystems : public CommandGroupBase {
public:
    CmdGrpModifySystems(const QString& action, bool fullRefresh);

    void Execute() override;
    void Unexecute() override;

    bool mFullRefresh = false;

private:
    void Refresh();
};
