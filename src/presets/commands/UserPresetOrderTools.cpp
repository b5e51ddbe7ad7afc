#include "presets/commands/UserPresetOrderTools.h"

#include "commands/CommandBase.h"
#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/presets/CPresetOrder.h"

namespace UserPresetOrderTools {

void RebuildSortPopup(const QString& who, const QString& sortName)
{
    if (IPresetDocumentationView* view = PresetDocViews::Presets(who))
        view->BuildSortPopupMenu(sortName);
}

bool SaveOrder(CommandBase& command, CPresetOrder& order)
{
    const bool wasNew = order.IsNew();
    order.Save();
    if (order.Error()) {
        command.ErrorMsg(order.ErrorMessage());
        return false;
    }
    return wasNew;
}

bool DeleteOrder(CommandBase& command, CPresetOrder& order)
{
    const bool wasStored = !order.IsNew();
    order.Delete();
    if (order.Error()) {
        command.ErrorMsg(order.ErrorMessage());
        return false;
    }
    return wasStored && order.IsNew();
}

} // namespace UserPresetOrderTools
