/*
 * Checks tracked cue lists from three sides: range queries over hand-set levels, lists built from
 * a show database, and random runs of adds and sets compared with a plain per-cue model. Levels go
 * in for a pair of numbers and a cue, through SetLevel for that cue alone or through TrackLevel
 * for it and the later ones, and are read back cue by cue or summed up over a range. Cues have to
 * be added before their levels, because a cue added afterwards reads 0. The last test bounds the
 * heap that a large carried set may take.
 */
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueList.h"
#include "db/SQLiteDatabase.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <map>
#include <random>

namespace {

// Adds the cues in the order given, which is also the order the range queries follow. The sequence
// text comes back in parentheses in FirstActiveCue, as in "2 (3)".
CTrackedCueList cues(std::initializer_list<double> numbers, const char* sequence = "1")
{
    CTrackedCueList list{QString::fromLatin1(sequence)};
    for (double n : numbers)
        list.AddCue(n, 0);
    return list;
}

// One range and its expected answers. Both 0..0 and -1..1 cover the whole list, while 2..0 covers
// nothing, so a zero at the far end alone does not mean an open end. CountCuesAboveZero needs both
// ends to be listed cues: 1.5..3 counts 0 where the statistics still find 2.
struct RangeCase {
    double from, to;
    int64_t counted; // CountCuesAboveZero: exact ends only
    int64_t active;  // GetChannelStatistics
    const char* first;
    // Highest level inside the range only: 1..2 gives 40 although cue 3 holds 70.
    double maximum;
};

TEST(TrackedCueListRanges, ExactAndLooseEnds)
{
    // Cues 1, 2, 3 with levels 0, 40, 70 for channel 5.
    CTrackedCueList list = cues({1, 2, 3}, "3");
    list.SetLevel(5, 0, 2, 0, 40);
    list.SetLevel(5, 0, 3, 0, 70);
    const RangeCase cases[] = {
        {0, 0, 2, 2, "2 (3)", 70},   {-1, 1, 2, 2, "2 (3)", 70}, // the whole list
        {1.5, 3, 0, 2, "2 (3)", 70}, {1, 10, 0, 2, "2 (3)", 70}, {2, 1, 0, 0, "", 0},       {4, 10, 0, 0, "", 0},
        {3, 3, 1, 1, "3 (3)", 70},   {2, 0, 0, 0, "", 0},        {1, 2, 1, 1, "2 (3)", 40},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(list.CountCuesAboveZero(5, 0, c.from, c.to), c.counted) << c.from << ".." << c.to;
        const CTrackStatistics stats = list.GetChannelStatistics(5, 0, c.from, c.to);
        EXPECT_EQ(stats.ActiveCues, c.active) << c.from << ".." << c.to;
        EXPECT_EQ(stats.FirstActiveCue, QString::fromLatin1(c.first)) << c.from << ".." << c.to;
        EXPECT_EQ(stats.MaximumLevel, c.maximum) << c.from << ".." << c.to;
    }
    // Another pair, never set, and an empty list.
    EXPECT_EQ(list.GetChannelStatistics(1, 20, 0, 0).ActiveCues, 0);
    const CTrackStatistics none = cues({}).GetChannelStatistics(5, 0, 0, 0);
    EXPECT_EQ(none.ActiveCues, 0);
    EXPECT_TRUE(none.FirstActiveCue.isEmpty());
}

TEST(TrackedCueListRanges, FirstActiveCueIsInListOrderAndNegativeLevelsStayOut)
{
    // Cue 7 stands first but holds -10, so it is neither the first active cue nor counted: 12.5
    // comes first and two cues are active.
    CTrackedCueList list = cues({7, 12.5, 13}, "2");
    list.SetLevel(5, 0, 12.5, 0, 30);
    list.SetLevel(5, 0, 13, 0, 90);
    list.SetLevel(5, 0, 7, 0, -10);
    const CTrackStatistics stats = list.GetChannelStatistics(5, 0, 0, 0);
    EXPECT_EQ(stats.FirstActiveCue, QStringLiteral("12.5 (2)"));
    EXPECT_EQ(stats.ActiveCues, 2);
    EXPECT_EQ(stats.MaximumLevel, 90);
}

TEST(SequenceListsBuild, CuesStoredOutOfOrderAreListedAndTrackedInNumericOrder)
{
    auto show = SQLiteDatabase::create();
    ASSERT_TRUE(show->CreateDatabase());
    ASSERT_TRUE(show->SQLExecute(QStringLiteral(
        "CREATE TABLE CueList (rowID integer PRIMARY KEY, SequenceID varchar, CueNumberAsNumeric double, Part varchar)")));
    // Sequence A is stored as 1, 3, 2 part 2, 2 part 1, 4, so cue numbers and parts both need
    // sorting. B is stored first to show that the sequences themselves are not sorted.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral(
        "INSERT INTO CueList (SequenceID, CueNumberAsNumeric, Part) VALUES ('B', 1, ''), ('A', 1, ''), ('A', 3, ''), "
        "('A', 2, '2'), ('A', 2, '1'), ('A', 4, 'x')")));
    CTrackedCueDataController controller;
    controller.BuildSequenceCueLists(show);
    ASSERT_EQ(controller.CueLists().size(), 2u);
    EXPECT_EQ(controller.CueLists()[0]->SequenceID, QStringLiteral("B")); // sequences in the order found
    auto list = controller.GetSequenceCueList(QStringLiteral("A"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->CueNumberArray, (std::vector<double>{1, 2, 2, 3, 4}));
    // Part 'x' has no leading number and is expected as empty text, the same as a part stored
    // empty.
    EXPECT_EQ(list->CuePartArray, (QStringList{"", "1", "2", "", ""}));
    // Four entries (1, 2, 2, 3) lie within these ends, yet 3 is expected, the number of distinct
    // cues.
    EXPECT_EQ(list->CountCues(1, 3), 3);
    EXPECT_EQ(list->GetCueBefore(3), 2);

    auto tracked = controller.GetSequenceTrackedCueList(QStringLiteral("A"));
    ASSERT_TRUE(tracked);
    // The tracked list holds cue 2 once despite its two parts, so four levels come back. The 50
    // first reaches cues 2, 3 and 4; the 0 then replaces it from cue 3 on, which leaves 0, 50, 0,
    // 0.
    tracked->TrackLevel(5, 0, 2, 0, 50);
    tracked->TrackLevel(5, 0, 3, 0, 0);
    std::vector<double> levels;
    for (const CTrackedCue& cue : tracked->CueArray)
        levels.push_back(cue.GetLevel(5, 0));
    EXPECT_EQ(levels, (std::vector<double>{0, 50, 0, 0}));
}

} // namespace

