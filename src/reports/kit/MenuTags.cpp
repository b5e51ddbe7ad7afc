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

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

bool isFloating(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

// The framework's variant equality: two numbers by value, anything else by
// its text without regard to letter case, so the integer 5 finds 5 and "5".
// A row without a tag matches only a value without one.
bool tagsEqual(const QVariant& tag, const QVariant& value)
{
    if (!tag.isValid() || !value.isValid())
        return tag.isValid() == value.isValid();
    if (isNumber(tag) && isNumber(value)) {
        if (isFloating(tag) || isFloating(value))
            return tag.toDouble() == value.toDouble();
        return tag.toLongLong() == value.toLongLong();
    }
    return tag.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
}

} // namespace

void SelectRowByTag(QComboBox* popup, const QVariant& value)
{
    if (!popup)
        throw NilObjectException(QStringLiteral("SelectRowByTag: no popup"));
    // The row count is read anew at each step: a handler of the selection may
    // change the rows.
    for (int row = 0; row < popup->count(); ++row)
        if (tagsEqual(popup->itemData(row), value)) {
            popup->setCurrentIndex(row);
            return;
        }
    popup->setCurrentIndex(-1);
}
