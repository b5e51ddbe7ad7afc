#include "presets/commands/CmdAddUserPresetOrder.h"

#include "presets/commands/UserPresetOrderTools.h"
#include "records/presets/CPresetOrder.h"

CmdAddUserPresetOrder::CmdAddUserPresetOrder(std::shared_ptr<CPresetOrder> order)
    : CommandBase(QStringLiteral("Add User Preset Order")), mPresetOrder(std::move(order))
{}

void CmdAddUserPresetOrder::Execute()
{
    ClearErrorState();
    if (!mPresetOrder)
        return;
    mInserted = UserPresetOrderTools::SaveOrder(*this, *mPresetOrder);
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdAddUserPresetOrder"), QString());
}

void CmdAddUserPresetOrder::Unexecute()
{
    ClearErrorState();
    if (!mPresetOrder)
        return;
    if (mInserted)
        mInserted = !UserPresetOrderTools::DeleteOrder(*this, *mPresetOrder);
    else
        ErrorMsg(QStringLiteral("Add User Preset Order - the order ") + mPresetOrder->Name
                 + QStringLiteral(" was not added, so it is not removed."));
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdAddUserPresetOrder"), UserPresetOrderTools::kCustom);
}
