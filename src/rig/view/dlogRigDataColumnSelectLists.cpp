// The rig data column chooser's list editing and its custom column selections.

#include "common/preferences/CustomColumnSelectionMenu.h"
#include "common/preferences/CustomColumnSelectionSlots.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/Prompts.h"
#include "rig/view/RigDataColumn.h"
#include "rig/view/cntRigData.h"
#include "rig/view/dlogMainNameCustomColumnSelection.h"
#include "rig/view/dlogMainRemoveCustomColumnSelection.h"
#include "rig/view/dlogRigDataColumnSelect.h"

#include <QToolButton>

#include <set>

namespace {

using Order = RigDataColumn::ChooserOrder;

// The key must stay the same as the one the removal dialog uses, or the two would work on
// different sets of slots.
CustomColumnSelectionSlots RigSlots() { return CustomColumnSelectionSlots(QStringLiteral("pMainWinCol")); }

// Tests the column's key and not its title; bevlRemove_Action and RemoveAll use it to keep this
// column displayed.
bool IsChannel(const RigDataColumn& c) { return c.key == QLatin1String("Channel"); }

} // namespace

// ---- Buttons ----

void dlogRigDataColumnSelect::bevlAdd_Action()
{
    FwListBox* from = mListAvailableColumns;
    // Yields -1 for an empty list without asking for its index, so one test below covers both an
    // empty list and a missing selection.
    const int64_t row = from->ListCount() > 0 ? from->ListIndex() : -1;
    if (row < 0)
        return;
    // The title is copied across before its row goes; in the reverse order the index would point
    // at a different row.
    mListDisplayedColumns->AddRow({from->Cell(row, 0)});
    from->RemoveRow(row);
}

void dlogRigDataColumnSelect::bevlAddAll_Action() { AddAll(); }

void dlogRigDataColumnSelect::bevlRemove_Action()
{
    FwListBox* from = mListDisplayedColumns;
    const int64_t row = from->ListCount() > 0 ? from->ListIndex() : -1;
    if (row < 0)
        return;
    const QString title = from->Cell(row, 0);
    const RigDataColumn* c = RigDataColumn::FindByTitle(title);
    // A row whose title matches no column gives null here and is moved like any other row.
    if (c && IsChannel(*c)) {
        Prompts::instance().MsgBox(QStringLiteral("It is not possible to remove this column."));
        return;
    }
    mListAvailableColumns->AddRow({title});
    from->RemoveRow(row);
}

// Passing false keeps Channel displayed, in line with the refusal in bevlRemove_Action.
void dlogRigDataColumnSelect::bevlRemoveAll_Action() { RemoveAll(false); }

void dlogRigDataColumnSelect::bevlAddCustom_Action()
{
    // Slot number 0 stands for "none", here as well as in findByName. Checking before the dialog
    // opens spares the user from typing a name that has no slot to go to.
    if (RigSlots().firstFree() == 0) {
        Prompts::instance().MsgBox(QStringLiteral("No more custom column selections available."));
        return;
    }
    // The naming dialog shows itself and calls back when the user confirms.
    dlogMainNameCustomColumnSelection::ImplicitInstance(this)->show();
}

void dlogRigDataColumnSelect::bevlRemoveCustom_Action()
{
    dlogMainRemoveCustomColumnSelection::ImplicitInstance(this)->DisplayDialog();
    // The removal dialog rebuilds the menu only for selected rows and through its own chooser
    // pointer; this rebuild happens however the dialog was closed.
    BuildCustomColumnSelectionMenu();
}

void dlogRigDataColumnSelect::bevlCustom_Action(const QString& chosenText)
{
    // The lists are left as they are when the text is empty or when no slot has the chosen name.
    if (chosenText.isEmpty())
        return;
    const CustomColumnSelectionSlots slots = RigSlots();
    // The widths are stored with the selection but not applied when it is chosen.
    if (const int slot = slots.findByName(chosenText))
        SetListsFromString(slots.list(slot));
}

// ---- List operations ----

