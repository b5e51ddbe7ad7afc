#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

namespace PAF_PrintKit {

class PrintStyle;

// A line item from its start point (Left, Top) to its end point (X2, Y2),
// both in the band's frame and never reordered. Width() and Height() are the
// line's extents; the stored Width and Height of the item base (100 × 14 on a
// new line) are left alone and are what the base operations (selection
// tests, nudge limits) see.
class PrintLine : public PrintItem {
public:
    PrintLine() = default;
    // The base constructor only: a line of no length at the band's origin.
    explicit PrintLine(IDesignCanvas* canvas) : PrintItem(canvas) {}
    PrintLine(double x1, double y1, double x2, double y2, IDesignCanvas* canvas);
    // From a template's item object ("type" "line"): "Locked", "visible",
    // "uid", the style named by "style" (else "DefaultStyle", else a new
    // default style), "position" as x1, y1, x2, y2, then "LineWidth" and
    // "LineColor" (their defaults when missing) over the style's.
    explicit PrintLine(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Line; }

    FwColor LineColor = FwColor(0, 0, 0);
    // Pen width and height; not scaled when drawn.
    double LineWidth = 1;
    QString DorizaStyle;
    double X2 = 0;
    double Y2 = 0;

    // |Left - X2| and |Top - Y2|.
    double Width() const;
    double Height() const;

    // Line colour, line width, fill colour and name of the style.
    void ApplyStyle(const PrintStyle& style);
    // Base fields, then DorizaStyle, LineColor, LineWidth, X2, Y2; a source
    // of another kind raises IllegalCastException after the base part.
    void Clone(const PrintItem& source) override;
    // The scaled line in LineColor with the unscaled pen, then the base marks
    // (end handles when selected, locked or not).
    void Draw(FwGraphics& g, double scale) override;
    // A point in band coordinates within 3 units of an end point, or within
    // 2 of the line through them (not cut off at the ends).
    bool InItem(int64_t x, int64_t y) const;
    // Moves both end points; for "Up" the limit is the least y of each.
    void Move(const QString& direction, int64_t step, int64_t limit) override;
    // "LineLeft" (the start point) or "LineRight" (the end point) within 3
    // units, else empty. Raises NilObjectException without a band.
    QString OnItemSizingHandle(int64_t x, int64_t y) const override;
    // "type", "Locked", "visible", "uid", "position", "style", "LineWidth",
    // "LineColor", in this order.
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;
};

} // namespace PAF_PrintKit
