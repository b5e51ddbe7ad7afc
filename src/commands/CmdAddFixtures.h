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
    // Whether the last Execute inserted the row: only then does undo remove it,
    // so undoing never deletes a row this command did not add.
    bool mInserted = false;
};
