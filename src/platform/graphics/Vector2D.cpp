/*
 * Keeps an ordered list of owned shapes and paints single shapes with QPainter. Draw moves the
 * origin to the shape, turns and scales the axes, then picks the branch for the shape's kind and
 * draws in the shape's own coordinates. The helpers turn its opacity, border and font fields into
 * Qt pens, brushes and fonts. The painter's state is saved and restored around each shape, so one
 * shape's settings do not reach the next.
 */
#include "platform/graphics/Vector2D.h"

#include "platform/graphics/StringShape.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

bool Group2D::Contains(const Object2D* object) const
{
    return object && std::any_of(mItems.begin(), mItems.end(), [object](const auto& item) { return item.get() == object; });
}

std::unique_ptr<Object2D> Group2D::Remove(int64_t index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    auto taken = std::move(mItems[size_t(index)]);
    // The move left a null slot; erasing it shifts the later shapes down by one index.
    mItems.erase(mItems.begin() + std::ptrdiff_t(index));
    return taken;
}

void Group2D::Reorder(const std::vector<int64_t>& order)
{
    if (int64_t(order.size()) != Count())
        return;
    // With equal counts, indices in range and without repeats form a permutation: for three shapes
    // {2, 0, 1} passes and {0, 0, 2} stops at the second 0. Checking ends before the first move,
    // so a refused order changes nothing.
    std::vector<bool> seen(order.size(), false);
    for (int64_t i : order) {
        if (i < 0 || i >= Count() || seen[size_t(i)])
            return;
        seen[size_t(i)] = true;
    }
    std::vector<std::unique_ptr<Object2D>> items;
    items.reserve(order.size());
    for (int64_t i : order)
        items.push_back(std::move(mItems[size_t(i)]));
    mItems = std::move(items);
}

namespace {

QColor withOpacity(const FwColor& colour, double opacity)
{
    QColor c(colour.Red(), colour.Green(), colour.Blue());
    // Opacity 50 gives alpha 0.5; a value that is not finite counts as 0, transparent.
    c.setAlphaF(float(std::clamp(std::isfinite(opacity) ? opacity : 0.0, 0.0, 100.0) / 100.0));
    return c;
}

QPen borderPen(const Object2D& o)
{
    if (o.Border <= 0)
        return Qt::NoPen;
    QPen pen(withOpacity(o.BorderColor, o.Border));
    // QPen takes widths below 32768 only.
    pen.setWidthF(std::isfinite(o.BorderWidth) ? std::clamp(o.BorderWidth, 0.0, 32767.0) : 1.0);
    return pen;
}

QBrush fillBrush(const Object2D& o)
{
    if (o.Fill <= 0)
        return Qt::NoBrush;
    return QBrush(withOpacity(o.FillColor, o.Fill));
}

QFont fontOf(const StringShape& s)
{
    QFont font(s.TextFont);
    // Qt accepts only point sizes above zero; for others the font keeps its default size.
    if (s.TextSize > 0 && std::isfinite(s.TextSize))
        font.setPointSizeF(std::min(s.TextSize, 2000.0));
    font.setBold(s.Bold);
    font.setItalic(s.Italic);
    font.setUnderline(s.Underline);
    return font;
}

bool finite(const Object2D& o)
{
    return std::isfinite(o.X) && std::isfinite(o.Y) && std::isfinite(o.Rotation) && std::isfinite(o.Scale);
}

} // namespace

void Draw(QPainter& painter, const Object2D& object)
{
    if (!finite(object))
        return;
    painter.save();
    // The painter applies the last transform first: points are scaled, then turned, then moved.
    // Rotation is converted because rotate() takes degrees.
    painter.translate(object.X, object.Y);
    painter.rotate(object.Rotation * 180.0 / std::numbers::pi);
    painter.scale(object.Scale, object.Scale);
    if (const auto* line = dynamic_cast<const CurveShape*>(&object)) {
        painter.setPen(borderPen(object));
        // The origin is already at (X, Y), so a line from (10, 10) to (30, 15) ends at (20, 5)
        // here.
        painter.drawLine(QLineF(0, 0, line->X2 - line->X, line->Y2 - line->Y));
    } else if (const auto* rect = dynamic_cast<const RectShape*>(&object)) {
        const QRectF box(-rect->Width / 2, -rect->Height / 2, rect->Width, rect->Height);
        painter.setPen(borderPen(object));
        painter.setBrush(fillBrush(object));
        // An OvalShape is also a RectShape, so it enters this branch and is told apart here.
        if (dynamic_cast<const OvalShape*>(&object))
            painter.drawEllipse(box.normalized());
        else
            painter.drawRect(box.normalized());
    } else if (const auto* figure = dynamic_cast<const FigureShape*>(&object)) {
        if (object.Fill > 0 && figure->Count() > 0) {
            // The fill closes the figure from its last point back to its first.
            QPolygonF outline;
            // Taking start points relies on each segment beginning where the one before ended; n
            // segments give n + 1 points.
            for (const FigureShape::Segment& s : figure->Segments())
                outline << QPointF(s.x1, s.y1);
            const FigureShape::Segment& last = figure->Segments().back();
            outline << QPointF(last.x2, last.y2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fillBrush(object));
            painter.drawPolygon(outline);
        }
        // The border is stroked segment by segment, so the closing edge of the fill gets no line.
        painter.setPen(borderPen(object));
        for (const FigureShape::Segment& s : figure->Segments())
            painter.drawLine(QLineF(s.x1, s.y1, s.x2, s.y2));
    } else if (const auto* text = dynamic_cast<const StringShape*>(&object)) {
        const QFont font = fontOf(*text);
        // Measured as modTextMeasure measures (a scratch image), so the drawn
        // text and the boxes and carets computed from that measure agree.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        const QFontMetricsF metrics(font, &scratch);
        painter.setFont(font);
        // Qt colours text with the pen, so the fill colour goes there and the border fields have
        // no effect.
        painter.setPen(withOpacity(text->FillColor, text->Fill));
        painter.drawText(QPointF(-metrics.horizontalAdvance(text->Text) / 2, 0), text->Text);
    }
    painter.restore();
}
