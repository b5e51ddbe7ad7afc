#include "presets/commands/UserPresetOrderTools.h"

#include "commands/CommandBase.h"
#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"
#include "records/activerecord/StoredRowMark.h"
#include "records/presets/CPresetOrder.h"

namespace UserPresetOrderTools {

void RebuildSortPopup(const QString& who, const QString& sortName)
{
    if (IPresetDocumentationView* view = PresetDocViews::Presets(who))
        view->BuildSortPopupMenu(sortName);
}

void SaveOrder(CommandBase& command, CPresetOrder& order)
{
    // A step rolled back after its delete leaves the order marked new while
    // the show holds its row again: saving it as new would store it twice.
    MatchStoredRow(order);
    order.Save();
    if (order.Error())
        command.ErrorMsg(order.ErrorMessage());
}

void DeleteOrder(CommandBase& command, CPresetOrder& order)
{
    order.Delete();
    if (order.Error())
        command.ErrorMsg(order.ErrorMessage());
}

} // namespace UserPresetOrderTools
