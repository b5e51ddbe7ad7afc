/*
 * Checks the texts a usage row shows for one channel pair and for its presets. Each sequence's
 * levels go into a tracked cue list, a static function reduces the lists to statistics, and the
 * row formats those. Preset counts come from the row's own record lists instead, and the last test
 * covers how a single preset record gathers its active cues.
 */
#include "cues/tracking/CChannelUsageRow.h"
#include "cues/tracking/CPresetUse.h"
#include "cues/tracking/CTrackedCueList.h"

#include <gtest/gtest.h>

namespace {

// Cues 1 to 4 start without levels, so each test sets just the ones it needs.
std::shared_ptr<CTrackedCueList> fourCues(const char* sequence)
{
    auto list = std::make_shared<CTrackedCueList>(QString::fromLatin1(sequence));
    for (double c : {1, 2, 3, 4})
        list->AddCue(c, 0);
    return list;
}

TEST(ChannelUsageRow, IntensityFiguresOfATrackedChannel)
{
    auto one = fourCues("1");
    // TrackLevel carries 50 from cue 2 through cue 4, three active cues, while SetLevel below
    // touches cue 4 alone.
    one->TrackLevel(5, 0, 2, 0, 50);
    auto two = fourCues("2");
    two->SetLevel(5, 0, 4, 0, 80);
    const std::vector<std::shared_ptr<const CTrackedCueList>> lists{one, two};

    struct Case {
        const char* sequence;
        double from, to;
        const char* intCues;
        const char* intMax;
        const char* firstCue;
    };
    // Range 3 to 4 of sequence 1 counts cues 3 and 4, hence 2. For all sequences the figures are 3
    // + 1 cues and the larger of 50 and 80. Sequence 9 matches no list.
    const Case cases[] = {
        {"1", 0, 0, "3", "50", "2 (1)"},   {"1", 3, 4, "2", "50", "3 (1)"},
        {"1", 4, 3, "3", "50", "2 (1)"},   // reversed range: the whole sequence
        {"all", 3, 3, "4", "80", "2 (1)"}, // every sequence, no range
        {"2", 0, 0, "1", "80", "4 (2)"},   {"9", 0, 0, "UNUSED", "", ""},
    };
    for (const Case& c : cases) {
        CChannelUsageRow row;
        row.SetIntensity(CChannelUsageRow::Statistics(lists, 5, 0, QString::fromLatin1(c.sequence), c.from, c.to));
        EXPECT_EQ(row.IntCues, QString::fromLatin1(c.intCues)) << c.sequence << ' ' << c.from;
        EXPECT_EQ(row.intMax, QString::fromLatin1(c.intMax)) << c.sequence << ' ' << c.from;
        EXPECT_EQ(row.FirstCue, QString::fromLatin1(c.firstCue)) << c.sequence << ' ' << c.from;
    }
    // Sequence IDs are compared without letter case, and the first list of the
    // chosen sequence gives the figures: the tracking pass feeds every row of
    // such a sequence into that one list.
    auto upper = fourCues("A");
    upper->SetLevel(5, 0, 1, 0, 30);
    auto lower = fourCues("a");
    lower->SetLevel(5, 0, 3, 0, 60);
    // The search for "a" meets the list "A" first, so the result is one cue at 30, not the 60 of
    // the later list.
    const CTrackStatistics first = CChannelUsageRow::Statistics({one, upper, lower}, 5, 0, QStringLiteral("a"), 0, 0);
    EXPECT_EQ(first.ActiveCues, 1);
    EXPECT_EQ(first.MaximumLevel, 30);
    EXPECT_EQ(first.FirstActiveCue, QStringLiteral("1 (A)"));
    // A pair never active.
    CChannelUsageRow unused;
    unused.SetIntensity(CChannelUsageRow::Statistics(lists, 6, 0, QStringLiteral("All"), 0, 0));
    EXPECT_EQ(unused.IntCues, QStringLiteral("UNUSED"));
    EXPECT_TRUE(unused.intMax.isEmpty());
}

TEST(ChannelUsageRow, PresetCountsFollowThePresetCheck)
{
    CChannelUsageRow row;
    // A dash stands for "not checked" and so differs from a checked count of 0.
    row.SetPresetCounts(false);
    EXPECT_EQ((QStringList{row.PositonPresets, row.ColourPresets, row.GoboPresets, row.AllPresets}),
              (QStringList{"-", "-", "-", "-"}));
    auto used = std::make_shared<CPresetUse>();
    row.PresetUseList->AddUsedGoboPreset(used);
    row.PresetUseList->AddUsedGoboPreset(used); // the same record twice stands twice
    // An unused record goes into its own list and leaves the used count at 2; the null record
    // below is dropped.
    row.PresetUseList->AddUnusedGoboPreset(std::make_shared<CPresetUse>());
    row.PresetUseList->AddUsedColourPreset(nullptr);
    row.SetPresetCounts(true);
    EXPECT_EQ((QStringList{row.PositonPresets, row.ColourPresets, row.GoboPresets, row.AllPresets}),
              (QStringList{"0", "0", "2", "0"}));
    EXPECT_TRUE(row.PresetUseList->UsedColourPresetList.empty());
    row.PresetUseList->ClearLists();
    EXPECT_EQ(row.PresetUseList->GetUsedGoboPresetCount(), 0);
    EXPECT_TRUE(row.PresetUseList->UnusedGoboPresetList.empty());
}

TEST(PresetUse, ActiveCuesAreJoinedInCountingOrder)
{
    CPresetUse use;
    use.AddActiveCue(QString());
    EXPECT_TRUE(use.ActiveInCues.isEmpty());
    for (const char* cue : {"2 (1)", "3 (1)", "2 (1)"}) {
        // Counting and joining are separate calls, so a caller has to make both for an active cue.
        use.IncrementActiveCueCount();
        use.AddActiveCue(QString::fromLatin1(cue));
    }
    use.IncrementInactiveCueCount();
    EXPECT_EQ(use.ActiveInCues, QStringLiteral("2 (1);3 (1);2 (1)"));
    EXPECT_EQ(use.ActiveInCues.split(QLatin1Char(';')), (QStringList{"2 (1)", "3 (1)", "2 (1)"}));
    EXPECT_EQ(use.ActiveCueCount, 3);
    EXPECT_EQ(use.InactiveCueCount, 1);
    // Once the text holds an entry, an empty cue still brings its separator.
    use.AddActiveCue(QString());
    EXPECT_TRUE(use.ActiveInCues.endsWith(QLatin1Char(';')));
}

} // namespace
