#pragma once

#include "commands/CommandGroupBase.h"

// Channel entries of one preset added or deleted as one undoable step; after
// its children, each way, the preset documentation view shows the selected
// preset's channels and every preset's focus state again.
class CmdGrpAddPresetInfoChannels : public CommandGroupBase {
public:
    explicit CmdGrpAddPresetInfoChannels(const QString& actionText);

    void Execute() override;
    void Unexecute() override;

private:
    void Refresh();
};
