#include "commands/CmdEditConsoleFixtureProfile.h"

#include "records/console/CConsoleFixtureProfile.h"

CmdEditConsoleFixtureProfile::CmdEditConsoleFixtureProfile(const std::shared_ptr<CConsoleFixtureProfile>& profile,
                                                           std::function<void()> refresh)
    : CommandBase(QStringLiteral("Edit Console Fixture Profile")), mRefresh(std::move(refresh))
{
    if (!profile) {
        mOldStateError = oldStateMissing();
        return;
    }
    mConsoleFixtureProfile = std::make_unique<CConsoleFixtureProfile>(*profile);
    auto old = std::make_unique<CConsoleFixtureProfile>(profile->GetUUID(), profile->Database(), profile->DatabaseTable());
    if (old->Error())
        mOldStateError = old->ErrorMessage();
    else if (old->IsNew())
        mOldStateError = oldStateMissing();
    else
        mOldConsoleFixtureProfile = std::move(old);
}

CmdEditConsoleFixtureProfile::~CmdEditConsoleFixtureProfile() = default;

QString CmdEditConsoleFixtureProfile::oldStateMissing() const
{
    return QStringLiteral("Could not find old database entry - DB UUID : ")
           + (mConsoleFixtureProfile ? mConsoleFixtureProfile->GetUUID() : QString());
}

void CmdEditConsoleFixtureProfile::Execute()
{
    ClearErrorState();
    // The base clears errors per run, so the failed capture of the old state is told again
    // each time: a redo must not look as if undo could follow it.
    if (!mOldStateError.isEmpty())
        ErrorMsg(mOldStateError);
    if (!mConsoleFixtureProfile) {
        ErrorMsg(QStringLiteral("mConsoleFixtureProfile is nil"));
        return;
    }
    mConsoleFixtureProfile->Save();
    if (mConsoleFixtureProfile->Error())
        ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    if (mRefresh)
        mRefresh();
}

void CmdEditConsoleFixtureProfile::Unexecute()
{
    ClearErrorState();
    if (!mOldConsoleFixtureProfile) {
        ErrorMsg(mOldStateError.isEmpty() ? oldStateMissing() : mOldStateError);
        return;
    }
    mOldConsoleFixtureProfile->Save();
    if (mOldConsoleFixtureProfile->Error())
        ErrorMsg(mOldConsoleFixtureProfile->ErrorMessage());
    if (mRefresh)
        mRefresh();
}
