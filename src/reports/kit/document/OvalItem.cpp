/*
 * Supplies what sets an oval apart from other boxes: its type name and the renderer call that
 * draws it. Numbers, keys and lookups come from BoxItem.
 */
#include "reports/kit/document/OvalItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"

namespace RKT_Doriza {

OvalItem::OvalItem(double left, double top, double width, double height)
    : OvalItem(left, top, width, height, std::make_shared<StyleSet>())
{}

OvalItem::OvalItem(const std::shared_ptr<const OvalItem>& other) : BoxItem(CopyOf{*Required(other)}, *Required(other)) {}

ItemPtr OvalItem::Clone() const
{
    // shared_from_this needs the item to be owned by a shared pointer already, so an oval on the
    // stack cannot be cloned or rendered.
    return std::make_shared<OvalItem>(std::static_pointer_cast<const OvalItem>(shared_from_this()));
}

void OvalItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->Oval(std::static_pointer_cast<OvalItem>(shared_from_this()), view);
}

QStringList OvalItem::Keys() const { return PlainBoxKeys(); }

bool OvalItem::LookupProperty(const QString& name, Variant& value) const
{
    return LookupPlainBox(name, value, QStringLiteral("oval"));
}

} // namespace RKT_Doriza
