/*
 * Scans on after a match, so the last duplicate wins: in rows "A", "b", "B", the text "b" gives 2.
 */
#include "common/controls/PopupItems.h"

#include "platform/runtime/OrvException.h"

#include <QComboBox>

namespace PopupItems {

int GetPopupItem(const QComboBox* popup, const QString& text)
{
    if (!popup)
        throw NilObjectException(QStringLiteral("App.GetPopupItem"));
    int result = -1;
    for (int i = 0; i < popup->count(); ++i)
        if (popup->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            result = i;
    return result;
}

} // namespace PopupItems
