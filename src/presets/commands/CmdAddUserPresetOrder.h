#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CPresetOrder;

// A named user order stored ("Add User Preset Order"). Holds the caller's
// record itself, so a redo inserts the same row under the same UUID. Each
// way the sort popup is rebuilt: after the add keeping its selected row,
// after the undo on "Custom". Undo removes only a row this command added,
// as the show holds it at that moment.
class CmdAddUserPresetOrder : public CommandBase {
public:
    explicit CmdAddUserPresetOrder(std::shared_ptr<CPresetOrder> order);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPresetOrder> mPresetOrder;
};
