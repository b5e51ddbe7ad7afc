#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CSystem;

// Writes a listed system's number and name; undo writes back what the row
// held before the latest Execute.
class CmdModifySystem : public CommandBase {
public:
    explicit CmdModifySystem(std::shared_ptr<CSystem> system);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CSystem> mSystem;
    // The row's stored values from before the latest Execute; null until a
    // snapshot could be read.
    std::shared_ptr<CSystem> mOldSystem;

private:
    // The last undo's write was refused: the row still holds the change, and
    // the next Execute keeps what it read before to put back.
    bool mUndoRefused = false;
};
