/*
 * Feeds rows of timing strings, with a console format number, to CueRunningTime::Seconds and turns
 * the result into ticks, 60 to a second. The table covers how the fields combine per format and
 * what empty, negative and fractional input comes to. A second test covers input that gives no
 * running time at all.
 */
#include "cues/CueRunningTime.h"

#include <gtest/gtest.h>

namespace {

using CueRunningTime::Times;

Times times(const char* duration, const char* fade, const char* delay, const char* outfade, const char* independentFade,
            const char* independentDelay = "", const char* outdelay = "")
{
    // outdelay stands before independentFade here but last in the parameters. All of them are
    // const char*, so a swap would still compile.
    return Times{duration, fade, delay, outfade, outdelay, independentFade, independentDelay};
}

TEST(CueRunningTime, TicksPerConsole)
{
    // In the Vx76 rows the longest of 3, 5 and 4 seconds plus the delay of 2 makes 7 seconds, 420
    // ticks; a delay of -1 leaves 5 seconds, 300 ticks.
    struct Case {
        const char* what;
        int64_t format;
        std::vector<Times> rows;
        int64_t ticks;
    } cases[] = {
        {"Eos m:s", 3, {times("1:30", "", "", "", "")}, 5400},
        {"Eos seconds", 3, {times("45", "", "", "", "")}, 2700},
        {"Eos third field ignored", 3, {times("1:05:30", "", "", "", "")}, 3900},
        {"Eos empty", 3, {times("", "9", "", "", "")}, 0},
        {"grandMA1 independent halves", 1, {times("", "2", "1", "", "1m/5")}, 3660},
        {"grandMA2 range", 4, {times("", "", "", "", "2-5")}, 300},
        {"grandMA2 larger row wins", 4, {times("", "1", "", "", ""), times("", "3", "2", "", "")}, 300},
        {"Vx76 with delay", 6, {times("", "0:03", "2", "0:05", "4")}, 420},
        {"Vx76 negative delay", 6, {times("", "0:03", "-1", "0:05", "4")}, 300},
        {"Hog 4 fade beats duration", 5, {times("10", "0:12", "", "", "")}, 720},
        {"grandMA3 duration", 7, {times("10", "0:02", "", "", "")}, 600},
        {"truncated", 3, {times("1.999", "", "", "", "")}, 119},
        {"negative counts as 0", 3, {times("-4", "", "", "", "")}, 0},
    };
    for (const auto& c : cases) {
        const auto seconds = CueRunningTime::Seconds(c.format, c.rows);
        ASSERT_TRUE(seconds.has_value()) << c.what;
        EXPECT_EQ(CueRunningTime::Ticks(*seconds), c.ticks) << c.what;
    }
}

TEST(CueRunningTime, NoRowsOrWholeHog2StartNoTimer)
{
    // No value is not the same as 0: a row with an empty duration gives 0 ticks above, while an
    // empty row list gives no value.
    EXPECT_FALSE(CueRunningTime::Seconds(3, {}).has_value());
    EXPECT_FALSE(CueRunningTime::Seconds(2, {times("10", "10", "", "", "")}).has_value());
}

} // namespace
