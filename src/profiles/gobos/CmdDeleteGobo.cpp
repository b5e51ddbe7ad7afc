/*
 * Loads the stored row into the held record before deleting it, so that undo can save that same
 * record back.
 */
#include "profiles/gobos/CmdDeleteGobo.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CGobo.h"

CmdDeleteGobo::CmdDeleteGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh)
    : RecordCommand(QStringLiteral("Delete Gobo"), std::move(refresh),
                    IWheelLoadDocument::GoboLibraryRefresh(QStringLiteral("Command UpdateLibrayList"))),
      mGobo(gobo), mRead(gobo && !gobo->IsNew())
{}

CmdDeleteGobo::~CmdDeleteGobo() = default;

void CmdDeleteGobo::Execute()
{
    if (!mGobo)
        return;
    // Undo inserts what was stored, never what the caller's object happened to
    // hold, a NULL as NULL.
    mGobo->KeepStoredNulls();
    if (!RunRecord(*mGobo, Operation::Load))
        return;
    // Once true it stays true: a redo that finds no row does not take away what an earlier read
    // gave.
    mRead = mRead || !mGobo->IsNew();
    RunRecord(*mGobo, Operation::Delete);
    RefreshView();
}

void CmdDeleteGobo::Unexecute()
{
    if (!mGobo)
        return;
    // Nothing was read, so only the view is refreshed.
    if (!mRead) {
        RefreshView();
        return;
    }
    RunRecord(*mGobo, Operation::Save);
    RefreshView();
}
