#pragma once

#include "platform/graphics/Vector2D.h"

#include <QString>

// A text shape, centred horizontally on X with its baseline at Y; drawn in
// FillColor. TextSize is in points, the unit modTextMeasure measures in.
struct StringShape : public Object2D {
    StringShape() = default;
    std::unique_ptr<Object2D> Clone() const override { return std::make_unique<StringShape>(*this); }

    QString Text;
    QString TextFont;
    double TextSize = 12; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};
