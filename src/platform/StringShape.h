#pragma once

#include <QString>

// A vector text object as the annotation canvas keeps it.
struct StringShape {
    QString Text;
    QString TextFont;
    double TextSize = 12; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};
