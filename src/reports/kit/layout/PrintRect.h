#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

class PrintStyle;

// A rectangle item, with rounded corners when a corner size is above 0. What
// is drawn and printed always comes from its own five values (fill, line
// colour and width, corner sizes); a named style sets all five at once and
// the item remembers the style's name in DorizaStyle, a label only.
class PrintRect : public PrintItem {
public:
    PrintRect() = default;
    // The base constructor only.
    explicit PrintRect(IDesignCanvas* canvas) : PrintItem(canvas) {}
    // A rectangle at that frame: black outline, opaque white fill.
    PrintRect(double x, double y, double width, double height, IDesignCanvas* canvas);
    // From a template's item object ("type" "rect"): "Locked", "visible",
    // "uid", the style named by "style", "position", then "cornerwidth",
    // "cornerheight", "LineWidth", "FillColor" and "LineColor" (their
    // defaults when missing), which override what the style set.
    explicit PrintRect(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Rect; }

    double CornerHeight = 0;
    double CornerWidth = 0;
    FwColor LineColor = FwColor(0, 0, 0);
    double LineWidth = 1;
    // The name of the style last applied; empty when none.
    QString DorizaStyle;

    // Corner sizes, line colour and width, fill colour and name of the style
    // (its Type is not looked at).
    void ApplyStyle(const PrintStyle& style);
    // Base fields, then DorizaStyle, the corner sizes, LineColor, LineWidth; a
    // source of another kind raises IllegalCastException after the base part.
    void Clone(const PrintItem& source) override;
    // The (rounded) rectangle over the scaled frame, corners and pen unscaled
    // (a corner size is the rounding's diameter), fill and outline opaque,
    // then the base marks (a rectangle gets handles only, never a frame); the
    // context's colour, pen and transparency are left as they were.
    void Draw(FwGraphics& g, double scale) override;
    // "type", "Locked", "visible", "uid", "cornerwidth", "cornerheight",
    // "position", "style", "LineWidth", "FillColor", "LineColor", in this order.
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;
};

} // namespace PAF_PrintKit
