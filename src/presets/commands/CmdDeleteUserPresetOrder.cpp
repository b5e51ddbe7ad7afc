#include "presets/commands/CmdDeleteUserPresetOrder.h"

#include "presets/commands/UserPresetOrderTools.h"
#include "records/presets/CPresetOrder.h"

CmdDeleteUserPresetOrder::CmdDeleteUserPresetOrder(std::shared_ptr<CPresetOrder> order)
    : CommandBase(QStringLiteral("Delete User Preset Order")), mPresetOrder(std::move(order))
{}

void CmdDeleteUserPresetOrder::Execute()
{
    ClearErrorState();
    if (!mPresetOrder)
        return;
    mDeleted = UserPresetOrderTools::DeleteOrder(*this, *mPresetOrder);
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdDeleteUserPresetOrder"), UserPresetOrderTools::kCustom);
}

void CmdDeleteUserPresetOrder::Unexecute()
{
    ClearErrorState();
    if (!mPresetOrder)
        return;
    if (mDeleted) {
        UserPresetOrderTools::SaveOrder(*this, *mPresetOrder);
        mDeleted = mPresetOrder->IsNew();
    } else {
        ErrorMsg(QStringLiteral("Delete User Preset Order - the order ") + mPresetOrder->Name
                 + QStringLiteral(" was not deleted, so it is not restored."));
    }
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdDeleteUserPresetOrder"), QString());
}
