#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <functional>
#include <memory>

class CGobo;

// Stores an edit of a library gobo. It keeps its own copy of the edited gobo and reads the
// stored row of the same UUID as the old state, once, when it is built; do writes the
// edit, undo the old row, every column. After each stored run the open show's copy of
// the gobo is brought up to date from the library, so undo restores that copy too. When
// the old state could not be read, undo writes nothing and adds no message of its own.
class CmdEditGobo : public RecordCommand {
public:
    using UpdateShowCopy = std::function<void(const CGobo&)>;

    // A nil gobo raises the nil-object exception. Without a refresh the current show's
    // gobo library pane re-reads its list; without an update the current show's copy of
    // the stored gobo (its manufacturer and first reference) is brought up to date.
    explicit CmdEditGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh = {}, UpdateShowCopy updateShow = {});
    ~CmdEditGobo() override;

    void Execute() override;
    void Unexecute() override;

    std::unique_ptr<CGobo> mNewGobo;
    std::unique_ptr<CGobo> mOldGobo;

private:
    void store(CGobo& gobo);
    UpdateShowCopy mUpdateShow;
    QString mOldStateError; // why the old state could not be read; empty when it was
};
