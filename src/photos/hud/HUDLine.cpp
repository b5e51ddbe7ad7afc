/*
 * Draws a separator after its children, using its own thickness both as the pen size and as the
 * inset of the line's ends.
 */
#include "photos/hud/HUDLine.h"

#include "platform/graphics/FwGraphics.h"

void HUDLine::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    const double x = AbsoluteLeft();
    const double y = AbsoluteTop();
    const double t = mBorderThickness;
    g.PenSize(t);
    if (Height() == 0)
        g.DrawLine(x + t, y, x + Width() - 2 * t, y);
    else if (Width() == 0)
        g.DrawLine(x, y + t, x, y + Height() - 2 * t);
    else
        g.DrawLine(x + t, y + t, x + Width() - 2 * t, y + Height() - 2 * t);
}
