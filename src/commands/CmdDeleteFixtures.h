#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CFixture;

// Removes one fixture's row; undo stores the values it read just before the
// delete again, under the same UUID. Holds the builder's fixture object itself.
class CmdDeleteFixtures : public CommandBase {
public:
    explicit CmdDeleteFixtures(std::shared_ptr<CFixture> fixture);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CFixture> mFixture;

private:
    // Whether the last Execute could not read the row: it deleted nothing.
    bool mReadFailed = false;
};
