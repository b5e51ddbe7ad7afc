#pragma once

#include <QColor>

// The system colour set: three colour groups, each with a light-appearance and
// a dark-appearance colour.
class CWindowsColors {
public:
    struct ColourGroup {
        QColor light;
        QColor dark;
    };

    CWindowsColors();

    ColourGroup AlternatingContentBackgroundEven;
    ColourGroup AlternatingContentBackgroundOdd;
    ColourGroup ControlBackground;
};
