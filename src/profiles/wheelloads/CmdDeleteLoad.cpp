#include "profiles/wheelloads/CmdDeleteLoad.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CWheelLoad.h"

CmdDeleteLoad::CmdDeleteLoad(std::shared_ptr<CWheelLoad> load, Refresh refresh)
    : RecordCommand(QStringLiteral("Delete Load"), std::move(refresh),
                    IWheelLoadDocument::WheelLoadViewRefresh(QStringLiteral("Command Display Load List"))),
      mLoad(std::move(load))
{}

void CmdDeleteLoad::Execute()
{
    if (!mLoad)
        return;
    // Undo inserts what was stored, never what the caller's object happened to
    // hold, a NULL as NULL.
    mLoad->KeepStoredNulls();
    if (!RunRecord(*mLoad, Operation::Load))
        return;
    RunRecord(*mLoad, Operation::Delete);
    RefreshView();
}

void CmdDeleteLoad::Unexecute()
{
    if (!mLoad)
        return;
    RunRecord(*mLoad, Operation::Save);
    RefreshView();
}
