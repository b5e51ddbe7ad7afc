#include "presets/commands/CmdEditUserPresetOrder.h"

#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "records/presets/CPresetOrder.h"

CmdEditUserPresetOrder::CmdEditUserPresetOrder(const std::shared_ptr<CPresetOrder>& order)
    : CommandBase(QStringLiteral("Edit User Preset Order"))
{
    if (!order)
        throw NilObjectException(QStringLiteral("CmdEditUserPresetOrder.Constructor"));
    mNewPresetOrder = std::shared_ptr<CPresetOrder>(static_cast<CPresetOrder*>(order->Clone().release()));
    mOldPresetOrder
        = std::make_shared<CPresetOrder>(mNewPresetOrder->GetUUID(), ShowDBTools::GetShowDB(), CPresetOrder::kTableName);
    // Read again keeping the row's NULLs: the undo gives them back as NULL.
    mOldPresetOrder->KeepStoredNulls();
    mOldPresetOrder->Load();
    if (mOldPresetOrder->Error())
        ErrorMsg(mOldPresetOrder->ErrorMessage());
}

void CmdEditUserPresetOrder::Execute()
{
    mNewPresetOrder->Save();
    if (mNewPresetOrder->Error())
        ErrorMsg(mNewPresetOrder->ErrorMessage());
}

void CmdEditUserPresetOrder::Unexecute()
{
    // Never read: its values are defaults that would blank the stored order,
    // or stand beside it as a second row. The undo writes nothing.
    if (mOldPresetOrder->IsNew())
        return;
    mOldPresetOrder->Save();
    if (mOldPresetOrder->Error())
        ErrorMsg(mOldPresetOrder->ErrorMessage());
}
