/*
 * Saves the held gobo on do and deletes it on undo, both through RunRecord.
 */
#include "profiles/gobos/CmdAddGobo.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CGobo.h"

CmdAddGobo::CmdAddGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh)
    : RecordCommand(QStringLiteral("Add Gobo"), std::move(refresh),
                    IWheelLoadDocument::GoboLibraryRefresh(QStringLiteral("Command UpdateLibrayList"))),
      mGobo(gobo)
{}

CmdAddGobo::~CmdAddGobo() = default;

void CmdAddGobo::Execute()
{
    if (!mGobo)
        return;
    // The result is not looked at, so the view is refreshed even after a save that did not
    // succeed.
    RunRecord(*mGobo, Operation::Save);
    RefreshView();
}

void CmdAddGobo::Unexecute()
{
    if (!mGobo)
        return;
    RunRecord(*mGobo, Operation::Delete);
    RefreshView();
}
