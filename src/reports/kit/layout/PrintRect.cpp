/*
 * Implements a rectangle item whose corners are square or rounded by its own two corner sizes.
 * Those sizes are handled here, while ShapeOutline takes care of the line, fill and style name
 * they share the item with. The template constructor applies a style and then reads the object's
 * own keys over it, corners included. Draw picks the square or rounded calls once and passes them
 * to ShapeOutline as a fill step and an outline step.
 */
#include "reports/kit/layout/PrintRect.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/layout/ShapeOutline.h"

#include <QJsonArray>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintRect::PrintRect(double x, double y, double width, double height, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Left = x;
    Top = y;
    Width = width;
    Height = height;
    LineColor = FwColor(0, 0, 0);
    // Opaque white, so a new rectangle hides what was drawn beneath it.
    FillColor = FwColor(0xFF, 0xFF, 0xFF);
}

PrintRect::PrintRect(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    UID(Text(item, "uid"));
    // Has to come before the corner sizes and ShapeOutline::Read: ApplyStyle sets the same fields,
    // and run later it would wipe out the template's own values.
    ApplyStyle(*ItemStyleOrDefault(Text(item, "style", QStringLiteral("DefaultStyle"))));
    ReadFrame(*this, item);
    CornerWidth = Number(item, "cornerwidth");
    CornerHeight = Number(item, "cornerheight");
    ShapeOutline::Read(*this, item);
}

void PrintRect::ApplyStyle(const PrintStyle& style)
{
    CornerWidth = style.CornerWidth;
    CornerHeight = style.CornerHeight;
    ShapeOutline::TakeStyle(*this, style);
}

void PrintRect::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    // The cast below relies on this test. The base part has been copied by then, so a refused
    // source still leaves this item changed.
    if (source.kind() != ItemKind::Rect)
        refuseSource("PAF_PrintKit.PrintRect");
    const auto& s = static_cast<const PrintRect&>(source);
    ShapeOutline::Copy(*this, s);
    CornerWidth = s.CornerWidth;
    CornerHeight = s.CornerHeight;
}

void PrintRect::Draw(FwGraphics& g, double scale)
{
    // Position and size are both scaled: Left 10 and Width 20 at scale 2 give a start of 20 and a
    // width of 40. The corner sizes and the pen go through unscaled.
    const double x = Left * scale, y = Top * scale, w = Width * scale, h = Height * scale;
    // Square only when both sizes are exactly 0; one size above 0 is enough for the rounded calls.
    // Fill and outline share this flag, so their shapes agree.
    const bool square = CornerWidth == 0 && CornerHeight == 0;
    ShapeOutline::Paint(
        g, FillColor, LineColor, LineWidth,
        [&] {
            if (square)
                g.FillRect(x, y, w, h);
            else
                g.FillRoundRect(x, y, w, h, CornerWidth, CornerHeight);
        },
        [&] {
            if (square)
                g.DrawRect(x, y, w, h);
            else
                g.DrawRoundRect(x, y, w, h, CornerWidth, CornerHeight);
        });
    PrintItem::Draw(g, scale);
}

OrderedJsonObject PrintRect::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("rect"));
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("uid"), UID());
    o.insert(QStringLiteral("cornerwidth"), CornerWidth);
    o.insert(QStringLiteral("cornerheight"), CornerHeight);
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, Width, Height});
    ShapeOutline::Write(*this, o);
    return o;
}

const PropertyTable& PrintRect::Properties() const
{
    using namespace ItemProperties;
    // Built on the first call and shared by all rectangles, with the base entries ahead of these.
    static const PropertyTable table
        = Extend(BaseProperties(), {Member("CornerHeight", &PrintRect::CornerHeight),
                                    Member("CornerWidth", &PrintRect::CornerWidth), Member("LineColor", &PrintRect::LineColor),
                                    Member("LineWidth", &PrintRect::LineWidth), Member("DorizaStyle", &PrintRect::DorizaStyle)});
    return table;
}

} // namespace PAF_PrintKit
