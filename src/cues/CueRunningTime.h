#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// How long a gone-to cue runs, from the timing texts of its CueList rows, by
// the console the show's data came from. Times stay in each console's own
// notation in the rows; only here are they read as seconds.
namespace CueRunningTime {

// The timing texts of one CueList row.
struct Times {
    QString Duration;
    QString FadeTime;
    QString DelayTime;
    QString OutfadeTime;
    QString OutdelayTime;
    QString IndependentFade;
    QString IndependentDelay;
};

// "m:s" (anything after a second ":" ignored), or plain seconds.
double ColonTime(const QString& text);

// The running time in seconds for a console data format. `rows` is the
// query's result; only grandMA2 (4) reads every row, the others the first.
// No rows, or Whole Hog 2 (2): no timer.
std::optional<double> Seconds(int64_t format, const std::vector<Times>& rows);

// Seconds as timer ticks (sixtieths, truncated); a negative time counts as 0.
int64_t Ticks(double seconds);

} // namespace CueRunningTime
