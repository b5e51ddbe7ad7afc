#include "presets/commands/CmdAddUserPresetOrder.h"

#include "presets/commands/UserPresetOrderTools.h"
#include "records/presets/CPresetOrder.h"

CmdAddUserPresetOrder::CmdAddUserPresetOrder(std::shared_ptr<CPresetOrder> order)
    : CommandBase(QStringLiteral("Add User Preset Order")), mPresetOrder(std::move(order))
{}

void CmdAddUserPresetOrder::Execute()
{
    if (!mPresetOrder)
        return;
    UserPresetOrderTools::SaveOrder(*this, *mPresetOrder);
    mStored = !mPresetOrder->IsNew();
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdAddUserPresetOrder"), QString());
}

void CmdAddUserPresetOrder::Unexecute()
{
    if (!mPresetOrder)
        return;
    // An insert the database refused wrote no row: the undo deletes nothing that holds the UUID.
    if (mStored) {
        UserPresetOrderTools::DeleteOrder(*this, *mPresetOrder);
        mStored = !mPresetOrder->IsNew();
    }
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdAddUserPresetOrder"), UserPresetOrderTools::kCustom);
}
