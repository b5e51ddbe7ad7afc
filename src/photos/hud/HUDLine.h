#pragma once

#include "photos/hud/IHUDControl.h"

// A separator: horizontal when its height is 0, else vertical when its width
// is 0, else corner to corner; set in by the thickness at its start and by
// twice the thickness at its end, so joined separators do not overlap.
class HUDLine : public HUDControl {
public:
    using HUDControl::HUDControl;
    void DrawControl(FwGraphics& g) override;

    void BorderThickness(double v) { mBorderThickness = v; }
    double BorderThickness() const { return mBorderThickness; }

private:
    double mBorderThickness = 1.0;
};
