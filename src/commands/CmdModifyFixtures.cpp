#include "commands/CmdModifyFixtures.h"

#include "records/rig/CFixture.h"

CmdModifyFixtures::CmdModifyFixtures(std::shared_ptr<CFixture> fixture)
    : CommandBase(QStringLiteral("Modify Fixture")), mFixture(std::move(fixture))
{}

void CmdModifyFixtures::Execute()
{
    if (!mFixture)
        return;
    if (!mOldFixture || !mUndoRefused) {
        std::unique_ptr<KE_ActiveRecord_Base> clone = mFixture->Clone();
        mOldFixture.reset(static_cast<CFixture*>(clone.release()));
        // The undo gives back what was stored: a NULL stays NULL, not the 0 or
        // empty text it reads as.
        mOldFixture->KeepStoredNulls();
        // The read is not checked: without a stored row the clone keeps the new
        // values, and an undo writes those again.
        mOldFixture->Load();
    }
    mFixture->Save();
    if (mFixture->Error())
        ErrorMsg(mFixture->ErrorMessage());
}

void CmdModifyFixtures::Unexecute()
{
    if (!mOldFixture)
        return;
    mOldFixture->Save();
    mUndoRefused = mOldFixture->Error();
    if (mOldFixture->Error())
        ErrorMsg(mOldFixture->ErrorMessage());
}
