/*
 * Draws the rounded button and the rounded group frame: children first, then the shape, then the
 * caption over it. Selection switches both from outline to fill.
 */
#include "photos/hud/HUDRoundedRectButton.h"

#include "platform/graphics/FwGraphics.h"

void HUDRoundedRectButton::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    // Must follow the preamble, which resets the colour to white.
    if (Selected() && mUseSelectedColor)
        g.ForeColor(mSelectedColor);
    const double x = AbsoluteLeft();
    const double y = AbsoluteTop();
    g.PenSize(mBorderThickness);
    if (Selected())
        g.FillRoundRect(x, y, Width(), Height(), Height(), Height());
    else
        g.DrawRoundRect(x, y, Width(), Height(), Height(), Height());
    DrawCaption(g, x, y);
}

void HUDRoundedRectBorder::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    const double x = AbsoluteLeft();
    const double y = AbsoluteTop();
    g.PenSize(mBorderThickness);
    if (Selected())
        g.FillRoundRect(x, y, Width(), Height(), 20, 20);
    else
        g.DrawRoundRect(x, y, Width(), Height(), 20, 20);
    DrawCaption(g, x, y);
}

// A frame at left 1 and 320 wide takes presses from x = -4 to 326; the top edge itself is
// excluded.
bool HUDRoundedRectBorder::IsClickInControl(qint64 x, qint64 y) const
{
    const double l = AbsoluteLeft();
    const double t = AbsoluteTop();
    const double px = static_cast<double>(x);
    const double py = static_cast<double>(y);
    return px >= l - 5 && px <= l + Width() + 5 && py > t - 5 && py <= t + Height() + 5;
}
