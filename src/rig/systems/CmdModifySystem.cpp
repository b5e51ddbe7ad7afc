#include "rig/systems/CmdModifySystem.h"

#include "records/rig/CSystem.h"

CmdModifySystem::CmdModifySystem(std::shared_ptr<CSystem> system)
    : CommandBase(QStringLiteral("Modify System")), mSystem(std::move(system))
{}

void CmdModifySystem::Execute()
{
    if (!mSystem)
        return;
    auto old = std::make_shared<CSystem>(*mSystem);
    old->Load();
    // Without the old values an undo could only write guesses over the row.
    mOldSystem = old->Error() ? nullptr : old;
    mSystem->Save();
    if (mSystem->Error())
        ErrorMsg(mSystem->ErrorMessage());
}

void CmdModifySystem::Unexecute()
{
    if (!mSystem)
        return;
    if (!mOldSystem) {
        ErrorMsg(QStringLiteral("Could not read the stored values of System %1, so they cannot be restored.")
                     .arg(mSystem->System_Number));
        return;
    }
    mOldSystem->Save();
    if (mOldSystem->Error())
        ErrorMsg(mOldSystem->ErrorMessage());
}
