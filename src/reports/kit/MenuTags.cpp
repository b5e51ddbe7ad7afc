#include "reports/kit/MenuTags.h"

#include <QComboBox>

void AddMenuWithTag(const MenuItem::Ptr& menu, const QString& text, const QVariant& tag)
{
    if (!menu)
        throw NilObjectException(QStringLiteral("AddMenuWithTag: no menu"));
    MenuItem::Ptr entry = MenuItem::Make(text);
    entry->Tag = tag;
    menu->Append(entry);
}

void AddRowWithTag(QComboBox* popup, const QString& text, const QVariant& tag)
{
    if (!popup)
        throw NilObjectException(QStringLiteral("AddRowWithTag: no popup"));
    popup->addItem(text);
    popup->setItemData(popup->count() - 1, tag);
}

void SelectRowByTag(QComboBox* popup, const QVariant& value)
{
    if (!popup)
        throw NilObjectException(QStringLiteral("SelectRowByTag: no popup"));
    // The row count is read anew at each step: a handler of the selection may
    // change the rows.
    for (int row = 0; row < popup->count(); ++row)
        if (popup->itemData(row) == value) {
            popup->setCurrentIndex(row);
            return;
        }
    popup->setCurrentIndex(-1);
}
