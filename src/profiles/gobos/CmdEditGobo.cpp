#include "profiles/gobos/CmdEditGobo.h"

#include "platform/runtime/OrvException.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CGobo.h"

CmdEditGobo::CmdEditGobo(const std::shared_ptr<CGobo>& gobo, Refresh refresh)
    : RecordCommand(QStringLiteral("Edit Gobo"), std::move(refresh),
                    IWheelLoadDocument::GoboLibraryRefresh(QStringLiteral("Command UpdateLibrayList")))
{
    if (!gobo)
        throw NilObjectException(QStringLiteral("CmdEditGobo.Constructor"));
    mNewGobo = gobo;
    auto old = std::make_unique<CGobo>(gobo->GetUUID(), gobo->Database(), gobo->DatabaseTable());
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    old->KeepStoredNulls();
    old->Load();
    // The error text is kept for the command's life: a failed read of the old
    // state is told after the first run and after every undo and redo.
    if (old->Error())
        ErrorMsg(old->ErrorMessage());
    else if (!old->IsNew())
        mOldGobo = std::move(old);
}

CmdEditGobo::~CmdEditGobo() = default;

void CmdEditGobo::store(CGobo& gobo)
{
    RunRecord(gobo, Operation::Save);
    RefreshView();
}

void CmdEditGobo::Execute() { store(*mNewGobo); }

void CmdEditGobo::Unexecute()
{
    // Without a stored old state, saving one would write a blank gobo over the
    // row or a second row beside it: the undo writes nothing.
    if (!mOldGobo) {
        RefreshView();
        return;
    }
    store(*mOldGobo);
}
