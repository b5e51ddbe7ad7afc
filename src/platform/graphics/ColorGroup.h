#pragma once

#include <QColor>

// A light and a dark colour that reads as the colour of the current appearance.
class ColorGroup {
public:
    ColorGroup() = default;
    ColorGroup(const QColor& light, const QColor& dark) : mLight(light), mDark(dark) {}

    QColor Light() const { return mLight; }
    QColor Dark() const { return mDark; }
    QColor Value() const;
    operator QColor() const { return Value(); }

private:
    QColor mLight{0, 0, 0};
    QColor mDark{0, 0, 0};
};
