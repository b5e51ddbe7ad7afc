#include "commands/CmdAddFixtures.h"

#include "records/rig/CFixture.h"

CmdAddFixtures::CmdAddFixtures(std::shared_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Add Fixture")), mFixture(std::move(fixture))
{}

void CmdAddFixtures::Execute()
{
    if (!mFixture)
        return;
    mFixture->Save();
    if (mFixture->Error())
        ErrorMsg(mFixture->ErrorMessage());
    mStored = !mFixture->IsNew();
}

void CmdAddFixtures::Unexecute()
{
    // An insert the database refused wrote no row: the UUID may name a row of
    // someone else's, which the undo leaves alone.
    if (!mFixture || !mStored)
        return;
    // The flag stays: an undo that the show rolled back at its commit is
    // done again, and the row it has to delete is then still there.
    mFixture->Delete();
    if (mFixture->Error())
        ErrorMsg(mFixture->ErrorMessage());
}
