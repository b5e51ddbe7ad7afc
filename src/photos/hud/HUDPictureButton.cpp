#include "photos/hud/HUDPictureButton.h"

#include "platform/FwGraphics.h"

void HUDPictureButton::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    const double x = AbsoluteLeft();
    double bandTop = AbsoluteTop();
    if (mButtonPicture) {
        g.DrawPicture(*mButtonPicture, x, bandTop);
        bandTop += mButtonPicture->height() + 5;
    }
    DrawCaption(g, x, bandTop);
}
