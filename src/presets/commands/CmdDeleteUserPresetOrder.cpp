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
