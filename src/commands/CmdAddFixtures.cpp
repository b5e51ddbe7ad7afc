#include "commands/CmdAddFixtures.h"

#include "records/rig/CFixture.h"

CmdAddFixtures::CmdAddFixtures(std::shared_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Add Fixture")), mFixture(std::move(fixture))
{}

void CmdAddFixtures::Execute()
{
    ClearErrorState();
    if (!mFixture)
        return;
    const bool wasNew = mFixture->IsNew();
    mFixture->Save();
    if (mFixture->Error()) {
        ErrorMsg(mFixture->ErrorMessage());
        mInserted = false;
        return;
    }
    mInserted = wasNew;
}

void CmdAddFixtures::Unexecute()
{
    ClearErrorState();
    if (!mFixture)
        return;
    // A row this command did not insert (refused, or already stored) is not
    // removed: its UUID may name a row of someone else's.
    if (!mInserted)
        return;
    mFixture->Delete();
    if (mFixture->Error()) {
        ErrorMsg(mFixture->ErrorMessage());
        return;
    }
    mInserted = false;
}
