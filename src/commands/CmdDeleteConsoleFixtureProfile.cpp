#include "commands/CmdDeleteConsoleFixtureProfile.h"

#include "commands/ConsolePatchViewRefresh.h"
#include "records/console/CConsoleFixtureProfile.h"

CmdDeleteConsoleFixtureProfile::CmdDeleteConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile)
    : CommandBase(QStringLiteral("Delete Console Fixture Profile")), mConsoleFixtureProfile(std::move(profile))
{}

void CmdDeleteConsoleFixtureProfile::Execute()
{
    mReadFailed = false;
    if (!mConsoleFixtureProfile)
        return;
    CConsoleFixtureProfile& p = *mConsoleFixtureProfile;
    // The undo stores the row again as it was read: a NULL stays NULL.
    p.KeepStoredNulls();
    p.Load();
    if (p.Error()) {
        ErrorMsg(p.ErrorMessage());
        mReadFailed = true;
        return;
    }
    p.Delete();
    if (p.Error())
        ErrorMsg(p.ErrorMessage());
    ConsolePatchViewRefresh::Send();
}

void CmdDeleteConsoleFixtureProfile::Unexecute()
{
    if (!mConsoleFixtureProfile)
        return;
    // A reload that failed left the row in place and the record unread: saving
    // it would write values over the row that were never read from it.
    if (!mReadFailed) {
        mConsoleFixtureProfile->Save();
        if (mConsoleFixtureProfile->Error())
            ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    }
    ConsolePatchViewRefresh::Send();
}