void dlogRigDataColumnSelect::RemoveAll(bool emptyDisplayed)
{
    // Both lists are emptied before either is filled, and each column is then added to one list
    // only, which keeps a title from standing in both.
    mListDisplayedColumns->RemoveAllRows();
    mListAvailableColumns->RemoveAllRows();
    if (emptyDisplayed) {
        for (const RigDataColumn* c : RigDataColumn::InChooserOrder(Order::Blank))
            AddTitleRow(mListAvailableColumns, *c);
        return;
    }
    for (const RigDataColumn* c : RigDataColumn::InChooserOrder(Order::Table))
        AddTitleRow(IsChannel(*c) ? mListDisplayedColumns : mListAvailableColumns, *c);
}

void dlogRigDataColumnSelect::AddAll()
{
    // Clearing the available list is enough to keep the lists disjoint, since every column then
    // goes to the displayed one.
    mListAvailableColumns->RemoveAllRows();
    mListDisplayedColumns->RemoveAllRows();
    for (const RigDataColumn* c : RigDataColumn::InChooserOrder(Order::Table))
        AddTitleRow(mListDisplayedColumns, *c);
}

void dlogRigDataColumnSelect::SetListsFromString(const QString& columns)
{
    // Starting with every column available means that each accepted field is a move from one list
    // to the other. An empty string stops here, with nothing displayed.
    RemoveAll(true);
    if (columns.isEmpty())
        return;
    // A title named twice shows once, so it never stands in both lists or
    // twice in the displayed one.
    std::set<const RigDataColumn*> shown;
    for (const QString& field : columns.split(QLatin1Char(','))) {
        const RigDataColumn* c = RigDataColumn::FindByTitle(field);
        // Unknown fields are skipped, and insert reports false for a column seen before.
        // "Channel,Label,Channel" therefore gives two displayed rows, Channel and Label.
        if (!c || !shown.insert(c).second)
            continue;
        AddTitleRow(mListDisplayedColumns, *c);
        RemoveFromAvailableList(field);
    }
}

void dlogRigDataColumnSelect::RemoveFromAvailableList(const QString& title)
{
    FwListBox* list = mListAvailableColumns;
    const int64_t n = list->ListCount();
    for (int64_t i = 0; i < n; ++i)
        if (list->Cell(i, 0).compare(title, Qt::CaseInsensitive) == 0) {
            // Returning right after the removal matters: the count was taken before the loop and
            // would be one too high for further rows.
            list->RemoveRow(i);
            return;
        }
}

// ---- Custom column selections ----

void dlogRigDataColumnSelect::BuildCustomColumnSelectionMenu()
{
    // The callback runs a menu choice inside the event guard, and it captures this dialog, so the
    // menu entries must not be used after the dialog is gone.
    CustomColumnSelectionMenu::Fill(RigSlots(), *mCustomMenu, mBevlCustom->menu(), [this](const QString& text) {
        EventGuard::Run(QStringLiteral("dlogRigDataColumnSelect.bevlCustom_Action"), [&] { bevlCustom_Action(text); });
    });
}

void dlogRigDataColumnSelect::AddUserCustomColumnSelection(const QString& name)
{
    // The whole list is walked before any slot is written, so a failure on
    // the way leaves every slot as it was.
    QStringList titles;
    QStringList widths;
    const int64_t n = mListDisplayedColumns->ListCount();
    for (int64_t i = 0; i < n; ++i) {
        const RigDataColumn* c = RigDataColumn::FindByTitle(mListDisplayedColumns->Cell(i, 0));
        // An unrecognised row adds to neither list, so the title and the width at the same place
        // always belong to one column. Titles "Channel,Label" with widths "80,120" mean 80 for
        // Channel and 120 for Label.
        if (!c)
            continue;
        titles.append(c->ChooserTitle());
        widths.append(QString::number(view("AddUserCustomColumnSelection").MainColumnWidth(c->key)));
    }
    if (name.isEmpty())
        return;
    // The slots are written first because the menu is rebuilt by reading them back.
    RigSlots().store(name, titles.join(QLatin1Char(',')), widths.join(QLatin1Char(',')));
    BuildCustomColumnSelectionMenu();
}
