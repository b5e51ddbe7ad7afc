#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CConsoleFixtureProfile;

// Adds one console fixture profile; undo deletes its row, redo inserts it again under the
// same UUID. Holds the caller's record itself. After each run that touched the database the
// console patch view of the show then current refills its profile list. Errors are the
// record's messages; a command without a record does nothing.
class CmdAddConsoleFixtureProfile : public CommandBase {
public:
    explicit CmdAddConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CConsoleFixtureProfile> mConsoleFixtureProfile;

private:
    // Whether the row is stored after the last Save: an insert the database
    // refused wrote no row, and its undo deletes nothing that holds the UUID.
    bool mStored = false;
};
