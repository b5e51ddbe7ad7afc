#include "commands/CmdDeleteFixtures.h"

#include "records/rig/CFixture.h"

CmdDeleteFixtures::CmdDeleteFixtures(std::shared_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Delete Fixture")), mFixture(std::move(fixture))
{}

void CmdDeleteFixtures::Execute()
{
    mReadFailed = false;
    if (!mFixture)
        return;
    // The undo stores the row again as it was read: a NULL stays NULL.
    mFixture->KeepStoredNulls();
    mFixture->Load();
    if (mFixture->Error()) {
        ErrorMsg(mFixture->ErrorMessage());
        mReadFailed = true;
        return;
    }
    mFixture->Delete();
    if (mFixture->Error())
        ErrorMsg(mFixture->ErrorMessage());
}

void CmdDeleteFixtures::Unexecute()
{
    if (!mFixture)
        return;
    // A read that failed left the row in place and the object unread: saving
    // it would write values over the row that were never read from it.
    if (mReadFailed)
        return;
    mFixture->Save();
    if (mFixture->Error())
        ErrorMsg(mFixture->ErrorMessage());
}
