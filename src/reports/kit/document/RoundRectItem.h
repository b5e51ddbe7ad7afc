#pragma once

#include "reports/kit/document/BoxItem.h"

namespace RKT_Doriza {

// A rectangle with rounded corners. The corner sizes are kept as given (no
// clamping, negatives too) and do not enter Bounds; how a corner is drawn
// from them is the renderer's business. Keys: "type" ("round-rect"), "left",
// "top", "width", "height", "corner-width", "corner-height", "metadata", "style".
class RoundRectItem : public BoxItem {
public:
    RoundRectItem() = default;
    explicit RoundRectItem(StyleSetPtr style) : BoxItem(std::move(style)) {}
    RoundRectItem(double left, double top, double width, double height, double cornerWidth, double cornerHeight);
    RoundRectItem(double left, double top, double width, double height, double cornerWidth, double cornerHeight,
                  StyleSetPtr style);
    explicit RoundRectItem(const std::shared_ptr<const RoundRectItem>& other);

    double CornerWidth() const { return m_dCornerWidth; }
    void CornerWidth(double value) { AssignDouble(m_dCornerWidth, value); }
    double CornerHeight() const { return m_dCornerHeight; }
    void CornerHeight(double value) { AssignDouble(m_dCornerHeight, value); }

    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;

private:
    double m_dCornerHeight = 0;
    double m_dCornerWidth = 0;
};

} // namespace RKT_Doriza
