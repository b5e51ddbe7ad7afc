#pragma once

#include "commands/CommandBase.h"

#include <cstdint>
#include <memory>

class CPosition;

// Takes the position at an index out of the show window's positions; undo
// appends it at the end, so a group removes from the highest index down to
// get the old order back. A redo takes out the same position again, wherever
// it stands.
class CmdRemovePositionFromArray : public CommandBase {
public:
    explicit CmdRemovePositionFromArray(int64_t index);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPosition> mPositionItem;
    int64_t mArrayIndex = -1;
};
