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
    mNewGobo = std::make_unique<CGobo>(*gobo);
    auto old = std::make_unique<CGobo>(gobo->GetUUID(), gobo->Database(), gobo->DatabaseTable());
    if (old->Error())
        mOldStateError = old->ErrorMessage();
    else if (!old->IsNew())
        mOldGobo = std::move(old);
}

CmdEditGobo::~CmdEditGobo() = default;

void CmdEditGobo::store(CGobo& gobo)
{
    RunRecord(gobo, Operation::Save);
    RefreshView();
}

void CmdEditGobo::Execute()
{
    ClearErrorState();
    // Errors are cleared per run, so a failed read of the old state is told at every redo too.
    if (!mOldStateError.isEmpty())
        ErrorMsg(mOldStateError);
    store(*mNewGobo);
}

void CmdEditGobo::Unexecute()
{
    ClearErrorState();
    // Without a stored old state, saving one would write a blank gobo over the
    // row or a second row beside it: the undo writes nothing.
    if (!mOldGobo) {
        RefreshView();
        return;
    }
    store(*mOldGobo);
}
