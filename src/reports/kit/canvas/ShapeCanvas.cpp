/*
 * Paints a white area and, when a sample is set, one rounded rectangle placed from the widget's
 * centre.
 */
#include "reports/kit/canvas/ShapeCanvas.h"

#include <QPainter>
#include <QPainterPath>

namespace PAF_PrintKit {

ShapeCanvas::ShapeCanvas(QWidget* parent) : QWidget(parent) {}

void ShapeCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!oSample)
        return;
    const RoundRectShape& s = *oSample;
    p.setRenderHint(QPainter::Antialiasing);
    // X and Y move the shape's centre: in a widget 200 wide, X 0 and Width 80 give a left edge of
    // 100 - 40 = 60.
    const QRectF box(width() / 2.0 + s.X - s.Width / 2, height() / 2.0 + s.Y - s.Height / 2, s.Width, s.Height);
    QColor border = s.BorderColor.ToQColor();
    // The percentage multiplies the colour's own alpha: 50 percent of alpha 0.5 gives 0.25.
    border.setAlphaF(float(std::clamp(s.BorderOpacity, 0.0, 100.0) / 100.0 * border.alphaF()));
    p.setBrush(s.FillColor.ToQColor());
    // Qt draws a pen of width 0 as a one-pixel line, so no border needs NoPen.
    if (s.BorderWidth > 0)
        p.setPen(QPen(border, s.BorderWidth));
    else
        p.setPen(Qt::NoPen);
    // The corner sizes are the width and height of the ellipse that rounds each corner.
    p.drawRoundedRect(box, s.CornerWidth / 2, s.CornerHeight / 2);
}

} // namespace PAF_PrintKit
