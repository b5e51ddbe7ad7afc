#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CWheelLoad;

// Stores an edit of a wheel load's positions as one step. It keeps its own copy of the
// edited load and reads the stored row of the same UUID as the old state, once, when it is
// built; do writes the edited load, undo the old one, whole rows both. When there is no
// stored old state, undo writes nothing: a missing row is told with the load's UUID, a
// failed read by its own error.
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
    bool mOldRowMissing = false; // read without error, but no row under the UUID
};
