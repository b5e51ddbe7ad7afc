/*
 * Keeps a line as its two end points and derives the box and the moves from them. The end points
 * are never sorted, so Left and Top can differ from the left and top of Bounds when the line runs
 * leftward or upward. Changes that matter are reported through ItemChanged.
 */
#include "reports/kit/document/LineItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"

namespace RKT_Doriza {

LineItem::LineItem(double x1, double y1, double x2, double y2) : LineItem(x1, y1, x2, y2, std::make_shared<StyleSet>()) {}

LineItem::LineItem(double x1, double y1, double x2, double y2, StyleSetPtr style)
    : Item(std::move(style)), m_dX1(x1), m_dX2(x2), m_dY1(y1), m_dY2(y2)
{}

// Required runs in the base initialiser, before the first read of a field through other, so a nil
// source raises there.
LineItem::LineItem(const std::shared_ptr<const LineItem>& other)
    : Item(CopyOf{*Required(other)}), m_dX1(other->m_dX1), m_dX2(other->m_dX2), m_dY1(other->m_dY1), m_dY2(other->m_dY2)
{}

// A line from (10, 20) to (4, 50) gives left 4, top 20, width 6 and height 30; the width and
// height are never negative, whichever way the line runs.
RKT_Doriza::Rect LineItem::Bounds() const
{
    const double left = std::min(m_dX1, m_dX2);
    const double right = std::max(m_dX1, m_dX2);
    const double top = std::min(m_dY1, m_dY2);
    const double bottom = std::max(m_dY1, m_dY2);
    return RKT_Doriza::Rect(left, top, right - left, bottom - top);
}

void LineItem::Left(double value)
{
    if (AlmostEqual(value, m_dX1))
        return;
    // The distance is taken before m_dX1 changes, and both ends move by it: with x1 = 10 and x2 =
    // 4, Left(15) gives 15 and 9. ItemChanged follows once, when both ends are in place.
    const double d = value - m_dX1;
    m_dX1 += d;
    m_dX2 += d;
    ItemChanged(this);
}

void LineItem::Top(double value)
{
    if (AlmostEqual(value, m_dY1))
        return;
    const double d = value - m_dY1;
    m_dY1 += d;
    m_dY2 += d;
    ItemChanged(this);
}

ItemPtr LineItem::Clone() const
{
    return std::make_shared<LineItem>(std::static_pointer_cast<const LineItem>(shared_from_this()));
}

void LineItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->Line(std::static_pointer_cast<LineItem>(shared_from_this()), view);
}

QStringList LineItem::Keys() const
{
    static const QStringList keys
        = {QStringLiteral("type"), QStringLiteral("x1"),       QStringLiteral("y1"),   QStringLiteral("x2"),
           QStringLiteral("y2"),   QStringLiteral("metadata"), QStringLiteral("style")};
    return keys;
}

bool LineItem::LookupProperty(const QString& name, Variant& value) const
{
    if (KeyIs(name, QLatin1String("type")))
        value = QStringLiteral("line");
    else if (KeyIs(name, QLatin1String("x1")))
        value = m_dX1;
    else if (KeyIs(name, QLatin1String("y1")))
        value = m_dY1;
    else if (KeyIs(name, QLatin1String("x2")))
        value = m_dX2;
    else if (KeyIs(name, QLatin1String("y2")))
        value = m_dY2;
    else
        return LookupShared(name, value);
    return true;
}

} // namespace RKT_Doriza
