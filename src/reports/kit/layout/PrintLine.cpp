/*
 * Implements a line held as two free end points, Left/Top and X2/Y2, which the move and sizing
 * code handles one by one. A line is built from coordinates or from a template object; in the
 * second case a style is applied first and the object's own keys are then read over it.
 * SerializeJSON writes the end points in the order in which that constructor reads them back.
 * Clone and Draw leave the shared part to the base item, Clone at its start and Draw at its end.
 */
#include "reports/kit/layout/PrintLine.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

namespace {

// Both bounds count: around a centre of 10, the values 7 and 13 are near and 13.5 is not.
bool near(double value, double centre) { return centre - 3 <= value && value <= centre + 3; }

} // namespace

// No style is applied here, so LineWidth keeps its initial 1 and DorizaStyle stays empty.
PrintLine::PrintLine(double x1, double y1, double x2, double y2, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Left = x1;
    Top = y1;
    X2 = x2;
    Y2 = y2;
    LineColor = FwColor(0, 0, 0);
}

PrintLine::PrintLine(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    UID(Text(item, "uid"));
    const QString name = Text(item, "style", QStringLiteral("DefaultStyle"));
    // The named style, else the dictionary's "DefaultStyle", else a new
    // default: a dictionary without "DefaultStyle" still loads lines.
    std::shared_ptr<const PrintStyle> style = FindItemStyle(name);
    if (!style)
        style = FindItemStyle(QStringLiteral("DefaultStyle"));
    if (!style)
        style = NewDefaultStyle();
    // Has to run before LineWidth and LineColor are read below: a style width of 3 gives way to
    // the object's own width, or to 1 when the key is missing. The style's name and fill colour
    // are what remain of it.
    ApplyStyle(*style);
    // The four coordinates are set together or not at all; with no position, X2 and Y2 stay 0 and
    // Left and Top stay as the base constructor left them.
    if (const auto p = Position(item, Describe(item))) {
        Left = (*p)[0];
        Top = (*p)[1];
        X2 = (*p)[2];
        Y2 = (*p)[3];
    }
    LineWidth = Number(item, "LineWidth", 1);
    LineColor = Color(item, "LineColor", FwColor(0, 0, 0));
}

// The ends may lie in either order, hence the absolute value: Left 50 and X2 20 give 30. The
// method hides the base's stored field of the same name inside this class.
double PrintLine::Width() const { return std::abs(Left - X2); }

double PrintLine::Height() const { return std::abs(Top - Y2); }

void PrintLine::ApplyStyle(const PrintStyle& style)
{
    LineColor = style.LineColor;
    LineWidth = style.LineWidth;
    FillColor = style.FillColor;
    DorizaStyle = style.Name;
}

void PrintLine::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    // Checked before the cast below, which is valid only for a real PrintLine; the base fields are
    // already overwritten when a source is refused.
    if (source.kind() != ItemKind::Line)
        refuseSource("PAF_PrintKit.PrintLine");
    const auto& s = static_cast<const PrintLine&>(source);
    DorizaStyle = s.DorizaStyle;
    LineColor = s.LineColor;
    LineWidth = s.LineWidth;
    X2 = s.X2;
    Y2 = s.Y2;
}

void PrintLine::Draw(FwGraphics& g, double scale)
{
    g.ForeColor(LineColor.ToQColor());
    g.PenSize(LineWidth);
    g.DrawLine(Left * scale, Top * scale, X2 * scale, Y2 * scale);
    // Drawn last so that the line does not cover the base marks. The colour and pen set above are
    // not put back here.
    PrintItem::Draw(g, scale);
}

bool PrintLine::InItem(int64_t x, int64_t y) const
{
    const double px = double(x), py = double(y);
    // The end points are tried first because their reach of 3 units on each axis is wider than
    // that of the line test at the end.
    if (near(px, Left) && near(py, Top))
        return true;
    if (near(px, X2) && near(py, Y2))
        return true;
    return IsBetween(QPointF(Left, Top), QPointF(X2, Y2), QPointF(px, py));
}

