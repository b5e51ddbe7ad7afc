/*
 * Deletes a stored preset order and puts it back on undo through the same shared record, so what
 * Execute loads is what Unexecute saves. With a null order neither step touches the show or the
 * popup.
 */
#include "presets/commands/CmdDeleteUserPresetOrder.h"

#include "presets/commands/UserPresetOrderTools.h"
#include "records/presets/CPresetOrder.h"

CmdDeleteUserPresetOrder::CmdDeleteUserPresetOrder(std::shared_ptr<CPresetOrder> order)
    : CommandBase(QStringLiteral("Delete User Preset Order")), mPresetOrder(std::move(order))
{}

void CmdDeleteUserPresetOrder::Execute()
{
    if (!mPresetOrder)
        return;
    // Read again keeping the row's NULLs: the undo stores them back as NULL.
    mPresetOrder->KeepStoredNulls();
    // Must come before the delete: afterwards there is no row left to read.
    mPresetOrder->Load();
    UserPresetOrderTools::DeleteOrder(*this, *mPresetOrder);
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdDeleteUserPresetOrder"), UserPresetOrderTools::kCustom);
}

void CmdDeleteUserPresetOrder::Unexecute()
{
    if (!mPresetOrder)
        return;
    UserPresetOrderTools::SaveOrder(*this, *mPresetOrder);
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdDeleteUserPresetOrder"), QString());
}
