/*
 * Turns a press on the swatch into a colour choice: mouse events and direct calls share Press,
 * which keeps the choice in cColor, the colour paintEvent fills with.
 */
#include "reports/kit/canvas/ColorCanvas.h"

#include "platform/prompts/Prompts.h"

#include <QMouseEvent>
#include <QPainter>

namespace PAF_PrintKit {

ColorCanvas::ColorCanvas(QWidget* parent) : QWidget(parent) {}

bool ColorCanvas::Press(int x, int y)
{
    if (!isEnabled())
        return false;
    const auto chosen = Prompts::instance().SelectColor(QStringLiteral("Select a Color"), cColor.ToQColor(), false);
    if (chosen)
        cColor = FwColor::FromQColor(*chosen);
    update();
    return MouseDown ? MouseDown(x, y) : false;
}

void ColorCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), cColor.ToQColor());
}

void ColorCanvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The position is cut to whole numbers, so 12.8 becomes 12.
    Press(int(event->position().x()), int(event->position().y()));
}

} // namespace PAF_PrintKit