namespace {

// Each cue with a table of its own levels: what the list must answer.
struct PerCueLevels {
    // Runs parallel to levels: entry i of both belongs to the same cue, in the order the cues were
    // added.
    std::vector<double> numbers;
    std::vector<std::map<std::pair<int64_t, int64_t>, double>> levels;

    void add(double n)
    {
        // Zero, negative and repeated numbers are dropped, and the list under test must drop the
        // same ones or the sizes compared later differ.
        if (n > 0 && std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
            numbers.push_back(n);
            levels.emplace_back();
        }
    }
    // Carrying goes by position, not by number: after adding 5, 2, 3, a carried set at 2 reaches 3
    // but not 5. A set at an unknown cue changes nothing.
    void set(int64_t c, int64_t f, double n, double level, bool carry)
    {
        const auto at = std::find(numbers.begin(), numbers.end(), n);
        if (at == numbers.end())
            return;
        for (auto i = size_t(at - numbers.begin()); i < numbers.size(); ++i) {
            levels[i][{c, f}] = level;
            if (!carry)
                break;
        }
    }
};

TEST(TrackedCueListLevels, MixedSetsCarriesAndLateCuesReadAsEachCueHoldingItsOwn)
{
    // The fixed seed makes each run draw the same steps, so a reported round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        CTrackedCueList list(QStringLiteral("1"));
        PerCueLevels expected;
        // Draws 0, 0.5, 1 up to 6. With 13 values in 60 steps, repeated cues, the rejected 0 and
        // sets at cues not yet added all come up.
        auto cue = [&] { return double(std::uniform_int_distribution<int>(0, 12)(random)) / 2; };
        for (int step = 0; step < 60; ++step) {
            const int64_t c = std::uniform_int_distribution<int>(0, 2)(random);
            const int64_t f = std::uniform_int_distribution<int>(0, 1)(random);
            const double n = cue();
            const double level = std::uniform_int_distribution<int>(-1, 3)(random) * 25.0;
            switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0: // a cue added after levels were given reads none of them
                list.AddCue(n, 0);
                expected.add(n);
                break;
            case 1:
                list.SetLevel(c, f, n, 0, level);
                expected.set(c, f, n, level, false);
                break;
            default: // carried into every later cue
                list.TrackLevel(c, f, n, 0, level);
                expected.set(c, f, n, level, true);
            }
        }
        // Has to stop the test on a mismatch, since the loops below index CueArray by the model's
        // size.
        ASSERT_EQ(list.CueArray.size(), expected.numbers.size());
        for (int64_t c = 0; c <= 2; ++c)
            for (int64_t f = 0; f <= 1; ++f) {
                // The whole list, and from its second cue to its last.
                int64_t above = 0, aboveFromSecond = 0;
                // Starts at 0, so a pair with nothing but negative levels is expected to report a
                // maximum of 0.
                double maximum = 0;
                QString first;
                for (size_t i = 0; i < expected.numbers.size(); ++i) {
                    const auto it = expected.levels[i].find({c, f});
                    const double level = it == expected.levels[i].end() ? 0 : it->second;
                    ASSERT_EQ(list.CueArray[i].GetLevel(c, f), level) << "round " << round << " cue " << i;
                    if (level > 0 && first.isEmpty())
                        first = QString::number(expected.numbers[i]) + QStringLiteral(" (1)");
                    above += level > 0 ? 1 : 0;
                    aboveFromSecond += level > 0 && i > 0 ? 1 : 0;
                    maximum = std::max(maximum, level);
                }
                const CTrackStatistics stats = list.GetChannelStatistics(c, f, 0, 0);
                EXPECT_EQ(list.CountCuesAboveZero(c, f, 0, 0), above);
                EXPECT_EQ(stats.ActiveCues, above);
                EXPECT_EQ(stats.FirstActiveCue, first);
                EXPECT_EQ(stats.MaximumLevel, maximum);
                // The ends are taken by position, so they may fall in number: cues added as 5, 2,
                // 1 give the range 2..1, which still covers the last two entries.
                if (expected.numbers.size() > 1) {
                    EXPECT_EQ(list.CountCuesAboveZero(c, f, expected.numbers[1], expected.numbers.back()), aboveFromSecond);
                }
            }
    }
}

