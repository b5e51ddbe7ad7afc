#pragma once

#include "profiles/wheelloads/RecordCommand.h"

#include <memory>

class CGobo;

// Deletes a gobo from the gobo library. It holds the caller's record; do reads the stored
// row into it first (picture and all, whatever the caller's object held) and stops when
// that read fails; undo inserts the row read again under the same UUID. A gobo whose row
// was never read, by the caller or by do (the read failed, or the row had gone), holds no
// state of the store: undo then writes nothing, for its save would add a blank gobo to the
// library. A nil gobo makes every run do nothing.
class CmdDeleteGobo : public RecordCommand {
public:
    // Without a refresh the current show's gobo library pane re-reads its list.
    explicit CmdDeleteGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh = {});
    ~CmdDeleteGobo() override;

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CGobo> mGobo;

private:
    bool mRead = false; // the record holds a row the library held
};
