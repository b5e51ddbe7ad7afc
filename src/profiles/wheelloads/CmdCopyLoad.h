#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CWheelLoad;

// Stores a copy of a wheel load that the caller made (a new record with a fresh UUID and
// its new name); undo deletes the copy's row, redo inserts it again under the same UUID.
// The source load is never touched. A nil load makes every run do nothing.
class CmdCopyLoad : public RecordCommand {
public:
    // Without a refresh the current show's load list is redisplayed.
    explicit CmdCopyLoad(std::shared_ptr<CWheelLoad> load, Refresh refresh = {});

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CWheelLoad> mLoad;
};
