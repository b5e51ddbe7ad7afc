#pragma once

#include "photos/hud/IHUDControl.h"

// A bar with rounded ends (corner ellipse as high as the button), outlined
// with its own thickness or filled when selected; a selected button may be
// drawn in its own colour (a locked photo set shows red).
class HUDRoundedRectButton : public HUDControl {
public:
    explicit HUDRoundedRectButton(const QString& name) : HUDControl(name), mSelectedColor(kHUDForeColour) {}
    void DrawControl(FwGraphics& g) override;

    void BorderThickness(double v) { mBorderThickness = v; }
    double BorderThickness() const { return mBorderThickness; }
    void SelectedColor(const QColor& c) { mSelectedColor = c; }
    void UseSelectedColor(bool v) { mUseSelectedColor = v; }

private:
    double mBorderThickness = 1.0;
    QColor mSelectedColor;
    bool mUseSelectedColor = false;
};

// The rounded frame of a group (radius 10 whatever its size), drawn over its
// members. Its hit area is its whole rectangle grown by 5 on every side so
// that a press on or just outside the frame line still grabs the group.
class HUDRoundedRectBorder : public HUDControl {
public:
    using HUDControl::HUDControl;
    void DrawControl(FwGraphics& g) override;
    bool IsClickInControl(qint64 x, qint64 y) const override;

    void BorderThickness(double v) { mBorderThickness = v; }
    double BorderThickness() const { return mBorderThickness; }

private:
    double mBorderThickness = 1.0;
};
