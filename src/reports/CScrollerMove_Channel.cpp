/*
 * Each constructor fills the value fields of one kind of move and sets that kind's flag. The plain
 * form sets none, so a reader knows it by IsCMY, IsRGB and IsHueSat all being false.
 */
#include "reports/CScrollerMove_Channel.h"

CScrollerMove_Channel::CScrollerMove_Channel(const QString& channel, const QString& data, bool isAbsolute, bool isLiveMove)
    : ParameterData(data), IsAbsolute(isAbsolute), Channel(channel), IsLiveMove(isLiveMove)
{}

CScrollerMove_Channel::CScrollerMove_Channel(const QString& channel, bool rgb, const QString& first, const QString& second,
                                             const QString& third, bool isAbsolute, bool isLiveMove)
    : IsAbsolute(isAbsolute), Channel(channel), IsLiveMove(isLiveMove)
{
    // The order of the three values matters: for a CMY mix the second is amber and the third
    // magenta, not the other way round.
    if (rgb) {
        ParameterRed = first;
        ParameterGreen = second;
        ParameterBlue = third;
        IsRGB = true;
    } else {
        ParameterCyan = first;
        ParameterAmber = second;
        ParameterMagenta = third;
        IsCMY = true;
    }
}

CScrollerMove_Channel::CScrollerMove_Channel(const QString& channel, const QString& hue, const QString& sat, bool isAbsolute,
                                             bool isLiveMove)
    : IsAbsolute(isAbsolute), Channel(channel), IsLiveMove(isLiveMove), IsHueSat(true), ParameterHue(hue), ParameterSat(sat)
{}
