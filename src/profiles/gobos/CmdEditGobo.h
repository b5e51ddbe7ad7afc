#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CGobo;

// Stores an edit of a library gobo. It holds the caller's edited record and reads the
// stored row of the same UUID as the old state, once, when it is built; do writes the
// edited record as it stands, undo the old row, every column. It writes the library only: the show's copy of
// the gobo is brought up to date by the gobo entry window after the edit, and is not
// undone with it. When the old state could not be read, undo writes nothing and adds no
// message of its own.
class CmdEditGobo : public RecordCommand {
public:
    // A nil gobo raises the nil-object exception. Without a refresh the current show's
    // gobo library pane re-reads its list.
    explicit CmdEditGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh = {});
    ~CmdEditGobo() override;

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CGobo> mNewGobo;
    std::unique_ptr<CGobo> mOldGobo;

private:
    void store(CGobo& gobo);
};
