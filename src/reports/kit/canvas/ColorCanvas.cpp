#include "reports/kit/canvas/ColorCanvas.h"

#include "platform/Prompts.h"

#include <QMouseEvent>
#include <QPainter>

namespace PAF_PrintKit {

ColorCanvas::ColorCanvas(QWidget* parent) : QWidget(parent) {}

bool ColorCanvas::Event_MouseDown(int64_t x, int64_t y)
{
    if (const auto chosen = Prompts::instance().chooseColour(QStringLiteral("Select a Color"), cColor))
        cColor = *chosen;
    update();
    return MouseDown ? MouseDown(x, y) : false;
}

void ColorCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), cColor);
}

void ColorCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (Event_MouseDown(p.x(), p.y()))
        event->accept();
    else
        event->ignore();
}

} // namespace PAF_PrintKit
