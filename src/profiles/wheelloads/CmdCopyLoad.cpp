/*
 * Do and undo run a save and a delete on the same shared record, then refresh the view even when
 * the database reported an error, which RunRecord has by then put into the command's error text.
 */
#include "profiles/wheelloads/CmdCopyLoad.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CWheelLoad.h"

CmdCopyLoad::CmdCopyLoad(std::shared_ptr<CWheelLoad> load, Refresh refresh)
    : RecordCommand(QStringLiteral("Copy Load"), std::move(refresh),
                    IWheelLoadDocument::WheelLoadViewRefresh(QStringLiteral("Command Display Load List"))),
      mLoad(std::move(load))
{}

void CmdCopyLoad::Execute()
{
    if (!mLoad)
        return;
    RunRecord(*mLoad, Operation::Save);
    RefreshView();
}

void CmdCopyLoad::Unexecute()
{
    if (!mLoad)
        return;
    RunRecord(*mLoad, Operation::Delete);
    RefreshView();
}
