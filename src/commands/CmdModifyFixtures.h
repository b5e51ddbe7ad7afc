#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CFixture;

// Writes one fixture's changed values; undo writes back what the row held
// just before. The builder's object carries the new values and must not be
// saved before Execute, which reads the stored ones first.
class CmdModifyFixtures : public CommandBase {
public:
    explicit CmdModifyFixtures(std::shared_ptr<CFixture> fixture);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CFixture> mFixture;
    // The values stored before the change; made anew by each Execute, unless
    // the undo before it could not write them back.
    std::shared_ptr<CFixture> mOldFixture;

private:
    // The last undo's save was refused: the row still holds the change, and
    // reading it as the old values would lose the ones the undo is to put back.
    bool mUndoRefused = false;
};
