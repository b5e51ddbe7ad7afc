/*
 * Saves either of two records of one profile, so that do and undo are each a plain Save with no
 * reading in between. The constructor does all the reading and leaves a record empty when it can't
 * be had. Execute and Unexecute stop with an error on an empty record, but send the view refresh
 * even after a save that failed.
 */
#include "commands/CmdEditConsoleFixtureProfile.h"

#include "commands/ConsolePatchViewRefresh.h"
#include "records/console/CConsoleFixtureProfile.h"

CmdEditConsoleFixtureProfile::CmdEditConsoleFixtureProfile(const std::shared_ptr<CConsoleFixtureProfile>& profile)
    : CommandBase(QStringLiteral("Edit Console Fixture Profile"))
{
    if (!profile) {
        ErrorMsg(oldStateMissing());
        return;
    }
    mConsoleFixtureProfile = std::make_unique<CConsoleFixtureProfile>(*profile);
    // Only the UUID, database and table come from the caller's record, so its edited values can't
    // pass for the old ones.
    auto old = std::make_unique<CConsoleFixtureProfile>(profile->GetUUID(), profile->Database(), profile->DatabaseTable());
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    old->KeepStoredNulls();
    old->Load();
    // An old state that was not read is not held: its undo would write blank
    // values over the row.
    if (old->Error())
        ErrorMsg(old->ErrorMessage());
    else if (old->IsNew())
        ErrorMsg(oldStateMissing());
    else
        mOldConsoleFixtureProfile = std::move(old);
}

// Defined here because the unique_ptr members need the complete record type to delete it.
CmdEditConsoleFixtureProfile::~CmdEditConsoleFixtureProfile() = default;

QString CmdEditConsoleFixtureProfile::oldStateMissing() const
{
    // The UUID stays empty when the constructor got no profile, as no copy exists then.
    return QStringLiteral("Could not find old database entry - DB UUID : ")
           + (mConsoleFixtureProfile ? mConsoleFixtureProfile->GetUUID() : QString());
}

void CmdEditConsoleFixtureProfile::Execute()
{
    if (!mConsoleFixtureProfile) {
        ErrorMsg(QStringLiteral("mConsoleFixtureProfile is nil"));
        return;
    }
    mConsoleFixtureProfile->Save();
    if (mConsoleFixtureProfile->Error())
        ErrorMsg(mConsoleFixtureProfile->ErrorMessage());
    ConsolePatchViewRefresh::Send();
}

void CmdEditConsoleFixtureProfile::Unexecute()
{
    if (!mOldConsoleFixtureProfile) {
        ErrorMsg(oldStateMissing());
        return;
    }
    mOldConsoleFixtureProfile->Save();
    if (mOldConsoleFixtureProfile->Error())
        ErrorMsg(mOldConsoleFixtureProfile->ErrorMessage());
    ConsolePatchViewRefresh::Send();
}
