/*
 * Sets fixed colours, the light one first in each pair and the dark one second, without asking the
 * system.
 */
#include "photos/CWindowsColors.h"

CWindowsColors::CWindowsColors()
    : AlternatingContentBackgroundEven{QColor(180, 180, 180), QColor(12, 12, 12)},
      AlternatingContentBackgroundOdd{QColor(244, 247, 252), QColor(23, 23, 23)}, ControlBackground{QColor(240, 240, 240),
                                                                                                    QColor(23, 23, 23)}
{}
