#pragma once

#include "reports/kit/document/BoxItem.h"

namespace RKT_Doriza {

// An axis-aligned rectangle; all drawing is its renderer's (IRenderer::Rect).
// Keys: "type" ("rect"), "left", "top", "width", "height", "metadata", "style".
class RectItem : public BoxItem {
public:
    RectItem() = default;
    explicit RectItem(StyleSetPtr style) : BoxItem(std::move(style)) {}
    RectItem(double left, double top, double width, double height);
    RectItem(double left, double top, double width, double height, StyleSetPtr style)
        : BoxItem(left, top, width, height, std::move(style))
    {}
    // Copies the numbers and shares the style and metadata; a nil source
    // raises NilObjectException.
    explicit RectItem(const std::shared_ptr<const RectItem>& other);

    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;
};

} // namespace RKT_Doriza
