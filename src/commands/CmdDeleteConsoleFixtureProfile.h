#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CConsoleFixtureProfile;

// Deletes one console fixture profile: reloads it first, so undo inserts what was stored at
// that moment, under the same UUID. A reload the database refuses deletes nothing and sends
// no refresh, and its undo writes nothing. Holds the caller's record.
class CmdDeleteConsoleFixtureProfile : public CommandBase {
public:
    explicit CmdDeleteConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile);

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CConsoleFixtureProfile> mConsoleFixtureProfile;

private:
    bool mReadFailed = false;
};
