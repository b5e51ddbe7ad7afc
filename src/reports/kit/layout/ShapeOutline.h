#pragma once

#include "common/OrderedJsonObject.h"
#include "platform/graphics/FwColor.h"
#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintStyle.h"

#include <QJsonObject>
#include <QString>

// What the outlined shape items (rectangle and oval) do alike with their
// outline: a line colour and width over the item's fill colour, the name of
// the style that set them, the three keys their template objects end with,
// and the fill-then-outline drawing. A shape is any item with the members
// FillColor, LineColor, LineWidth and DorizaStyle.
namespace PAF_PrintKit::ShapeOutline {

// Line colour, line width and fill colour of the style, and its name.
template <class Shape>
void TakeStyle(Shape& shape, const PrintStyle& style)
{
    shape.LineColor = style.LineColor;
    shape.LineWidth = style.LineWidth;
    shape.FillColor = style.FillColor;
    shape.DorizaStyle = style.Name;
}

// What a copy takes of the outline beyond the base fields (the fill colour is one of those).
template <class Shape>
void Copy(Shape& shape, const Shape& source)
{
    shape.DorizaStyle = source.DorizaStyle;
    shape.LineColor = source.LineColor;
    shape.LineWidth = source.LineWidth;
}

// "LineWidth", "FillColor" and "LineColor", read after the style and the
// position so that they override what the style set; 1, opaque white and
// black when missing.
template <class Shape>
void Read(Shape& shape, const QJsonObject& item)
{
    using namespace PrintItemJSON;
    shape.LineWidth = Number(item, "LineWidth", 1);
    shape.FillColor = Color(item, "FillColor", FwColor(0xFF, 0xFF, 0xFF));
    shape.LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

// "style", "LineWidth", "FillColor" and "LineColor", in this order, after what the object holds.
template <class Shape>
void Write(const Shape& shape, OrderedJsonObject& object)
{
    using PrintItemJSON::ColorText;
    object.insert(QStringLiteral("style"), shape.DorizaStyle);
    object.insert(QStringLiteral("LineWidth"), shape.LineWidth);
    object.insert(QStringLiteral("FillColor"), ColorText(shape.FillColor));
    object.insert(QStringLiteral("LineColor"), ColorText(shape.LineColor));
}

// Fills the shape in `fill`, then outlines it in `line` at pen width
// `width`, both opaque; the context's colour, pen and transparency come back
// as they were. `fillShape` and `outlineShape` draw the shape's figure in
// the context's current colour.
template <class FillShape, class OutlineShape>
void Paint(FwGraphics& g, const FwColor& fill, const FwColor& line, double width, FillShape fillShape, OutlineShape outlineShape)
{
    const QColor color = g.ForeColor();
    const double pen = g.PenSize();
    const double transparency = g.Transparency();
    g.Transparency(0);
    g.ForeColor(fill.ToQColor());
    fillShape();
    g.ForeColor(line.ToQColor());
    g.PenSize(width);
    outlineShape();
    g.ForeColor(color);
    g.PenSize(pen);
    g.Transparency(transparency);
}

} // namespace PAF_PrintKit::ShapeOutline
