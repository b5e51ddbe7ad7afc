/*
 * Pins down the text helpers behind the effect display without opening a view or a show database.
 * The first two suites are table driven: each row of a table runs as a test of its own, one
 * counting how often effect 5 is named in a token list, the other filling a single effect line and
 * looking at one cell of the row made from it. The last tests call the helpers directly, for the
 * name of a form and for splitting a fixture or channel entry and matching it.
 */
#include "imports/CMA2_EffectLine.h"
#include "presets/consoleviews/cntEffectDataText.h"

#include <gtest/gtest.h>

namespace {

struct TokenCase {
    const char* effects;
    int references; // of effect 5
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TokenCase. Without it a failing row would be reported as raw bytes.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << '"' << c.effects << '"'; }

class EosEffectTokenTable : public ::testing::TestWithParam<TokenCase> {};

TEST_P(EosEffectTokenTable, CountsTheTokensThatNameEffectFiveInsideAnEffectList)
{
    EXPECT_EQ(EosEffectTokens::CountReferences(QString::fromUtf8(GetParam().effects), QStringLiteral("5")),
              GetParam().references);
}

// A kind letter stays in force until another one replaces it: in "E2 5" the 5 still belongs to E
// and counts, in "E2 M1 5" it belongs to M and does not. A number before any letter counts for
// nothing. Numbers compare whole, so E15 is no 5, and each token counts, so "E5 5" gives 2.
INSTANTIATE_TEST_SUITE_P(Tokens, EosEffectTokenTable,
                         ::testing::Values(TokenCase{"E5", 1}, TokenCase{"E 5", 1}, TokenCase{"E2 5", 1}, TokenCase{"e5", 1},
                                           TokenCase{"E15", 0}, TokenCase{"M5", 0}, TokenCase{"E2 M1 5", 0}, TokenCase{"E5 5", 2},
                                           TokenCase{"5", 0}, TokenCase{"", 0}, TokenCase{"E2 Q1 E5", 1}));

struct LineCase {
    const char* name;
    // A lambda without captures converts to this plain pointer, so each row can set just the
    // fields it is about.
    void (*fill)(CMA2_EffectLine&);
    int column;
    const char* text;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class EffectLineCellTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(EffectLineCellTable, WritesTheCellOfTheLine)
{
    CMA2_EffectLine line;
    // Set before the row's fill runs, so that a row can still replace the form, as
    // FormWithoutAName does with 0 and 2.
    line.EffectLine_Flag_Form = 3;
    line.EffectLine_Flag_SubForm = 1;
    GetParam().fill(line);
    const QStringList cells = EffectLineCells(line, QString(), QString());
    // Stops the test here if the row has another width, since the column is an index into it.
    ASSERT_EQ(cells.size(), 18);
    EXPECT_EQ(cells.at(GetParam().column), QString::fromUtf8(GetParam().text));
}

// Flags are read without regard to case, and an unset one counts as false. The fixture cell is a
// count of the TAB-separated entries: none gives "0" rather than a blank, and "F3/C4" is one
// entry, so the three-entry list gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cells, EffectLineCellTable,
    ::testing::Values(
        LineCase{"BounceAndReverse",
                 [](CMA2_EffectLine& l) {
                     l.EffectLine_Flag_Bounce = QStringLiteral("true");
                     l.EffectLine_Flag_Reverse = QStringLiteral("true");
                 },
                 8, "<>"},
        LineCase{"ReverseInCapitals", [](CMA2_EffectLine& l) { l.EffectLine_Flag_Reverse = QStringLiteral("TRUE"); }, 8, "<"},
        LineCase{"NeitherDirectionFlag", [](CMA2_EffectLine&) {}, 8, ">"},
        LineCase{"EmptyAbsoluteFlag", [](CMA2_EffectLine&) {}, 4, "Rel"},
        LineCase{"AbsoluteMode", [](CMA2_EffectLine& l) { l.EffectLine_Flag_Absolute_Mode = QStringLiteral("true"); }, 4, "Abs"},
        LineCase{"LowValueFromAPreset",
                 [](CMA2_EffectLine& l) {
                     // With a preset set, its number and name take the place of the range,
                     // although both ends are filled in.
                     l.EffectLine_V1_P_ID = QStringLiteral("3");
                     l.EffectLine_V1_P_Name = QStringLiteral("Red");
                     l.EffectLine_V1_A = QStringLiteral("0");
                     l.EffectLine_V1_B = QStringLiteral("100");
                 },
                 9, "(3) Red"},
        LineCase{"HighValueAsARange",
                 [](CMA2_EffectLine& l) {
                     // Without a preset the two ends are written, here with spaces around the
                     // hyphen; the width cell has none.
                     l.EffectLine_V2_A = QStringLiteral("0");
                     l.EffectLine_V2_B = QStringLiteral("100");
                 },
                 10, "0 - 100"},
        LineCase{"EqualValuesOnce",
                 [](CMA2_EffectLine& l) {
                     // Equal ends collapse to one number. The phase cell does not do this: 0 and 0
                     // stay "0 Thru 0".
                     l.EffectLine_V2_A = QStringLiteral("40");
                     l.EffectLine_V2_B = QStringLiteral("40");
                 },
                 10, "40"},
        LineCase{"WidthWithAHyphen",
                 [](CMA2_EffectLine& l) {
                     l.EffectLine_Width_A = QStringLiteral("10");
                     l.EffectLine_Width_B = QStringLiteral("20");
                 },
                 12, "10-20"},
        LineCase{"PhaseAlwaysBothEnds",
                 [](CMA2_EffectLine& l) {
                     l.EffectLine_Phase_A = QStringLiteral("0");
                     l.EffectLine_Phase_B = QStringLiteral("0");
                 },
                 11, "0 Thru 0"},
        LineCase{"FormWithoutAName",
                 [](CMA2_EffectLine& l) {
                     // A missing name leaves its place empty but keeps the space before it, hence
                     // the blank before the dot and the one at the end.
                     l.EffectLine_Flag_Form = 0;
                     l.EffectLine_Flag_SubForm = 2;
                 },
                 5, "(0) .(2) "},
        LineCase{"EmptyFixtureList", [](CMA2_EffectLine&) {}, 1, "0"},
        LineCase{"ThreeFixtureEntries", [](CMA2_EffectLine& l) { l.EffectLine_Fixture_List = QStringLiteral("F1\tC2\tF3/C4"); },
                 1, "3"},
        LineCase{"SpeedGroupRepeatsGroups", [](CMA2_EffectLine& l) { l.EffectLine_Groups = QStringLiteral("2"); }, 7, "2"}));

TEST(EffectLineCells, FormCellCarriesTheNamesTheLookupLeft)
{
    CMA2_EffectLine line;
    line.EffectLine_Flag_Form = 4;
    line.EffectLine_Flag_SubForm = 1;
    EXPECT_EQ(EffectLineCells(line, QStringLiteral("Sin"), QString()).at(5), QStringLiteral("(4) Sin.(1) "));
}

TEST(EffectEntry, ReadsTheThreeFormsAndFindsOnlyTheValuesOfItsOwnKind)
{
    // The same TAB-separated form as a line's fixture list: a fixture, a channel, and a fixture
    // paired with a channel.
    const QStringList entries = QStringLiteral("F12\tC301\tF12/C3").split(QLatin1Char('\t'));
    const EffectEntry fixture = EffectEntry::parse(entries.at(0));
    const EffectEntry channel = EffectEntry::parse(entries.at(1));
    const EffectEntry both = EffectEntry::parse(entries.at(2));
    EXPECT_EQ(fixture.channel, QString());
    EXPECT_EQ(fixture.fixture, QStringLiteral("12"));
    EXPECT_EQ(channel.channel, QStringLiteral("301"));
    EXPECT_EQ(channel.fixture, QString());
    EXPECT_EQ(both.channel, QStringLiteral("3"));
    EXPECT_EQ(both.fixture, QStringLiteral("12"));

    // The second argument says which kind is looked for: true for a channel, false for a fixture.
    EXPECT_TRUE(fixture.Matches(QStringLiteral("12"), false));
    EXPECT_TRUE(channel.Matches(QStringLiteral("301"), true));
    // A pair is matched by fixture and channel joined with a colon, not by its own "F12/C3"
    // spelling. The fixture number alone is not enough.
    EXPECT_TRUE(both.Matches(QStringLiteral("12:3"), false));
    EXPECT_FALSE(both.Matches(QStringLiteral("12"), false));

    // A fixture F5 and a channel C5 share the match text 5 but not the kind.
    const EffectEntry f5 = EffectEntry::parse(QStringLiteral("F5"));
    const EffectEntry c5 = EffectEntry::parse(QStringLiteral("C5"));
    EXPECT_TRUE(f5.Matches(QStringLiteral("5"), false));
    EXPECT_FALSE(f5.Matches(QStringLiteral("5"), true));
    EXPECT_TRUE(c5.Matches(QStringLiteral("5"), true));
    EXPECT_FALSE(c5.Matches(QStringLiteral("5"), false));

    // Both texts are empty here, so a plain comparison would say yes; an entry that names nothing
    // has to match nothing.
    EXPECT_FALSE(EffectEntry::parse(QString()).Matches(QString(), false));
}

} // namespace
