/*
 * Draws the picture first and moves the caption band down by the picture's height plus a gap of 5.
 */
#include "photos/hud/HUDPictureButton.h"

#include "platform/graphics/FwGraphics.h"

#include <QImage>

void HUDPictureButton::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    const double x = AbsoluteLeft();
    double bandTop = AbsoluteTop();
    if (mButtonPicture) {
        // A high-resolution picture takes its place in logical pixels.
        if (mButtonPicture->devicePixelRatio() != 1.0) {
            // An image 50 pixels high with a ratio of 2 takes 25 logical pixels, so the caption
            // band starts 30 below the top.
            const QSizeF size = mButtonPicture->deviceIndependentSize();
            g.DrawPicture(*mButtonPicture, x, bandTop, size.width(), size.height());
            bandTop += size.height() + 5;
        } else {
            g.DrawPicture(*mButtonPicture, x, bandTop);
            bandTop += mButtonPicture->height() + 5;
        }
    }
    DrawCaption(g, x, bandTop);
}
