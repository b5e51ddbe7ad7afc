#pragma once

#include "photos/hud/IHUDControl.h"

// White translucent text broken between words to the label's width, placed
// left, centred or right and clipped to the box; no background or frame, and
// no look of its own when selected. Every draw fits the caption afresh and
// writes its measurements to the debug log, so layout problems on a user's
// screen can be read from the log.
class HUDLabel : public HUDControl {
public:
    enum class Alignment : qint64 { Left = 0, Center = 1, Right = 2 };

    using HUDControl::HUDControl;
    void DrawControl(FwGraphics& g) override;

    void SetAlignment(Alignment alignment) { mAlignment = alignment; }
    // -1 takes the size from the height (height − 4); anything above is used as it is.
    void FontSize(float size) { mFontSize = size; }
    float FontSize() const { return mFontSize; }

private:
    QString reformatTextToFit(const QString& text, FwGraphics& g) const;
    double textSize() const;

    Alignment mAlignment = Alignment::Center;
    float mFontSize = -1;
};
