#pragma once

#include "reports/kit/document/BoxItem.h"

namespace RKT_Doriza {

// An ellipse given by the box that bounds it; all drawing is its renderer's
// (IRenderer::Oval). Hit testing uses the whole box.
// Keys: "type" ("oval"), "left", "top", "width", "height", "metadata", "style".
class OvalItem : public BoxItem {
public:
    OvalItem() = default;
    explicit OvalItem(StyleSetPtr style) : BoxItem(std::move(style)) {}
    OvalItem(double left, double top, double width, double height);
    OvalItem(double left, double top, double width, double height, StyleSetPtr style)
        : BoxItem(left, top, width, height, std::move(style))
    {}
    // Copies the numbers and shares the style and metadata; a nil source
    // raises NilObjectException.
    explicit OvalItem(const std::shared_ptr<const OvalItem>& other);

    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;
};

} // namespace RKT_Doriza
