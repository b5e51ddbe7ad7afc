#include "commands/CmdDeleteFixtures.h"

#include "records/rig/CFixture.h"

CmdDeleteFixtures::CmdDeleteFixtures(std::shared_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Delete Fixture")), mFixture(std::move(fixture))
{}

void CmdDeleteFixtures::Execute()
{
    ClearErrorState();
    mDeleted = false;
    if (!mFixture)
        return;
    // Marked new first, so that the load shows whether the row is there: a
    // found row clears the mark.
    const int64_t priorRowID = mFixture->GetRowID();
    mFixture->SetRowID(-1);
    mFixture->Load();
    if (mFixture->Error()) {
        mFixture->SetRowID(priorRowID);
        ErrorMsg(mFixture->ErrorMessage());
        return;
    }
    if (mFixture->IsNew())
        return; // no row to delete
    mFixture->Delete();
    if (mFixture->Error()) {
        ErrorMsg(mFixture->ErrorMessage());
        return;
    }
    mDeleted = mFixture->IsNew();
}

void CmdDeleteFixtures::Unexecute()
{
    ClearErrorState();
    if (!mFixture)
        return;
    if (!mDeleted) {
        ErrorMsg(QStringLiteral("Delete Fixture - fixture ") + mFixture->UUID
                 + QStringLiteral(" was not deleted, so there is nothing to restore."));
        return;
    }
    mFixture->Save();
    if (mFixture->Error()) {
        ErrorMsg(mFixture->ErrorMessage());
        return;
    }
    mDeleted = false;
}
