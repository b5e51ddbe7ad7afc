#pragma once

#include "commands/CommandBase.h"

#include <cstdint>
#include <memory>

class CPosition;

// Appends a position to the show window's positions; undo removes the
// element at the index it was appended at.
class CmdAddPositionToArray : public CommandBase {
public:
    explicit CmdAddPositionToArray(std::shared_ptr<CPosition> position);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CPosition> mPositionItem;
    int64_t mArrayIndex = -1;
};
