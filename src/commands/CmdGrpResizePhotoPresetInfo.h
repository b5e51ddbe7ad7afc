#pragma once

#include "commands/CommandGroupBase.h"

// One batch photo resize as one undoable step; after each direction the shown
// preset, its channel entries and the swap-out view are reloaded.
class CmdGrpResizePhotoPresetInfo : public CommandGroupBase {
public:
    explicit CmdGrpResizePhotoPresetInfo(const QString& action);

    void Execute() override;
    void Unexecute() override;

private:
    void Refresh();
};
