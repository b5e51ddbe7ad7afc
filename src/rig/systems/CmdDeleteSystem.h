#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CSystem;

// Deletes a stored system as it is stored (a rename made in the dialog is
// dropped first); undo inserts it again under a new row id with the stored
// number, name and UUID.
class CmdDeleteSystem : public CommandBase {
public:
    explicit CmdDeleteSystem(std::shared_ptr<CSystem> system);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CSystem> mSystem;

private:
    bool mReadFailed = false; // the last Execute could not reload the row
};
