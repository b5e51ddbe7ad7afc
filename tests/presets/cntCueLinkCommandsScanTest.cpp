/*
 * Checks the scanner that picks Exec and Macro references out of cue link texts, and the two
 * orderings used for items and cues. A table of cases feeds link texts one after another into a
 * single scanner, then compares the collected type and item pairs in order. The sort test uses the
 * comparison functions as a less-than test, by asking whether their result is below 0.
 */
#include "presets/consoleviews/cntCueLinkCommandsScan.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct ScanCase {
    const char* name;
    std::vector<const char*> links;
    std::vector<std::pair<const char*, const char*>> items;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ScanCase. Failures
// then show the case name instead of raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class CueLinkScanTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(CueLinkScanTable, ListsEachDistinctReferenceInTheFormMetFirst)
{
    // One scanner takes all links of a case, so a reference repeated in a later link has to be
    // dropped too.
    CueLinkScan scan;
    for (const char* link : GetParam().links)
        scan.Scan(QString::fromUtf8(link));
    std::vector<std::pair<QString, QString>> got;
    for (const auto& item : scan.Items())
        got.emplace_back(item.type, item.item);
    std::vector<std::pair<QString, QString>> want;
    for (const auto& [type, item] : GetParam().items)
        want.emplace_back(QString::fromUtf8(type), QString::fromUtf8(item));
    EXPECT_EQ(got, want);
}

// Exec references compare as number pairs: "1.5", "01.05" and "1.5;" are all 1 and 5, so the first
// spelling stays, semicolon included if it had one. Pages run to 128 and numbers to 60. A word
// counts as 0 and 0, so "Off" repeats "Main". Two spaces after Exec leave an empty reference and
// nothing is listed.
INSTANTIATE_TEST_SUITE_P(
    Links, CueLinkScanTable,
    ::testing::Values(ScanCase{"NoKeyword", {"Go 5", ""}, {}},
                      ScanCase{"ExecAndMacro", {"Go Exec 1.5; Macro 3;"}, {{"Exec", "1.5;"}, {"Macro", "3"}}},
                      ScanCase{"SamePairWrittenTwoWays", {"Exec 1.5", "Exec 01.05", "Exec 1.5;"}, {{"Exec", "1.5"}}},
                      ScanCase{"PageOrNumberOutOfRange", {"Exec 129.1", "Exec 1.61", "Exec -1.5", "Exec 1.-2"}, {}},
                      ScanCase{"EdgesOfTheTable", {"Exec 128.60", "Exec 0.0"}, {{"Exec", "128.60"}, {"Exec", "0.0"}}},
                      ScanCase{"WordsCountAsPairZero", {"Exec Main", "Exec Off"}, {{"Exec", "Main"}}},
                      ScanCase{"ExecWithoutReference", {"Exec", "Exec  1.5"}, {}},
                      ScanCase{"KeywordInSmallLetters", {"exec 2.3"}, {{"exec", "2.3"}}},
                      ScanCase{"MacroInAnyCase", {"Macro 7", "MACRO 7"}, {{"Macro", "7"}}},
                      ScanCase{
                          "QuotedMacroName", {"Macro \"Open Stage\"; Exec 2.1"}, {{"Macro", "\"Open Stage\""}, {"Exec", "2.1"}}},
                      ScanCase{"QuotedNameOfThreeTokens", {"Macro \"A B C\";"}, {{"Macro", "\"A B C\""}}},
                      ScanCase{"OneTokenQuotedName", {"Macro \"X\" Macro 4"}, {{"Macro", "\"X\""}, {"Macro", "4"}}},
                      ScanCase{"UnclosedQuoteRunsToTheEnd", {"Macro \"A B"}, {{"Macro", "\"A B "}}}));

TEST(CueLinkScan, ItemsSortAsNumberPairsAndCuesByNumber)
{
    // 1.10 means 1 and 10, so it follows 1.2, although as a decimal it would come first.
    std::vector<QString> items{QStringLiteral("12"), QStringLiteral("2.1"), QStringLiteral("1.10"), QStringLiteral("3"),
                               QStringLiteral("1.2")};
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return CueLinkScan::compareItems(a, b) < 0; });
    const std::vector<QString> wantItems{QStringLiteral("1.2"), QStringLiteral("1.10"), QStringLiteral("2.1"),
                                         QStringLiteral("3"), QStringLiteral("12")};
    EXPECT_EQ(items, wantItems);
    EXPECT_EQ(CueLinkScan::compareItems(QStringLiteral("1.05"), QStringLiteral("1.5")), 0);

    // As text "10" would come before "2"; by number the order is 1, 1.5, 2, 10.
    std::vector<QString> cues{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1.5"), QStringLiteral("1")};
    std::stable_sort(cues.begin(), cues.end(),
                     [](const QString& a, const QString& b) { return CueLinkScan::compareCues(a, b) < 0; });
    const std::vector<QString> wantCues{QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("10")};
    EXPECT_EQ(cues, wantCues);
}

} // namespace
