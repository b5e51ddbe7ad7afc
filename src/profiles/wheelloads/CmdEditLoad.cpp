#include "profiles/wheelloads/CmdEditLoad.h"

#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CWheelLoad.h"

CmdEditLoad::CmdEditLoad(const CWheelLoad& load, Refresh refresh)
    : RecordCommand(QStringLiteral("Edit Load"), std::move(refresh),
                    IWheelLoadDocument::WheelLoadViewRefresh(QStringLiteral("Command Display Wheel List"))),
      mLoad(std::make_unique<CWheelLoad>(load))
{
    auto old = std::make_unique<CWheelLoad>(load.GetUUID(), load.Database(), load.DatabaseTable());
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    old->KeepStoredNulls();
    old->Load();
    // The error text is kept for the command's life: a failed read of the old
    // state is told after the first run and after every undo and redo.
    if (old->Error())
        ErrorMsg(old->ErrorMessage());
    else if (old->IsNew())
        mOldRowMissing = true;
    else
        mOldLoad = std::move(old);
}

CmdEditLoad::~CmdEditLoad() = default;

void CmdEditLoad::Execute()
{
    RunRecord(*mLoad, Operation::Save);
    RefreshView();
}

void CmdEditLoad::Unexecute()
{
    // Writing a blank load over the row, or a second row, would lose the user's
    // load: without a stored old state the undo writes nothing. A read that failed
    // has told its own error already.
    if (!mOldLoad) {
        if (mOldRowMissing)
            ErrorMsg(QStringLiteral("Could not find old database entry - DB UUID : ") + mLoad->GetUUID());
        return;
    }
    RunRecord(*mOldLoad, Operation::Save);
    RefreshView();
}
