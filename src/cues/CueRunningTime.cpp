/*
 * Turns the timing texts of cue rows into one running time in seconds, then into timer ticks. The
 * console format selects both the notation used to read the texts and the rule for combining them.
 * Split values count by their larger half.
 */
#include "cues/CueRunningTime.h"

#include "common/text/modTextParsing.h"
#include "platform/text/FwText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace CueRunningTime {

namespace {

// The fields before the first and between the first and second separator.
std::pair<QString, QString> firstTwo(const QString& text, QChar separator)
{
    // A missing field comes back as empty text, so both results always exist.
    const QStringList parts = text.split(separator);
    return {parts.value(0), parts.value(1)};
}

// With '/' as separator "3/5" gives 5; text without the separator is read whole.
double largerHalf(const QString& text, QChar separator, const std::function<double(const QString&)>& reader)
{
    if (!text.contains(separator))
        return reader(text);
    const auto [a, b] = firstTwo(text, separator);
    return std::max(reader(a), reader(b));
}

// The largest of the seven sums the consoles' fade and delay pairs make.
double largestSum(double f, double d, double of, double od, double inf, double id)
{
    // Outfade with plain delay and fade with outdelay are left out. For f=3, d=1, of=5, od=2,
    // inf=0, id=4 the result is of + id = 9.
    return std::max({f + d, of + od, inf + d, inf + od, inf + id, f + id, of + id});
}

} // namespace

double ColonTime(const QString& text)
{
    if (!text.contains(QLatin1Char(':')))
        return fw::Val(text);
    // "1:30" gives 60 * 1 + 30 = 90.
    const auto [minutes, seconds] = firstTwo(text, QLatin1Char(':'));
    return 60.0 * fw::Val(minutes) + fw::Val(seconds);
}

std::optional<double> Seconds(int64_t format, const std::vector<Times>& rows)
{
    // The empty test also guards the front() call below.
    if (rows.empty() || format == 2)
        return std::nullopt;
    const Times& t = rows.front();
    const double fadeMax = std::max(ColonTime(t.FadeTime), ColonTime(t.OutfadeTime));
    switch (format) {
    case 3: return ColonTime(t.Duration);
    case 1: {
        const auto read = [](const QString& s) { return TimeTextToSeconds(s); };
        return largestSum(read(t.FadeTime), read(t.DelayTime), read(t.OutfadeTime), read(t.OutdelayTime),
                          largerHalf(t.IndependentFade, QLatin1Char('/'), read),
                          largerHalf(t.IndependentDelay, QLatin1Char('/'), read));
    }
    case 4: {
        const auto read = [](const QString& s) { return fw::Val(s); };
        // Starting at 0 keeps the result from going negative.
        double longest = 0;
        for (const Times& r : rows)
            longest = std::max(longest, largestSum(read(r.FadeTime), read(r.DelayTime), read(r.OutfadeTime), read(r.OutdelayTime),
                                                   largerHalf(r.IndependentFade, QLatin1Char('-'), read),
                                                   largerHalf(r.IndependentDelay, QLatin1Char('-'), read)));
        return longest;
    }
    case 6: {
        const double delay = ColonTime(t.DelayTime);
        // The delay is added once to the longest fade: fades 3, 5 and 4 with delay 2 give 7. A
        // negative delay is ignored.
        return std::max(fadeMax, ColonTime(t.IndependentFade)) + (delay > 0 ? delay : 0);
    }
    default: return std::max(ColonTime(t.Duration), fadeMax);
    }
}

// Truncation drops a started tick: 2.51 s is 150.6 sixtieths and gives 150.
int64_t Ticks(double seconds) { return seconds > 0 ? int64_t(std::trunc(seconds * 60.0)) : 0; }

} // namespace CueRunningTime
