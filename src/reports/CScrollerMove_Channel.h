#pragma once

#include <QString>

// One channel's move in one cue of the colour moves data: the scroller value
// (a plain entry), the three values of a CMY or RGB mix, or a hue and
// saturation pair, with whether the cue sets the value directly and whether
// the channel was lit in the cue before. Which kind it is, is fixed by the
// constructor; the other kinds' fields stay empty and their flags false. A
// plain value holder, owned by its cue entry.
class CScrollerMove_Channel {
public:
    // Plain form.
    CScrollerMove_Channel(const QString& channel, const QString& data, bool isAbsolute, bool isLiveMove);
    // Colour-mix form: the three values go to red, green and blue when `rgb`,
    // else to cyan, amber-or-yellow and magenta.
    CScrollerMove_Channel(const QString& channel, bool rgb, const QString& first, const QString& second, const QString& third,
                          bool isAbsolute, bool isLiveMove);
    // Hue and saturation form.
    CScrollerMove_Channel(const QString& channel, const QString& hue, const QString& sat, bool isAbsolute, bool isLiveMove);

    QString ParameterData;
    bool IsAbsolute = false;
    QString Channel;
    QString ParameterCyan;
    QString ParameterAmber;
    QString ParameterMagenta;
    bool IsCMY = false;
    bool IsLiveMove = false;
    QString ParameterRed;
    QString ParameterGreen;
    QString ParameterBlue;
    bool IsRGB = false;
    bool IsHueSat = false;
    QString ParameterHue;
    QString ParameterSat;
};
