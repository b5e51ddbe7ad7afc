#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CPresetOrder;

// A named user order removed ("Delete User Preset Order"); the sort popup is
// rebuilt on "Custom", and undo stores the same row again, keeping the
// popup's selected row. Undo restores only a row this command removed.
class CmdDeleteUserPresetOrder : public CommandBase {
public:
    explicit CmdDeleteUserPresetOrder(std::shared_ptr<CPresetOrder> order);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPresetOrder> mPresetOrder;
};
