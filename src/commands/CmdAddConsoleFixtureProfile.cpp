#include "commands/CmdAddConsoleFixtureProfile.h"

#include "commands/ConsolePatchViewRefresh.h"
#include "records/console/CConsoleFixtureProfile.h"

CmdAddConsoleFixtureProfile::CmdAddConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile)
    : CommandBase(QStringLiteral("Add Console Fixture Profile")), mConsoleFixtureProfile(std::move(profile))
{}

void CmdAddConsoleFixtureProfile::Execute()
{
    if (!mConsoleFixtureProfile)
        return;
    mConsoleFixtureProfile->Save();
    if (mConsoleFixtureProfile->Error())
        ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    mStored = !mConsoleFixtureProfile->IsNew();
    ConsolePatchViewRefresh::Send();
}

void CmdAddConsoleFixtureProfile::Unexecute()
{
    if (!mConsoleFixtureProfile)
        return;
    // The flag stays: an undo that the show rolled back at its commit is
    // done again, and the row it has to delete is then still there.
    if (mStored) {
        mConsoleFixtureProfile->Delete();
        if (mConsoleFixtureProfile->Error())
            ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    }
    ConsolePatchViewRefresh::Send();
}
