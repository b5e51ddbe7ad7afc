#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueList.h"
#include "db/SQLiteDatabase.h"

#include <gtest/gtest.h>

namespace {

CTrackedCueList cues(std::initializer_list<double> numbers, const char* sequence = "1")
{
    CTrackedCueList list{QString::fromLatin1(sequence)};
    for (double n : numbers)
        list.AddCue(n, 0);
    return list;
}

struct RangeCase {
    double from, to;
    int64_t counted; // CountCuesAboveZero: exact ends only
    int64_t active;  // GetChannelStatistics
    const char* first;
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
    EXPECT_EQ(list->CuePartArray, (QStringList{"", "1", "2", "", ""}));
    EXPECT_EQ(list->CountCues(1, 3), 3);
    EXPECT_EQ(list->GetCueBefore(3), 2);

    auto tracked = controller.GetSequenceTrackedCueList(QStringLiteral("A"));
    ASSERT_TRUE(tracked);
    tracked->TrackLevel(5, 0, 2, 0, 50);
    tracked->TrackLevel(5, 0, 3, 0, 0);
    std::vector<double> levels;
    for (const CTrackedCue& cue : tracked->CueArray)
        levels.push_back(cue.GetLevel(5, 0));
    EXPECT_EQ(levels, (std::vector<double>{0, 50, 0, 0}));
}

} // namespace
