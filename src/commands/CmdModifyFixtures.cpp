#include "commands/CmdModifyFixtures.h"

#include "records/rig/CFixture.h"

CmdModifyFixtures::CmdModifyFixtures(std::shared_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Modify Fixture")), mFixture(std::move(fixture))
{}

void CmdModifyFixtures::Execute()
{
    ClearErrorState();
    if (!mFixture)
        return;
    std::unique_ptr<KE_ActiveRecord_Base> clone = mFixture->Clone();
    mOldFixture.reset(static_cast<CFixture*>(clone.release()));
    // Marked new first, so that the load shows whether the row is there.
    mOldFixture->SetRowID(-1);
    mOldFixture->Load();
    mOldRead = !mOldFixture->Error() && !mOldFixture->IsNew();
    if (mOldFixture->Error())
        ErrorMsg(mOldFixture->ErrorMessage());
    mFixture->Save();
    if (mFixture->Error())
        ErrorMsg(mFixture->ErrorMessage());
}

void CmdModifyFixtures::Unexecute()
{
    ClearErrorState();
    if (!mOldFixture)
        return;
    if (!mOldRead) {
        ErrorMsg(QStringLiteral("Modify Fixture - the stored values of fixture ") + mOldFixture->GetUUID()
                 + QStringLiteral(" could not be read, so the change is not undone."));
        return;
    }
    mOldFixture->Save();
    if (mOldFixture->Error())
        ErrorMsg(mOldFixture->ErrorMessage());
}
