#include "presets/commands/CmdAddUserPresetOrder.h"

#include "presets/commands/UserPresetOrderTools.h"
#include "records/activerecord/StoredRowMark.h"
#include "records/presets/CPresetOrder.h"

CmdAddUserPresetOrder::CmdAddUserPresetOrder(std::shared_ptr<CPresetOrder> order)
    : CommandBase(QStringLiteral("Add User Preset Order")), mPresetOrder(std::move(order))
{}

void CmdAddUserPresetOrder::Execute()
{
    if (!mPresetOrder)
        return;
    UserPresetOrderTools::SaveOrder(*this, *mPresetOrder);
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdAddUserPresetOrder"), QString());
}

void CmdAddUserPresetOrder::Unexecute()
{
    if (!mPresetOrder)
        return;
    // An insert the database refused wrote no row: the undo deletes nothing that holds the UUID.
    // The show decides, not the mark the last step left: a step rolled back
    // after it ran leaves the mark as that step set it.
    MatchStoredRow(*mPresetOrder);
    if (!mPresetOrder->IsNew())
        UserPresetOrderTools::DeleteOrder(*this, *mPresetOrder);
    UserPresetOrderTools::RebuildSortPopup(QStringLiteral("CmdAddUserPresetOrder"), UserPresetOrderTools::kCustom);
}
