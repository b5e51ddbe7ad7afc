#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

class PrintStyle;

// An oval item: the ellipse inscribed in the item's rectangle, outlined in
// LineColor at LineWidth and filled with FillColor. A named style sets the
// three through ApplyStyle; a template's own keys override them on reading,
// so the style leaves only its name.
class PrintOval : public PrintItem {
public:
    PrintOval() = default;
    // The base constructor only.
    explicit PrintOval(IDesignCanvas* canvas) : PrintItem(canvas) {}
    // An oval at the rectangle with no visible fill (white, fully transparent).
    PrintOval(double x, double y, double width, double height, IDesignCanvas* canvas);
    // From a template's item object ("type" "oval"): "Locked", "visible",
    // "uid", the style named by "style", "position", then "LineWidth",
    // "FillColor" and "LineColor" (their defaults when missing).
    explicit PrintOval(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Oval; }

    FwColor LineColor = FwColor(0, 0, 0);
    double LineWidth = 1;
    // The name of the style last applied; emptied when the user changes the
    // line or fill in the property list.
    QString DorizaStyle;

    // Line colour, line width, fill colour and name of the style.
    void ApplyStyle(const PrintStyle& style);
    // Base fields, then DorizaStyle, LineColor and LineWidth; a source of
    // another kind raises IllegalCastException after the base part.
    void Clone(const PrintItem& source) override;
    // The ellipse Width × Height centred on the scaled centre (the size and
    // pen are not scaled), then the base marks; the context's colour, pen and
    // transparency are left as they were.
    void Draw(FwGraphics& g, double scale) override;
    // "type", "Locked", "visible", "uid", "position", "style", "LineWidth",
    // "FillColor", "LineColor", in this order.
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;
};

} // namespace PAF_PrintKit
