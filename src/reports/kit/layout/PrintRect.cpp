#include "reports/kit/layout/PrintRect.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"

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
    FillColor = FwColor(0xFF, 0xFF, 0xFF);
}

PrintRect::PrintRect(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    UID(Text(item, "uid"));
    ApplyStyle(*ItemStyleOrDefault(Text(item, "style", QStringLiteral("DefaultStyle"))));
    if (const auto p = Position(item, Describe(item))) {
        Left = (*p)[0];
        Top = (*p)[1];
        Width = (*p)[2];
        Height = (*p)[3];
    }
    CornerWidth = Number(item, "cornerwidth");
    CornerHeight = Number(item, "cornerheight");
    LineWidth = Number(item, "LineWidth", 1);
    FillColor = Color(item, "FillColor", FwColor(0xFF, 0xFF, 0xFF));
    LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

void PrintRect::ApplyStyle(const PrintStyle& style)
{
    CornerWidth = style.CornerWidth;
    CornerHeight = style.CornerHeight;
    LineColor = style.LineColor;
    LineWidth = style.LineWidth;
    FillColor = style.FillColor;
    DorizaStyle = style.Name;
}

void PrintRect::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    if (source.kind() != ItemKind::Rect)
        refuseSource("PAF_PrintKit.PrintRect");
    const auto& s = static_cast<const PrintRect&>(source);
    DorizaStyle = s.DorizaStyle;
    CornerWidth = s.CornerWidth;
    CornerHeight = s.CornerHeight;
    LineColor = s.LineColor;
    LineWidth = s.LineWidth;
}

void PrintRect::Draw(FwGraphics& g, double scale)
{
    const QColor color = g.ForeColor();
    const double pen = g.PenSize();
    const double x = Left * scale, y = Top * scale, w = Width * scale, h = Height * scale;
    const bool square = CornerWidth == 0 && CornerHeight == 0;
    g.ForeColor(FillColor.ToQColor());
    if (square)
        g.FillRect(x, y, w, h);
    else
        g.FillRoundRect(x, y, w, h, CornerWidth, CornerHeight);
    g.ForeColor(LineColor.ToQColor());
    g.PenSize(LineWidth);
    if (square)
        g.DrawRect(x, y, w, h);
    else
        g.DrawRoundRect(x, y, w, h, CornerWidth, CornerHeight);
    g.ForeColor(color);
    g.PenSize(pen);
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
    o.insert(QStringLiteral("style"), DorizaStyle);
    o.insert(QStringLiteral("LineWidth"), LineWidth);
    o.insert(QStringLiteral("FillColor"), ColorText(FillColor));
    o.insert(QStringLiteral("LineColor"), ColorText(LineColor));
    return o;
}

const PropertyTable& PrintRect::Properties() const
{
    using namespace ItemProperties;
    static const PropertyTable table
        = Extend(BaseProperties(), {Member("CornerHeight", &PrintRect::CornerHeight),
                                    Member("CornerWidth", &PrintRect::CornerWidth), Member("LineColor", &PrintRect::LineColor),
                                    Member("LineWidth", &PrintRect::LineWidth), Member("DorizaStyle", &PrintRect::DorizaStyle)});
    return table;
}

} // namespace PAF_PrintKit
