#pragma once

#include "platform/graphics/ColorGroup.h"

// The system colour groups the lists paint with, each a light and a dark
// colour that reads as the colour of the current appearance.
class CWindowsColors {
public:
    CWindowsColors();

    ColorGroup AlternatingContentBackgroundEven;
    ColorGroup AlternatingContentBackgroundOdd;
    ColorGroup ControlBackground;
};
