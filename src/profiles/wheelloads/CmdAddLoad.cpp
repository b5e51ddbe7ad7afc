/*
 * Do saves the record and then passes the load to the gobo copier; undo only deletes the record,
 * and both end by refreshing the view.
 */
#include "profiles/wheelloads/CmdAddLoad.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CWheelLoad.h"

namespace {
void copyIntoCurrentShow(const CWheelLoad& load)
{
    // Looked up on each run, so a redo copies into the show that is current then.
    if (IWheelLoadDocument* doc = IWheelLoadDocument::Current())
        doc->CopyGobosForLoadToShowDB(&load);
}
} // namespace

// An empty copyGobos is replaced here because Execute calls mCopyGobos unchecked.
CmdAddLoad::CmdAddLoad(std::shared_ptr<CWheelLoad> load, Refresh refresh, CopyGobos copyGobos)
    : RecordCommand(QStringLiteral("Add Load"), std::move(refresh),
                    IWheelLoadDocument::WheelLoadViewRefresh(QStringLiteral("Command Display Load List"))),
      mLoad(std::move(load)), mCopyGobos(copyGobos ? std::move(copyGobos) : CopyGobos(copyIntoCurrentShow))
{}

void CmdAddLoad::Execute()
{
    if (!mLoad)
        return;
    RunRecord(*mLoad, Operation::Save);
    mCopyGobos(*mLoad);
    RefreshView();
}

void CmdAddLoad::Unexecute()
{
    if (!mLoad)
        return;
    RunRecord(*mLoad, Operation::Delete);
    RefreshView();
}
