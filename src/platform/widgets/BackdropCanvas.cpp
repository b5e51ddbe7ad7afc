/*
 * Paints the label's pixmap unscaled at the top left, in place of QLabel's own drawing.
 */
#include "platform/widgets/BackdropCanvas.h"

#include <QPainter>
#include <QPixmap>

BackdropCanvas::BackdropCanvas(QWidget* parent) : QLabel(parent) {}

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    const QPixmap backdrop = pixmap();
    if (backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, backdrop);
}
