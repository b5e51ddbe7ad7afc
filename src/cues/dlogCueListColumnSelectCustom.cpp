// The chooser's custom column selections: storing one and its menu.

#include "common/preferences/CustomColumnSelectionSlots.h"
#include "cues/CueListColumnKeys.h"
#include "cues/cntCueList.h"
#include "cues/dlogCueListColumnSelect.h"
#include "platform/EventGuard.h"
#include "platform/FwListBox.h"

#include <QMenu>
#include <QToolButton>

namespace {

CustomColumnSelectionSlots CueListSlots() { return CustomColumnSelectionSlots(QStringLiteral("pCueListCol")); }

} // namespace

void dlogCueListColumnSelect::BuildCustomColumnSelectionMenu()
{
    mCustomMenu->RemoveAll();
    for (const QString& name : CueListSlots().names()) {
        MenuItem::Ptr entry = MenuItem::Make(name);
        // A name is shown as typed: "&" is no mnemonic.
        entry->LiteralText = true;
        mCustomMenu->Append(entry);
    }
    QMenu* menu = mBevlCustom->menu();
    menu->clear();
    mCustomMenu->FillMenu(menu, [this](const MenuItem::Ptr& chosen) {
        const QString text = chosen ? chosen->Text : QString();
        EventGuard::Run(QStringLiteral("dlogCueListColumnSelect.bevlCustom_Action"), [&] { bevlCustom_Action(text); });
    });
}

void dlogCueListColumnSelect::AddUserCustomColumnSelection(const QString& name)
{
    // The whole list is walked before any slot is written, so a failure on
    // the way leaves every slot as it was.
    QStringList keys;
    QStringList widths;
    const int64_t n = mListDisplayedColumns->ListCount();
    for (int64_t i = 0; i < n; ++i) {
        const CueListColumnKeys::Key* key = CueListColumnKeys::Find(mListDisplayedColumns->RowTag(i).toString());
        if (!key)
            continue;
        keys.append(QString::fromLatin1(key->text));
        widths.append(
            QString::number(view("AddUserCustomColumnSelection").CueListColumnWidth(QString::fromLatin1(key->property))));
    }
    if (name.isEmpty())
        return;
    CueListSlots().store(name, keys.join(QLatin1Char(',')), widths.join(QLatin1Char(',')));
    BuildCustomColumnSelectionMenu();
}
