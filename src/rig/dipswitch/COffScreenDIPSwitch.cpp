#include "rig/dipswitch/COffScreenDIPSwitch.h"

#include "platform/graphics/QPainterGraphics.h"
#include "rig/dipswitch/DIPSwitchPainter.h"

#include <QPainter>

void COffScreenDIPSwitch::PaintToGraphics(FwGraphics& g) { DIPSwitchPainter::PaintToGraphics(g, mBank); }

QImage COffScreenDIPSwitch::GetDIPAsPicture(int64_t number)
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return QImage();
    // A new picture starts white, as the framework's do; a second picture of
    // the same object is not cleared by the paint.
    picture.fill(Qt::white);
    DisplayAddress(number);
    QPainter painter(&picture);
    QPainterGraphics g(painter);
    PaintToGraphics(g);
    return picture;
}
