/*
 * Implements the size check and the keyed property lookup that box-shaped items share. A lookup
 * passes from the type to the four box values and then to the shared item properties, and its
 * result tells whether the name was known.
 */
#include "reports/kit/document/BoxItem.h"

#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

BoxItem::BoxItem(double left, double top, double width, double height, StyleSetPtr style) : Item(std::move(style))
{
    // Runs before any box value is stored; a failure here abandons the construction.
    CheckSize(width, height);
    m_dLeft = left;
    m_dTop = top;
    m_dWidth = width;
    m_dHeight = height;
}

void BoxItem::CheckSize(double width, double height)
{
    // Zero is accepted: 0 by 10 passes, -1 by 10 throws.
    if (width < 0 || height < 0)
        throw RuntimeException();
}

bool BoxItem::LookupBox(const QString& name, Variant& value) const
{
    if (KeyIs(name, QLatin1String("left")))
        value = m_dLeft;
    else if (KeyIs(name, QLatin1String("top")))
        value = m_dTop;
    else if (KeyIs(name, QLatin1String("width")))
        value = m_dWidth;
    else if (KeyIs(name, QLatin1String("height")))
        value = m_dHeight;
    else
        return false;
    return true;
}

const QStringList& BoxItem::PlainBoxKeys()
{
    static const QStringList keys
        = {QStringLiteral("type"),   QStringLiteral("left"),     QStringLiteral("top"),  QStringLiteral("width"),
           QStringLiteral("height"), QStringLiteral("metadata"), QStringLiteral("style")};
    return keys;
}

// The names answered here must match PlainBoxKeys.
bool BoxItem::LookupPlainBox(const QString& name, Variant& value, const QString& type) const
{
    if (KeyIs(name, QLatin1String("type")))
        value = type;
    else if (LookupBox(name, value))
        return true;
    else
        return LookupShared(name, value);
    return true;
}

} // namespace RKT_Doriza
