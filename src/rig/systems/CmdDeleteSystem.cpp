#include "rig/systems/CmdDeleteSystem.h"

#include "records/rig/CSystem.h"
#include "rig/systems/CmdAddSystem.h"

CmdDeleteSystem::CmdDeleteSystem(std::shared_ptr<CSystem> system)
    : CommandBase(QStringLiteral("Delete System")), mSystem(std::move(system))
{}

void CmdDeleteSystem::Execute()
{
    mDeleted = false;
    if (!mSystem)
        return;
    mSystem->Load();
    if (mSystem->Error()) {
        ErrorMsg(mSystem->ErrorMessage());
        return;
    }
    mSystem->Delete();
    if (mSystem->Error()) {
        ErrorMsg(mSystem->ErrorMessage());
        return;
    }
    mDeleted = true;
}

void CmdDeleteSystem::Unexecute()
{
    if (!mSystem)
        return;
    if (!mDeleted) {
        ErrorMsg(QStringLiteral("System %1 was not deleted, so there is nothing to restore.").arg(mSystem->System_Number));
        return;
    }
    if (CmdAddSystem::InsertSystem(*this, *mSystem))
        mDeleted = false;
}
