#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CFixture;

// Stores one new fixture; undo removes its row again. Holds the builder's
// fixture object itself, so a redo inserts the same values under the same UUID.
class CmdAddFixtures : public CommandBase {
public:
    explicit CmdAddFixtures(std::shared_ptr<CFixture> fixture);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CFixture> mFixture;

private:
    // Whether the row is stored after the last Save: an insert the database
    // refused wrote no row, and its undo deletes nothing that holds the UUID.
    bool mStored = false;
};
