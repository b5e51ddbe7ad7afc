// The chooser's custom column selections: storing one and its menu.

#include "common/preferences/CustomColumnSelectionMenu.h"
#include "common/preferences/CustomColumnSelectionSlots.h"
#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"

#include <QToolButton>

namespace {

CustomColumnSelectionSlots CueListSlots() { return CustomColumnSelectionSlots(QStringLiteral("pCueListCol")); }

} // namespace

void dlogCueListColumnSelect::BuildCustomColumnSelectionMenu()
{
    CustomColumnSelectionMenu::Fill(CueListSlots(), *mCustomMenu, mBevlCustom->menu(), [this](const QString& text) {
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
