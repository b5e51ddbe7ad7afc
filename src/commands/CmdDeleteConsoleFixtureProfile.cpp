#include "commands/CmdDeleteConsoleFixtureProfile.h"

#include "records/console/CConsoleFixtureProfile.h"

CmdDeleteConsoleFixtureProfile::CmdDeleteConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile,
                                                               std::function<void()> refresh)
    : CommandBase(QStringLiteral("Delete Console Fixture Profile")), mConsoleFixtureProfile(std::move(profile)),
      mRefresh(std::move(refresh))
{}

void CmdDeleteConsoleFixtureProfile::Execute()
{
    ClearErrorState();
    mDeleted = false;
    if (!mConsoleFixtureProfile)
        return;
    CConsoleFixtureProfile& p = *mConsoleFixtureProfile;
    // A load finding no row leaves the record as it was, so the row is looked for on its own.
    const CConsoleFixtureProfile stored(p.GetUUID(), p.Database(), p.DatabaseTable());
    if (stored.Error()) {
        ErrorMsg(stored.ErrorMessage());
        return;
    }
    if (stored.IsNew()) {
        ErrorMsg(QStringLiteral("Console fixture profile ") + p.GetUUID()
                 + QStringLiteral(" is no longer in the show, so it is not deleted."));
        return;
    }
    p.Load();
    if (p.Error()) {
        ErrorMsg(p.ErrorMessage());
        return;
    }
    p.Delete();
    if (p.Error())
        ErrorMsg(p.ErrorMessage());
    else
        mDeleted = true;
    if (mRefresh)
        mRefresh();
}

void CmdDeleteConsoleFixtureProfile::Unexecute()
{
    ClearErrorState();
    if (!mConsoleFixtureProfile)
        return;
    if (!mDeleted) {
        ErrorMsg(QStringLiteral("Console fixture profile ") + mConsoleFixtureProfile->GetUUID()
                 + QStringLiteral(" was not deleted, so it is not restored."));
        return;
    }
    mConsoleFixtureProfile->Save();
    if (mConsoleFixtureProfile->Error())
        ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    else
        mDeleted = false;
    if (mRefresh)
        mRefresh();
}
