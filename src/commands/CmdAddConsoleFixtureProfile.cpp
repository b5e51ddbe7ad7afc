#include "commands/CmdAddConsoleFixtureProfile.h"

#include "records/console/CConsoleFixtureProfile.h"

CmdAddConsoleFixtureProfile::CmdAddConsoleFixtureProfile(std::shared_ptr<CConsoleFixtureProfile> profile,
                                                         std::function<void()> refresh)
    : CommandBase(QStringLiteral("Add Console Fixture Profile")), mConsoleFixtureProfile(std::move(profile)),
      mRefresh(std::move(refresh))
{}

void CmdAddConsoleFixtureProfile::Execute()
{
    ClearErrorState();
    if (!mConsoleFixtureProfile)
        return;
    const bool wasNew = mConsoleFixtureProfile->IsNew();
    mConsoleFixtureProfile->Save();
    if (mConsoleFixtureProfile->Error())
        ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    mInserted = wasNew && !mConsoleFixtureProfile->Error();
    if (mRefresh)
        mRefresh();
}

void CmdAddConsoleFixtureProfile::Unexecute()
{
    ClearErrorState();
    if (!mConsoleFixtureProfile)
        return;
    if (!mInserted) {
        ErrorMsg(QStringLiteral("Console fixture profile ") + mConsoleFixtureProfile->GetUUID()
                 + QStringLiteral(" was not added, so it is not removed."));
        return;
    }
    mConsoleFixtureProfile->Delete();
    if (mConsoleFixtureProfile->Error())
        ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    else
        mInserted = false;
    if (mRefresh)
        mRefresh();
}
