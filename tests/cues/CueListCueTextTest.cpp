/*
 * Checks how typed cue text splits into a list and a cue number, how a number takes its normal
 * spelling, and how the search finds that spelling among rows written "cue,part". FindCueRow
 * compares the cue half as text, so its results depend on the normalising. The functions take
 * plain strings, so no show or view is needed.
 */
#include "cues/cuelist/CueListCueText.h"

#include <gtest/gtest.h>

namespace {

using namespace CueListCueText;

TEST(CueListCueText, TextsSplitIntoListAndCue)
{
    struct Case {
        const char* text;
        bool listAndCue; // ParseCueListCue rather than ParseCue
        const char* list;
        const char* cue;
    };
    // Two dots outrank the backslash: "2\12.5.1" splits at its first dot into list "2\12" and cue
    // 5.1. A lone "12.5" gives ParseCueListCue neither part.
    const Case cases[] = {
        {"12.5", false, "", "12.5"}, {"2.12.5", false, "2", "12.5"}, {"2.12.5.9", false, "2", "12.5"},
        {"", false, "", ""},         {"2\\12.5", true, "2", "12.5"}, {"2\\12\\7", true, "2", "12"},
        {"2\\", true, "2", ""},      {"2.12.5", true, "2", "12.5"},  {"2\\12.5.1", true, "2\\12", "5.1"},
        {"12.5", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const Request r = c.listAndCue ? ParseCueListCue(text) : ParseCue(text);
        EXPECT_EQ(r.list, QLatin1String(c.list));
        EXPECT_EQ(r.cue, QLatin1String(c.cue));
    }
}

TEST(CueListCueText, CueNumbersNormaliseToTheirValue)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"}, {"05", "5"}, {"5.0", "5"}, {"12.50", "12.5"}, {"abc", "0"}, {"7x", "7"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(Normalise(QString::fromLatin1(text)), QLatin1String(normal)) << text;
}

TEST(CueListCueText, TheWalkFindsTheFirstRowWhoseCueNumberIsTheNormalisedText)
{
    const QStringList rows = {"1,", "3,0", "5,", "5,1", "6,0", "05,", "8,", "12.50,", "12.5,"};
    struct Case {
        int64_t selected;
        const char* cue;
        int64_t found;
    };
    // From row 4 (cue 6), cue 5 is not beyond the selection, so the walk starts at the top and
    // finds row 2. "12.50" is sought as 12.5, so it passes row 7 and ends at row 8.
    const Case cases[] = {
        {-1, "5", 2}, {-1, "05", 2},  {-1, "5.0", 2}, {0, "6", 4},    {1, "8", 6}, {-1, "12.5", 8},
        {4, "5", 2},  {-1, "99", -1}, {-1, "", -1},   {6, "12.5", 8}, {3, "6", 4}, {-1, "12.50", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cue) + " from " + std::to_string(c.selected));
        EXPECT_EQ(FindCueRow(rows, c.selected, QString::fromLatin1(c.cue)), c.found);
    }
    EXPECT_EQ(FindCueRow({}, -1, QStringLiteral("5")), -1);
    // A cue stored only in another spelling of its number is not found.
    EXPECT_EQ(FindCueRow({"1,", "05,", "12.50,"}, -1, QStringLiteral("5")), -1);
    EXPECT_EQ(FindCueRow({"1,", "05,", "12.50,"}, -1, QStringLiteral("12.5")), -1);
}

TEST(CueListCueText, AWalkFromTheSelectedRowNeverLooksAbove)
{
    // Rows out of cue order: cue 8 lies above the selected cue 3.
    const QStringList rows = {"1,", "8,", "2,", "4,", "3,", "9,"};
    // Cue 8 is beyond the selected cue 3, so the walk starts at row 4 and misses row 1.
    EXPECT_EQ(FindCueRow(rows, 4, QStringLiteral("8")), -1);
    EXPECT_EQ(FindCueRow(rows, 4, QStringLiteral("9")), 5);
    EXPECT_EQ(FindCueRow(rows, 4, QStringLiteral("2")), 2); // not beyond: from the top
    EXPECT_EQ(FindCueRow(rows, 0, QStringLiteral("8")), 1);
}

// "abc" normalises to 0, which an empty cue number must not match.
TEST(CueListCueText, ARowWithoutACueNumberIsNoCueZero) { EXPECT_EQ(FindCueRow({",", ",1", "0,"}, -1, QStringLiteral("abc")), 2); }

} // namespace
