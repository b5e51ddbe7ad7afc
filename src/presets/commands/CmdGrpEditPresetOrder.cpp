/*
 * Runs a renumbering as one step, then sets the sort popup and the filter to match the direction
 * taken. step compares the thread's write tally from before and after the children to decide which
 * sort and filter refresh receives.
 */
#include "presets/commands/CmdGrpEditPresetOrder.h"

#include "commands/IPresetDocumentationView.h"
#include "db/SQLiteDatabase.h"
#include "presets/commands/PresetDocViews.h"

CmdGrpEditPresetOrder::CmdGrpEditPresetOrder(const QString& actionText) : CommandGroupBase(actionText) {}

void CmdGrpEditPresetOrder::refresh(const QString& sort, const QString& filterType, const QString& filter, int64_t match)
{
    const QString who = QStringLiteral("CmdGrpEditPresetOrder");
    // An undo with an empty previous sort and filter type skips the popup and the filter and goes
    // straight to UpdatePresetList.
    if (!sort.isEmpty())
        if (IPresetDocumentationView* view = PresetDocViews::Presets(who))
            view->BuildSortPopupMenu(sort);
    if (IPresetDocumentationView* view = PresetDocViews::Presets(who)) {
        // The filter type alone decides; filter text and match value are passed on only when it is
        // named.
        if (!filterType.isEmpty())
            view->SetPresetFilter(filterType, filter, match);
        else
            view->UpdatePresetList();
    }
}

void CmdGrpEditPresetOrder::step(bool forward)
{
    // Taken before the children run, because the check afterwards looks only at writes made since
    // this point.
    const SQLiteDatabase::WriteTally before = SQLiteDatabase::ThreadWriteTally();
    RunChildrenThen(forward, [&] {
        // Numbers the show refused every one of leave the order as it was: the
        // popup and the filter stay with the sort the list still follows.
        if (SQLiteDatabase::ThreadWriteTally().RefusedWholeSince(before))
            refresh({}, {}, {}, 0);
        else if (forward)
            refresh(mCurrentSort, mCurrentFilterType, mCurrentFilter, mCurrentFilterMatch);
        else
            refresh(mPreviousSort, mPreviousFilterType, mPreviousFilter, mPreviousFilterMatch);
    });
}

void CmdGrpEditPresetOrder::Execute() { step(true); }

void CmdGrpEditPresetOrder::Unexecute() { step(false); }
