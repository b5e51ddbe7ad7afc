/*
 * Implements plain rectangles: storage and copying go to BoxItem, drawing is a call back to the
 * renderer's Rect, and property reads use the inherited plain-box lookup with the type word
 * "rect".
 */
#include "reports/kit/document/RectItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"

namespace RKT_Doriza {

RectItem::RectItem(double left, double top, double width, double height)
    : RectItem(left, top, width, height, std::make_shared<StyleSet>())
{}

RectItem::RectItem(const std::shared_ptr<const RectItem>& other) : BoxItem(CopyOf{*Required(other)}, *Required(other)) {}

ItemPtr RectItem::Clone() const
{
    // shared_from_this needs an item already owned by a shared_ptr; on a stack object it throws
    // std::bad_weak_ptr.
    return std::make_shared<RectItem>(std::static_pointer_cast<const RectItem>(shared_from_this()));
}

void RectItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->Rect(std::static_pointer_cast<RectItem>(shared_from_this()), view);
}

QStringList RectItem::Keys() const { return PlainBoxKeys(); }

bool RectItem::LookupProperty(const QString& name, Variant& value) const
{
    return LookupPlainBox(name, value, QStringLiteral("rect"));
}

} // namespace RKT_Doriza