void PrintLine::Move(const QString& direction, int64_t step, int64_t limit)
{
    const double s = double(step), l = double(limit);
    // The step is signed. A move to the right from 50 with step 10 and limit 4 gives min(60, 54) =
    // 54; a move to the left with step -10 gives max(40, 46) = 46. Both ends get the same shift,
    // and an unknown direction moves nothing.
    if (fw::TextEquals(direction, QStringLiteral("Right"))) {
        Left = std::min(Left + s, Left + l);
        X2 = std::min(X2 + s, X2 + l);
    } else if (fw::TextEquals(direction, QStringLiteral("Left"))) {
        Left = std::max(Left + s, Left - l);
        X2 = std::max(X2 + s, X2 - l);
    } else if (fw::TextEquals(direction, QStringLiteral("Down"))) {
        Top = std::min(Top + s, Top + l);
        Y2 = std::min(Y2 + s, Y2 + l);
    } else if (fw::TextEquals(direction, QStringLiteral("Up"))) {
        // Here the limit is a position, not a distance, and each end is held to it separately:
        // with step -10 and limit 0, ends at 5 and 30 go to 0 and 20.
        Top = std::max(Top + s, l);
        Y2 = std::max(Y2 + s, l);
    }
}

QString PrintLine::OnItemSizingHandle(int64_t x, int64_t y) const
{
    if (!Band)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintLine.OnItemSizingHandle"));
    // Takes the point from the canvas frame to the band's frame, where the end points are stored.
    // Each band index adds 10 units of offset: y 135 with a band top of 100 and index 2 becomes
    // 15.
    const double bx = std::trunc(double(x) - Band->Left);
    const double by = std::trunc(double(y) - Band->Top - 10.0 * double(Band->Index));
    if (near(bx, Left))
        return near(by, Top) ? QStringLiteral("LineLeft") : QString();
    return near(bx, X2) && near(by, Y2) ? QStringLiteral("LineRight") : QString();
}

OrderedJsonObject PrintLine::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("line"));
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("uid"), UID());
    // The raw end points are written, not the extents, so the direction of the line survives a
    // reload.
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, X2, Y2});
    o.insert(QStringLiteral("style"), DorizaStyle);
    o.insert(QStringLiteral("LineWidth"), LineWidth);
    o.insert(QStringLiteral("LineColor"), ColorText(LineColor));
    return o;
}

const PropertyTable& PrintLine::Properties() const
{
    using namespace ItemProperties;
    // Built once, on the first call, and shared by all lines; the entries hold member pointers,
    // not an item, so one table serves every instance.
    static const PropertyTable table = [] {
        PropertyTable t
            = Extend(BaseProperties(), {Member("LineColor", &PrintLine::LineColor), Member("LineWidth", &PrintLine::LineWidth),
                                        Member("DorizaStyle", &PrintLine::DorizaStyle), Member("X2", &PrintLine::X2),
                                        Member("Y2", &PrintLine::Y2)});
        // A line's Width and Height are its extents; writing them changes nothing.
        for (ItemProperty& p : t) {
            // The inherited entry is replaced in place, which keeps its position in the table.
            // Extend returned a copy, so the base table is not touched.
            if (p.name == QLatin1String("Width"))
                p = {p.name, PropertyKind::Double,
                     [](const PrintItem& i) -> QVariant { return static_cast<const PrintLine&>(i).Width(); },
                     [](PrintItem&, const QVariant&) {}};
            else if (p.name == QLatin1String("Height"))
                p = {p.name, PropertyKind::Double,
                     [](const PrintItem& i) -> QVariant { return static_cast<const PrintLine&>(i).Height(); },
                     [](PrintItem&, const QVariant&) {}};
        }
        return t;
    }();
    return table;
}

} // namespace PAF_PrintKit
