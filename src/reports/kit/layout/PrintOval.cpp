/*
 * Implements an oval item on top of the base item's frame, with ShapeOutline doing the work on
 * line, fill and style name: taking a style, reading, copying, painting and writing. The template
 * constructor applies the style first and then reads the object's own keys over it. SerializeJSON
 * writes the frame in the order Left, Top, Width, Height.
 */
#include "reports/kit/layout/PrintOval.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/layout/ShapeOutline.h"

#include <QJsonArray>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintOval::PrintOval(double x, double y, double width, double height, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Left = x;
    Top = y;
    Width = width;
    Height = height;
    // The value is the fully transparent white, so a new oval shows only its outline.
    FillColor = FwColor::FromInteger(0xFFFFFFFFu);
}

PrintOval::PrintOval(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    UID(Text(item, "uid"));
    // Must precede ShapeOutline::Read, whose values are to win over those of the style.
    ApplyStyle(*ItemStyleOrDefault(Text(item, "style", QStringLiteral("DefaultStyle"))));
    ReadFrame(*this, item);
    ShapeOutline::Read(*this, item);
}

void PrintOval::ApplyStyle(const PrintStyle& style) { ShapeOutline::TakeStyle(*this, style); }

void PrintOval::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    // Guards the cast below; by now the base fields have already been taken from the source.
    if (source.kind() != ItemKind::Oval)
        refuseSource("PAF_PrintKit.PrintOval");
    ShapeOutline::Copy(*this, static_cast<const PrintOval&>(source));
}

void PrintOval::Draw(FwGraphics& g, double scale)
{
    // Only the centre is scaled. With Left 10, Width 20 and scale 2 the centre moves from 20 to
    // 40, so the oval starts at 30 and ends at 50, still 20 wide.
    const double x = (Left + Width / 2) * scale - Width / 2;
    const double y = (Top + Height / 2) * scale - Height / 2;
    ShapeOutline::Paint(
        g, FillColor, LineColor, LineWidth, [&] { g.FillOval(x, y, Width, Height); }, [&] { g.DrawOval(x, y, Width, Height); });
    PrintItem::Draw(g, scale);
}

OrderedJsonObject PrintOval::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("oval"));
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("uid"), UID());
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, Width, Height});
    ShapeOutline::Write(*this, o);
    return o;
}

const PropertyTable& PrintOval::Properties() const
{
    using namespace ItemProperties;
    // One table for all ovals, built on the first call; the base entries come first, then these
    // three.
    static const PropertyTable table
        = Extend(BaseProperties(), {Member("LineColor", &PrintOval::LineColor), Member("LineWidth", &PrintOval::LineWidth),
                                    Member("DorizaStyle", &PrintOval::DorizaStyle)});
    return table;
}

} // namespace PAF_PrintKit
