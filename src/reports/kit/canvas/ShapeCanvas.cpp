#include "reports/kit/canvas/ShapeCanvas.h"

#include <QPainter>

namespace PAF_PrintKit {

ShapeCanvas::ShapeCanvas(QWidget* parent) : QWidget(parent) {}

void ShapeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!oSample)
        return;
    // Shapes are placed by their centre point; the sample's own place is left alone.
    std::unique_ptr<Object2D> placed = oSample->Clone();
    placed->MoveTo(double(width()) / 2, double(height()) / 2);
    ::Draw(painter, *placed);
}

} // namespace PAF_PrintKit
