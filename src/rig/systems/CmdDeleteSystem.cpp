#include "rig/systems/CmdDeleteSystem.h"

#include "records/rig/CSystem.h"
#include "rig/systems/CmdAddSystem.h"

CmdDeleteSystem::CmdDeleteSystem(std::shared_ptr<CSystem> system)
    : CommandBase(QStringLiteral("Delete System")), mSystem(std::move(system))
{}

void CmdDeleteSystem::Execute()
{
    mReadFailed = false;
    if (!mSystem)
        return;
    CmdAddSystem::FindStoredRow(*mSystem);
    // Still without a row (an undo whose insert the show refused): nothing to
    // read or delete, and the record's error state is that insert's.
    if (mSystem->IsNew())
        return;
    // The undo stores the row again as it was read: a NULL stays NULL.
    mSystem->KeepStoredNulls();
    mSystem->Load();
    if (mSystem->Error()) {
        ErrorMsg(mSystem->ErrorMessage());
        mReadFailed = true;
        return;
    }
    mSystem->Delete();
    if (mSystem->Error())
        ErrorMsg(mSystem->ErrorMessage());
}

void CmdDeleteSystem::Unexecute()
{
    // A reload that failed left the dialog's unsaved rename in the record:
    // the row stays as it is.
    if (!mSystem || mReadFailed)
        return;
    if (mSystem->IsNew()) {
        CmdAddSystem::InsertSystem(*this, *mSystem);
        return;
    }
    // Not deleted: the save writes the values just read back over the row, or
    // inserts them again when the row had gone before the delete.
    mSystem->Save();
    if (mSystem->Error())
        ErrorMsg(mSystem->ErrorMessage());
}