int64_t heapInUse()
{
    // uordblks counts the bytes in use inside the malloc arenas and hblkhd those in separately
    // mapped blocks, where large arrays may end up; leaving either out would hide part of the
    // list's memory.
    const struct mallinfo2 m = mallinfo2();
    return int64_t(m.uordblks + m.hblkhd);
}

TEST(TrackedCueListLevels, ALevelCarriedIntoEveryLaterCueIsHeldOnceNotOncePerCue)
{
    // One cue per device, device d lit from cue d on: 4.5 million levels
    // to read back, which one table per cue holds at well over 100 MB.
    constexpr int64_t n = 3000;
    // Taken before the list exists, so the difference includes its cues as well as its levels.
    const int64_t before = heapInUse();
    CTrackedCueList list(QStringLiteral("1"));
    for (int64_t c = 1; c <= n; ++c)
        list.AddCue(double(c), 0);
    for (int64_t d = 1; d <= n; ++d)
        list.TrackLevel(d, 0, double(d), 0, 50);
    EXPECT_LT(heapInUse() - before, 32 * 1024 * 1024);
    // First, middle and last device: the expected counts are 3000, 1501 and 1, because device d is
    // lit in cues d to 3000.
    for (const int64_t d : {int64_t(1), n / 2, n}) {
        EXPECT_EQ(list.CountCuesAboveZero(d, 0, 0, 0), n - d + 1);
        if (d > 1) {
            EXPECT_EQ(list.CueArray[size_t(d - 2)].GetLevel(d, 0), 0); // the cue before
        }
        EXPECT_EQ(list.CueArray[size_t(d - 1)].GetLevel(d, 0), 50);
        EXPECT_EQ(list.CueArray[size_t(n - 1)].GetLevel(d, 0), 50);
    }
}

} // namespace
