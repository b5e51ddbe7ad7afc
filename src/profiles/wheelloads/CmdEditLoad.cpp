#include "profiles/wheelloads/CmdEditLoad.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CWheelLoad.h"

CmdEditLoad::CmdEditLoad(const CWheelLoad& load, Refresh refresh)
    : RecordCommand(QStringLiteral("Edit Load"), std::move(refresh),
                    IWheelLoadDocument::WheelLoadViewRefresh(QStringLiteral("Command Display Wheel List"))),
      mLoad(std::make_unique<CWheelLoad>(load))
{
    auto old = std::make_unique<CWheelLoad>(load.GetUUID(), load.Database(), load.DatabaseTable());
    if (old->Error())
        mOldStateError = old->ErrorMessage();
    else if (old->IsNew())
        mOldStateError = QStringLiteral("Could not find old database entry - DB UUID : ") + load.GetUUID();
    else
        mOldLoad = std::move(old);
}

CmdEditLoad::~CmdEditLoad() = default;

void CmdEditLoad::Execute()
{
    ClearErrorState();
    // Errors are cleared per run, so the missing old state is told at every redo too:
    // a redo must not look as if an undo could follow it.
    if (!mOldStateError.isEmpty())
        ErrorMsg(mOldStateError);
    RunRecord(*mLoad, Operation::Save);
    RefreshView();
}

void CmdEditLoad::Unexecute()
{
    ClearErrorState();
    if (!mOldLoad) {
        // Writing a blank load over the row, or a second row, would lose the user's load.
        ErrorMsg(QStringLiteral("Could not find old database entry - DB UUID : ") + mLoad->GetUUID());
        return;
    }
    RunRecord(*mOldLoad, Operation::Save);
    RefreshView();
}
