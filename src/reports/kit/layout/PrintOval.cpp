#include "reports/kit/layout/PrintOval.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"

#include <QJsonArray>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintOval::PrintOval(double x, double y, double width, double height, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Left = x;
    Top = y;
    Width = width;
    Height = height;
    FillColor = FwColor::FromInteger(0xFFFFFFFFu);
}

PrintOval::PrintOval(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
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
    LineWidth = Number(item, "LineWidth", 1);
    FillColor = Color(item, "FillColor", FwColor(0xFF, 0xFF, 0xFF));
    LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

void PrintOval::ApplyStyle(const PrintStyle& style)
{
    LineColor = style.LineColor;
    LineWidth = style.LineWidth;
    FillColor = style.FillColor;
    DorizaStyle = style.Name;
}

void PrintOval::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    if (source.kind() != ItemKind::Oval)
        refuseSource("PAF_PrintKit.PrintOval");
    const auto& s = static_cast<const PrintOval&>(source);
    DorizaStyle = s.DorizaStyle;
    LineColor = s.LineColor;
    LineWidth = s.LineWidth;
}

void PrintOval::Draw(FwGraphics& g, double scale)
{
    const QColor color = g.ForeColor();
    const double pen = g.PenSize();
    const double transparency = g.Transparency();
    const double x = (Left + Width / 2) * scale - Width / 2;
    const double y = (Top + Height / 2) * scale - Height / 2;
    g.Transparency(0);
    g.ForeColor(FillColor.ToQColor());
    g.FillOval(x, y, Width, Height);
    g.ForeColor(LineColor.ToQColor());
    g.PenSize(LineWidth);
    g.DrawOval(x, y, Width, Height);
    g.ForeColor(color);
    g.PenSize(pen);
    g.Transparency(transparency);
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
    o.insert(QStringLiteral("style"), DorizaStyle);
    o.insert(QStringLiteral("LineWidth"), LineWidth);
    o.insert(QStringLiteral("FillColor"), ColorText(FillColor));
    o.insert(QStringLiteral("LineColor"), ColorText(LineColor));
    return o;
}

const PropertyTable& PrintOval::Properties() const
{
    using namespace ItemProperties;
    static const PropertyTable table
        = Extend(BaseProperties(), {Member("LineColor", &PrintOval::LineColor), Member("LineWidth", &PrintOval::LineWidth),
                                    Member("DorizaStyle", &PrintOval::DorizaStyle)});
    return table;
}

} // namespace PAF_PrintKit
