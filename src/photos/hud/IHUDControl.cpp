/*
 * Holds the behaviour the controls share: hit testing, the child list, positions and the common
 * drawing steps. A control's drawing starts with the preamble, which draws the children and then
 * sets colour and transparency for the control itself; the caption comes last, over the shape.
 * Positions add only the direct parent's offset, so trees are meant to be two levels deep.
 */
#include "photos/hud/IHUDControl.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/runtime/OrvException.h"

bool HUDControl::IsClickInControl(qint64 x, qint64 y) const
{
    const double l = AbsoluteLeft();
    const double t = AbsoluteTop();
    const double px = static_cast<double>(x);
    const double py = static_cast<double>(y);
    // The top edge belongs to whatever lies above, the bottom edge to this control.
    return px >= l && px <= l + mWidth && py > t && py <= t + mHeight;
}

void HUDControl::AddChild(const std::shared_ptr<IHUDControl>& child)
{
    if (!child)
        return;
    mChildren.push_back(child);
    child->Parent(this);
}

std::shared_ptr<IHUDControl> HUDControl::GetChildAtIndex(qint64 index) const
{
    if (index < 0)
        throw OutOfBoundsException(QStringLiteral("HUDControl.GetChildAtIndex - index %1 out of range").arg(index));
    if (index >= GetChildCount())
        return nullptr;
    return mChildren[static_cast<size_t>(index)];
}

double HUDControl::AbsoluteLeft() const { return mParent ? mLeft + mParent->Left() : mLeft; }

double HUDControl::AbsoluteTop() const { return mParent ? mTop + mParent->Top() : mTop; }

void HUDControl::DrawPreamble(FwGraphics& g)
{
    // A child may change the list while drawing, so the length is read each time.
    for (size_t i = 0; i < mChildren.size(); ++i) {
        // The copied pointer keeps the child alive should its drawing remove it from the list.
        const std::shared_ptr<IHUDControl> child = mChildren[i];
        child->DrawControl(g);
    }
    // Set after the children, which leave their own values on the context.
    g.ForeColor(kHUDForeColour);
    g.Transparency(mEnabled ? kHUDEnabledTransparency : kHUDDisabledTransparency);
}

void HUDControl::DrawCaption(FwGraphics& g, double x, double bandTop)
{
    g.TextFont(kHUDFontName);
    g.TextUnit(FwGraphics::kTextUnitPixel);
    // Half the control's height: 25 high gives text of 12.5 and a baseline 12.5 + 6.25 - 2 = 16.75
    // below the band's top.
    g.TextSize(static_cast<float>(mHeight / 2));
    const double w = g.TextWidth(mCaption);
    const double s = g.TextSize();
    g.ForeColor(mSelected ? QColor(0, 0, 0) : kHUDForeColour);
    if (s <= 0 || mCaption.isEmpty())
        return;
    g.DrawString(mCaption, x + mWidth / 2 - w / 2, bandTop + mHeight / 2 + s / 2 - 2);
}

void HUDRectButton::DrawControl(FwGraphics& g)
{
    DrawPreamble(g);
    const double x = AbsoluteLeft();
    const double y = AbsoluteTop();
    g.PenSize(1);
    if (Selected())
        g.FillRect(x, y, Width(), Height());
    else
        g.DrawRect(x, y, Width(), Height());
    DrawCaption(g, x, y);
}
