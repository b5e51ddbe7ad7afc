#include "presets/analysis/IntensityLevel.h"
#include "presets/analysis/RedundantMoveTest.h"

#include <gtest/gtest.h>

namespace {

struct LevelCase {
    const char* text;
    bool up;
    int64_t level;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class IntensityLevelTable : public ::testing::TestWithParam<LevelCase> {};

TEST_P(IntensityLevelTable, ReadsTheLevelOfTheText)
{
    EXPECT_EQ(IntensityLevel(QString::fromUtf8(GetParam().text)), GetParam().level);
    EXPECT_EQ(IsIntensityUp(QString::fromUtf8(GetParam().text)), GetParam().up);
}

INSTANTIATE_TEST_SUITE_P(Texts, IntensityLevelTable,
                         ::testing::Values(LevelCase{"Full", true, 100}, LevelCase{"(Full)", true, 100},
                                           LevelCase{"full", true, 100}, LevelCase{"50%", true, 50}, LevelCase{"(50)", true, 50},
                                           LevelCase{"0", false, 0}, LevelCase{"0.9", false, 0}, LevelCase{"-5", false, -5},
                                           LevelCase{"abc", false, 0}, LevelCase{"", false, 0}, LevelCase{"((50))", false, 0}));

// Rows of one channel: slot 1 is the intensity (named Dim), slot 2 Pan.
RedundantMoveRow row(const QString& cue, const QString& dim, const QString& panValue, const QString& panPreset, int64_t slots = 2,
                     int64_t dimmer = 1)
{
    RedundantMoveRow r;
    r.CueNumber = cue;
    r.NumParameters = slots;
    r.DimmerParameterNumber = dimmer;
    r.Names = {QStringLiteral("Dim"), QStringLiteral("Pan")};
    r.Values = {dim, panValue};
    r.Presets = {QString(), panPreset};
    return r;
}

class RedundantMoves : public ::testing::Test {
protected:
    QStringList lines;
    RedundantMoveTest test{[this](const QString& line) { lines << line; }};

    void run(const std::vector<RedundantMoveRow>& rows)
    {
        test.startChannel();
        for (const auto& r : rows)
            test.step(r);
        test.endChannel();
    }
};

TEST_F(RedundantMoves, ADarkFirstRowThatStaysDarkIsReportedWithAllItsSlots)
{
    run({row("1", "0", "10", "P3"), row("2", "", "", ""), row("3", "0", "10", "P3")});
    EXPECT_EQ(lines, (QStringList{"Redundent Move - Cue : 1",
                                  "    Parameter : Dim Preset/Value : ", "    Parameter : Pan Preset/Value : P3"}));
}

TEST_F(RedundantMoves, EachDarkMoveIsReportedWhenTheNextDarkMoveReplacesIt)
{
    std::vector<RedundantMoveRow> rows{row("1", "50", "10", "P1"), row("2", "0", "20", "P2"), row("3", "0", "", ""),
                                       row("4", "0", "30", "P3")};
    test.startChannel();
    test.step(rows[0]);
    test.step(rows[1]);
    test.step(rows[2]);
    EXPECT_TRUE(lines.isEmpty());
    test.step(rows[3]);
    EXPECT_EQ(lines, (QStringList{"Redundent Move - Cue : 2", "    Parameter : Pan Preset/Value : P2"}));
    test.endChannel();
    EXPECT_EQ(lines.mid(2), (QStringList{"Redundent Move - Cue : 4", "    Parameter : Pan Preset/Value : P3"}));
}

TEST_F(RedundantMoves, MovesSeenWhenTheIntensityComesUpAreNotReported)
{
    run({row("1", "50", "10", "P1"), row("2", "0", "20", "P2"), row("3", "Full", "", "")});
    EXPECT_TRUE(lines.isEmpty());
    // A move in the row that brings the intensity up is no dark move.
    run({row("1", "0", "10", "P1"), row("2", "50", "20", "P2")});
    EXPECT_TRUE(lines.isEmpty());
    // The same value and preset in other letters is no move; an empty intensity tracks the last one.
    run({row("1", "50", "x", "P1"), row("2", "0", "X", "p1"), row("3", "", "", ""), row("4", "(50)", "", "")});
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(RedundantMoves, SlotCountsPastTheTableAreHeldToIt)
{
    // N = 150 and D = 120: no slot past 100 is read, and the channel counts as one without an intensity slot.
    RedundantMoveRow first = row("1", "50", "10", "P1", 150, 120);
    RedundantMoveRow second = row("2", "50", "20", "P2", 150, 120);
    run({first, second});
    EXPECT_EQ(lines.first(), QStringLiteral("Redundent Move - Cue : 2"));
}

TEST_F(RedundantMoves, NothingOfOneChannelReachesTheNext)
{
    test.startChannel();
    test.step(row("1", "50", "10", "P1"));
    test.step(row("2", "0", "20", "P2"));
    // The channel ends without its end step; the next one starts lit and tracks its own values.
    run({row("1", "50", "20", "P2"), row("2", "0", "20", "P2")});
    EXPECT_TRUE(lines.isEmpty());
    // No slots: nothing is reported whatever follows.
    run({row("1", "0", "10", "P1", 0), row("2", "0", "20", "P2", 0)});
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
