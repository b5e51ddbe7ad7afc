#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CWheelLoad;

// Stores an edit of a wheel load's positions as one step. It keeps its own copy of the
// edited load and reads the stored row of the same UUID as the old state, once, when it is
// built; do writes the edited load, undo the old one, whole rows both. When the old state
// could not be read, undo writes nothing and adds no message of its own.
class CmdEditLoad : public RecordCommand {
public:
    // Without a refresh the current show's wheel list is redisplayed.
    explicit CmdEditLoad(const CWheelLoad& load, Refresh refresh = {});
    ~CmdEditLoad() override;

    void Execute() override;
    void Unexecute() override;

    std::unique_ptr<CWheelLoad> mLoad;
    std::unique_ptr<CWheelLoad> mOldLoad;

private:
};
