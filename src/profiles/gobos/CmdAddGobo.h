#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CGobo;

// Adds a gobo to the gobo library: do inserts the row, undo deletes it, redo inserts it
// again under the same UUID. The command holds the caller's record, so each run writes
// what that record holds at the time. A nil gobo makes every run do nothing.
class CmdAddGobo : public RecordCommand {
public:
    // Without a refresh the current show's gobo library pane re-reads its list.
    explicit CmdAddGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh = {});
    ~CmdAddGobo() override;

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CGobo> mGobo;
};
