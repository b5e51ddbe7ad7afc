/*
 * Adds two corner sizes to a box item and carries them through copying and property lookup. Render
 * hands the whole item, not its numbers, to the renderer's RoundRect. Keys and LookupProperty have
 * to stay in step, so that a name listed by the one is answered by the other.
 */
#include "reports/kit/document/RoundRectItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"

namespace RKT_Doriza {

// Each item built this way gets a new StyleSet, so styling it leaves items built earlier alone.
RoundRectItem::RoundRectItem(double left, double top, double width, double height, double cornerWidth, double cornerHeight)
    : RoundRectItem(left, top, width, height, cornerWidth, cornerHeight, std::make_shared<StyleSet>())
{}

RoundRectItem::RoundRectItem(double left, double top, double width, double height, double cornerWidth, double cornerHeight,
                             StyleSetPtr style)
    : BoxItem(left, top, width, height, std::move(style)), m_dCornerHeight(cornerHeight), m_dCornerWidth(cornerWidth)
{}

// The base is initialised before the members, so Required has refused a nil source by the time the
// corner sizes are read through other.
RoundRectItem::RoundRectItem(const std::shared_ptr<const RoundRectItem>& other)
    : BoxItem(CopyOf{*Required(other)}, *Required(other)), m_dCornerHeight(other->m_dCornerHeight),
      m_dCornerWidth(other->m_dCornerWidth)
{}

ItemPtr RoundRectItem::Clone() const
{
    return std::make_shared<RoundRectItem>(std::static_pointer_cast<const RoundRectItem>(shared_from_this()));
}

void RoundRectItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->RoundRect(std::static_pointer_cast<RoundRectItem>(shared_from_this()), view);
}

QStringList RoundRectItem::Keys() const
{
    static const QStringList keys = {QStringLiteral("type"),          QStringLiteral("left"),     QStringLiteral("top"),
                                     QStringLiteral("width"),         QStringLiteral("height"),   QStringLiteral("corner-width"),
                                     QStringLiteral("corner-height"), QStringLiteral("metadata"), QStringLiteral("style")};
    return keys;
}

bool RoundRectItem::LookupProperty(const QString& name, Variant& value) const
{
    // Names are tried in order: type, the box numbers, the corners, and LookupShared last, whose
    // answer is returned as it is and so decides for unknown names.
    if (KeyIs(name, QLatin1String("type")))
        value = QStringLiteral("round-rect");
    else if (LookupBox(name, value))
        return true;
    else if (KeyIs(name, QLatin1String("corner-width")))
        value = m_dCornerWidth;
    else if (KeyIs(name, QLatin1String("corner-height")))
        value = m_dCornerHeight;
    else
        return LookupShared(name, value);
    return true;
}

} // namespace RKT_Doriza
