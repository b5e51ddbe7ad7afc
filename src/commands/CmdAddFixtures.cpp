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
    if (!mInserted) {
        ErrorMsg(QStringLiteral("Add Fixture - fixture ") + mFixture->UUID
                 + QStringLiteral(" was not added, so it is not removed."));
        return;
    }
    mFixture->Delete();
    if (mFixture->Error()) {
        ErrorMsg(mFixture->ErrorMessage());
        return;
    }
    mInserted = false;
}
