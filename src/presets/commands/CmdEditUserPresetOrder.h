#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CPresetOrder;

// A named user order overwritten ("Edit User Preset Order"): keeps a copy of
// the caller's refilled record and the row as stored when the command was
// made, and writes the one or the other. An old row that could not be read
// is never written back. Touches no view.
class CmdEditUserPresetOrder : public CommandBase {
public:
    explicit CmdEditUserPresetOrder(const std::shared_ptr<CPresetOrder>& order);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPresetOrder> mNewPresetOrder;
    std::shared_ptr<CPresetOrder> mOldPresetOrder;
};
