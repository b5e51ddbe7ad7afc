#include "cues/dataviews/ChannelDataSimpleBuild.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

using namespace ChannelDataSimpleBuild;

namespace {

// Parameter 1 is the intensity, parameter 2 the one judged.
InputRow row(const char* cue, const char* dimmer, const char* pan, int64_t d = 1)
{
    InputRow r;
    r.cueNumber = QString::fromLatin1(cue);
    r.numParameters = 2;
    r.dimmer = d;
    r.slots = {{QStringLiteral("Dim"), QString(), QString::fromLatin1(dimmer)},
               {QStringLiteral("Pan"), QStringLiteral("v"), QString::fromLatin1(pan)}};
    return r;
}

TEST(ChannelDataSimpleBuild, IntensityTextsReadAsLevels)
{
    const std::pair<const char*, double> cases[]
        = {{"Full", 100}, {"full", 100}, {"50%", 50}, {"%25", 25}, {"", 0}, {"0", 0}, {"P 3", 0}, {"7.5", 7.5}};
    for (const auto& [text, level] : cases)
        EXPECT_EQ(IntensityLevel(QString::fromLatin1(text)), level) << text;
}

TEST(ChannelDataSimpleBuild, PresetsTrackAndPercentTextsAreAbsolute)
{
    const Result r = Build({row("1", "50%", ""), row("2", "", "40%"), row("3", "", "")});
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_TRUE(r.rows[0].slots[1].tracked);
    EXPECT_EQ(r.rows[0].slots[1].preset, QString());
    EXPECT_EQ(r.rows[1].slots[1].preset, QStringLiteral("40%"));
    EXPECT_FALSE(r.rows[1].slots[1].tracked);
    EXPECT_EQ(r.rows[2].slots[1].preset, QStringLiteral("40%"));
    EXPECT_TRUE(r.rows[2].slots[1].tracked);
    // The intensity's own "%" and a carried "%" never count.
    EXPECT_EQ(r.rows[0].slots[0].flags, 0);
    EXPECT_EQ(r.rows[1].slots[1].flags, 1);
    EXPECT_EQ(r.rows[2].slots[1].flags, 0);
    EXPECT_EQ(r.absoluteValues, 1);
    EXPECT_EQ(r.rows[0].slots[1].value, QStringLiteral("v"));
    EXPECT_TRUE(r.rows[0].hasDimmer);
}

TEST(ChannelDataSimpleBuild, LiveMovesFollowTheIntensityTexts)
{
    struct Case {
        const char* what;
        std::vector<InputRow> rows;
        int64_t flag; // of Pan in the last row
    };
    const Case cases[] = {
        {"up from zero", {row("1", "0", "P 1"), row("2", "Full", "P 2")}, 2},
        {"lit both times", {row("1", "Full", "P 1"), row("2", "Full", "P 2")}, 0},
        {"down to zero", {row("1", "60%", "P 1"), row("2", "0", "P 2")}, 2},
        {"no preset stored", {row("1", "0", "P 1"), row("2", "Full", "")}, 0},
        // The previous row stores no intensity: the text before this row
        // holds (0 from the first row), not this row's Full.
        {"previous intensity empty", {row("1", "0", "P 1"), row("2", "", "P 1"), row("3", "Full", "P 2")}, 2},
        {"no intensity parameter", {row("1", "0", "P 1", 0), row("2", "Full", "P 2", 0)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Build(c.rows);
        EXPECT_EQ(r.rows.back().slots[1].flags & 2, c.flag);
        EXPECT_EQ(r.liveMoves, c.flag / 2);
        EXPECT_EQ(r.rows.front().slots[1].flags & 2, 0);
    }
}

TEST(ChannelDataSimpleBuild, APreviousIntensityTextFallsBackToItsStateBeforeTheRow)
{
    // Intensity 1 lit in cue 1, nothing stored in cue 2, 0 in cue 3: the
    // previous level of cue 3 is the carried 60%, so the change is a move.
    InputRow first = row("1", "60%", "P 1");
    InputRow second = row("2", "", "");
    InputRow third = row("3", "0", "P 2");
    EXPECT_EQ(Build({first, second, third}).rows[2].slots[1].flags, 2);
    // The same with the intensity after the parameter (d = 3).
    auto late = [](const char* cue, const char* dim, const char* pan) {
        InputRow r = row(cue, "", pan, 3);
        r.numParameters = 3;
        r.slots.push_back({QStringLiteral("Dim"), QString(), QString::fromLatin1(dim)});
        return r;
    };
    EXPECT_EQ(Build({late("1", "0", "P 1"), late("2", "", "P 1"), late("3", "Full", "P 2")}).rows[2].slots[1].flags, 2);
}

TEST(ChannelDataSimpleBuild, AParameterPastTheListsFails)
{
    InputRow wide = row("1", "", "");
    wide.numParameters = 102;
    EXPECT_THROW(Build({wide}), OutOfBoundsException);
    // The counts of a build that fails stand as far as it got, this row's
    // "%" before the failure included.
    int64_t absolute = 0, moves = 0;
    Builder builder(absolute, moves);
    auto slots = [](const InputRow& r) { return [&r](int64_t n) { return r.slots[size_t(n - 1)]; }; };
    const InputRow first = row("1", "0", "10%");
    EXPECT_EQ(builder.Next(first, slots(first), {}).slots[1].flags, 1);
    InputRow failing = row("2", "", "20%");
    failing.numParameters = 102;
    failing.slots.resize(102);
    EXPECT_THROW(builder.Next(failing, slots(failing), [](int64_t) { return QString(); }), OutOfBoundsException);
    EXPECT_EQ(absolute, 2);
    EXPECT_EQ(moves, 0);
    wide.numParameters = 101;
    EXPECT_EQ(Build({wide}).rows.front().slots.size(), 101u);
    InputRow none = row("1", "", "");
    none.numParameters = 0;
    const Result r = Build({none});
    EXPECT_TRUE(r.rows.front().slots.empty());
    EXPECT_FALSE(r.rows.front().hasDimmer);
}

TEST(ChannelDataSimpleBuild, ActiveCuesCountLitCuesOnce)
{
    auto cue = [](const char* number, const char* preset, const char* value = "") {
        return CountRow{QString::fromLatin1(number),
                        2,
                        {QStringLiteral("Pan"), QStringLiteral("Dim")},
                        {QStringLiteral("P 1"), QString::fromLatin1(preset)},
                        {QString(), QString::fromLatin1(value)}};
    };
    // Two lit parts of cue 2 count once; a lit part after a dark one of
    // the same cue does not count.
    EXPECT_EQ(ActiveCueCount({cue("1", "0"), cue("2", "50"), cue("2", "50"), cue("3", "0"), cue("3", "", "20")}), 1);
    EXPECT_EQ(ActiveCueCount({cue("1", "", "20"), cue("2", "Full")}), 1);
    // Without an intensity name parameter 1 counts: Pan's "P 1" reads 0.
    CountRow unnamed = cue("1", "50");
    unnamed.names = QStringList{QStringLiteral("Pan"), QStringLiteral("Tilt")};
    EXPECT_EQ(ActiveCueCount({unnamed}), 0);
    EXPECT_EQ(ActiveCueCount({}), 0);
    EXPECT_EQ(ActiveCueCountLine(5, QStringLiteral("1"), 0), QStringLiteral("Channel : 5 Seq : 1 Active Cues : 0"));
}

} // namespace
