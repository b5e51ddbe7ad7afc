#include "presets/commands/CmdGrpEditPresetOrder.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"

CmdGrpEditPresetOrder::CmdGrpEditPresetOrder(const QString& actionText) : CommandGroupBase(actionText) {}

void CmdGrpEditPresetOrder::refresh(const QString& sort, const QString& filterType, const QString& filter, int64_t match)
{
    const QString who = QStringLiteral("CmdGrpEditPresetOrder");
    if (!sort.isEmpty())
        if (IPresetDocumentationView* view = PresetDocViews::Presets(who))
            view->BuildSortPopupMenu(sort);
    if (IPresetDocumentationView* view = PresetDocViews::Presets(who)) {
        if (!filterType.isEmpty())
            view->SetPresetFilter(filterType, filter, match);
        else
            view->UpdatePresetList();
    }
}

void CmdGrpEditPresetOrder::Execute()
{
    RunChildrenThen(true, [this] { refresh(mCurrentSort, mCurrentFilterType, mCurrentFilter, mCurrentFilterMatch); });
}

void CmdGrpEditPresetOrder::Unexecute()
{
    RunChildrenThen(false, [this] { refresh(mPreviousSort, mPreviousFilterType, mPreviousFilter, mPreviousFilterMatch); });
}
