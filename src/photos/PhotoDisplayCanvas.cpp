/*
 * Paints one stored image centred on the palette's base colour; the setters store their state and
 * call update() to request a repaint.
 */
#include "photos/PhotoDisplayCanvas.h"

#include <QPainter>

PhotoDisplayCanvas::PhotoDisplayCanvas(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PhotoDisplayCanvas::SetImage(const QImage& image, const QString& vectorData)
{
    mImage = image;
    mVectorData = vectorData;
    update();
}

void PhotoDisplayCanvas::ShowVectorObjects()
{
    mShowVectorObjects = true;
    update();
}

void PhotoDisplayCanvas::HideVectorObjects()
{
    mShowVectorObjects = false;
    update();
}

void PhotoDisplayCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (mImage.isNull())
        return;
    // A 400 x 300 image in a 200 x 200 widget becomes 200 x 150, drawn 25 pixels down.
    const QSize size = mImage.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawImage(target, mImage);
}
