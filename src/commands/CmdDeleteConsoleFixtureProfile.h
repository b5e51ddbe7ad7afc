#pragma once

#include "commands/CommandBase.h"

#include <functional>
#include <memory>

class CConsoleFixtureProfile;

// Deletes one console fixture profile: reloads it first, so undo inserts what was stored at
// that moment, under the same UUID. A row that is already gone is an error: nothing is
// deleted, no refresh is sent, and the undo inserts nothing. Holds the caller's record.
class CmdDeleteConsoleFixtureProfile : public CommandBase {
public:
    CmdDeleteConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile, std::function<void()> refresh = {});

    void Execute() override;
    void Unexecute() override;

    std::shared_ptr<CConsoleFixtureProfile> mConsoleFixtureProfile;

private:
    std::function<void()> mRefresh;
    bool mDeleted = false;
};
