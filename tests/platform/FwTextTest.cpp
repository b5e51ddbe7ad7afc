/*
 * Pins down the results of the fw text functions: substrings, searching, fields, replacing, number
 * parsing, number formatting and comparison. The table-driven groups pair a plain struct of inputs
 * and expected result with a value-parameterised fixture, and the suite macro runs the fixture's
 * body once per row. Rows hold UTF-8 char pointers, which the bodies turn into QString just before
 * the call. The PrintTo overloads share the anonymous namespace with their structs, so GoogleTest
 * finds them by argument-dependent lookup. Tests are independent of each other as long as the one
 * that swaps the process-wide default locale puts it back.
 */
#include "platform/text/FwText.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// ---- Mid / Left / Right ---------------------------------------------------

struct MidCase {
    const char* text;
    int64_t start;
    int64_t length;
    const char* expected;
};
// Without this overload GoogleTest would dump the struct as raw bytes, so a failing row would show
// pointer values instead of its text.
void PrintTo(const MidCase& c, std::ostream* os) { *os << '"' << c.text << "\" " << c.start << "," << c.length; }

class MidTest : public ::testing::TestWithParam<MidCase> {};
TEST_P(MidTest, CountsFromOne)
{
    const auto& c = GetParam();
    EXPECT_EQ(fw::Mid(QString::fromUtf8(c.text), c.start, c.length), QString::fromUtf8(c.expected));
}
// A length of -1 means up to the end, so start 2 gives "ello"; a length past the end is cut, so
// start 5 with 10 gives "o". A start just past the last character gives empty text. The accented
// row shows that positions count characters of the QString, not UTF-8 bytes, of which é takes two.
INSTANTIATE_TEST_SUITE_P(Cases, MidTest,
                         ::testing::Values(MidCase{"Hello", 1, 1, "H"}, MidCase{"Hello", 2, 3, "ell"},
                                           MidCase{"Hello", 2, -1, "ello"}, MidCase{"Hello", 5, 10, "o"},
                                           MidCase{"Hello", 6, 1, ""}, MidCase{"Hello", 3, 0, ""}, MidCase{"", 1, 1, ""},
                                           MidCase{"Héllo", 2, 1, "é"}));

TEST(FwText, LeftAndRightClampToTheText)
{
    EXPECT_EQ(fw::Left(QStringLiteral("Hello"), 2), QStringLiteral("He"));
    EXPECT_EQ(fw::Left(QStringLiteral("Hello"), 9), QStringLiteral("Hello"));
    EXPECT_EQ(fw::Left(QStringLiteral("Hello"), 0), QString());
    // A negative count yields nothing here, unlike Mid, where -1 takes the rest. A null QString
    // compares equal to an empty one, so these checks do not tell the two apart.
    EXPECT_EQ(fw::Left(QStringLiteral("Hello"), -1), QString());
    EXPECT_EQ(fw::Right(QStringLiteral("Hello"), 3), QStringLiteral("llo"));
    EXPECT_EQ(fw::Right(QStringLiteral("Hello"), 9), QStringLiteral("Hello"));
    EXPECT_EQ(fw::Right(QStringLiteral("Hello"), 0), QString());
}

// ---- InStr -----------------------------------------------------------------

struct InStrCase {
    int64_t start;
    const char* source;
    const char* find;
    int64_t expected;
};
void PrintTo(const InStrCase& c, std::ostream* os) { *os << c.start << " \"" << c.source << "\" \"" << c.find << '"'; }

class InStrTest : public ::testing::TestWithParam<InStrCase> {};
TEST_P(InStrTest, OneBasedCaseInsensitiveZeroWhenAbsent)
{
    const auto& c = GetParam();
    EXPECT_EQ(fw::InStr(c.start, QString::fromUtf8(c.source), QString::fromUtf8(c.find)), c.expected);
    // The overload without a start must agree with a search from 1; rows with another start have
    // no counterpart there.
    if (c.start == 1) {
        EXPECT_EQ(fw::InStr(QString::fromUtf8(c.source), QString::fromUtf8(c.find)), c.expected);
    }
}
// The result counts from the beginning of the source, not from start: in "a,b,c,d" the commas sit
// at 2, 4 and 6, so start 5 returns 6. The start itself is included, hence 4 for start 4. Start 8
// lies past the seven characters and gives 0, while start 0 searches from the beginning. An empty
// search text counts as absent.
INSTANTIATE_TEST_SUITE_P(Cases, InStrTest,
                         ::testing::Values(InStrCase{1, "Hello World", "World", 7}, InStrCase{1, "Hello World", "world", 7},
                                           InStrCase{1, "Hello", "h", 1}, InStrCase{1, "Hello", "x", 0}, InStrCase{1, "", "x", 0},
                                           InStrCase{1, "Hello", "", 0}, InStrCase{4, "a,b,c,d", ",", 4},
                                           InStrCase{5, "a,b,c,d", ",", 6}, InStrCase{8, "a,b,c,d", ",", 0},
                                           InStrCase{0, "abc", "c", 3}));

TEST(FwText, InStrBIsCaseSensitive)
{
    // InStr returns 1 for this same pair, so the 0 comes from case alone.
    EXPECT_EQ(fw::InStrB(QStringLiteral("Hello"), QStringLiteral("h")), 0);
    EXPECT_EQ(fw::InStrB(QStringLiteral("Hello"), QStringLiteral("H")), 1);
}

// ---- NthField / CountFields -----------------------------------------------

struct FieldCase {
    const char* text;
    const char* separator;
    int64_t index;
    const char* field;
    // Depends only on text and separator, so rows that differ just in index repeat the same count.
    int64_t count;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << "\" sep \"" << c.separator << "\" #" << c.index; }

class FieldTest : public ::testing::TestWithParam<FieldCase> {};
TEST_P(FieldTest, NthFieldAndCountFields)
{
    const auto& c = GetParam();
    const QString text = QString::fromUtf8(c.text), sep = QString::fromUtf8(c.separator);
    EXPECT_EQ(fw::NthField(text, sep, c.index), QString::fromUtf8(c.field));
    EXPECT_EQ(fw::CountFields(text, sep), c.count);
}
// An index of 0 or past the last field gives empty text, the same answer as a field that really is
// empty, as in "a,,c"; only CountFields tells them apart. A trailing separator opens one more
// field, so "a,b," has three. Text without the separator is one field, but empty text has none.
// The separator is matched as a whole and without regard to case: " and " also splits at " AND ".
INSTANTIATE_TEST_SUITE_P(Cases, FieldTest,
                         ::testing::Values(FieldCase{"a,b,c", ",", 1, "a", 3}, FieldCase{"a,b,c", ",", 3, "c", 3},
                                           FieldCase{"a,b,c", ",", 4, "", 3}, FieldCase{"a,b,c", ",", 0, "", 3},
                                           FieldCase{"a,,c", ",", 2, "", 3}, FieldCase{"a,b,", ",", 3, "", 3},
                                           FieldCase{"abc", ",", 1, "abc", 1}, FieldCase{"", ",", 1, "", 0},
                                           FieldCase{"1 AND 2 and 3", " and ", 3, "3", 3},
                                           FieldCase{"x::y::z", "::", 2, "y", 3}));

// ---- Replace / ReplaceAll ---------------------------------------------------

TEST(FwText, ReplaceChangesTheFirstMatchIgnoringCase)
{
    // Only "Red" changes; the later matches keep their own spelling.
    EXPECT_EQ(fw::Replace(QStringLiteral("Red red RED"), QStringLiteral("RED"), QStringLiteral("x")),
              QStringLiteral("x red RED"));
    EXPECT_EQ(fw::Replace(QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("x")), QStringLiteral("abc"));
    // An empty search text must match nothing; taking it as a match at the start would give
    // "xabc".
    EXPECT_EQ(fw::Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(FwText, ReplaceAllChangesEveryMatchIgnoringCaseWithoutRescanning)
{
    EXPECT_EQ(fw::ReplaceAll(QStringLiteral("Red red RED"), QStringLiteral("red"), QStringLiteral("x")), QStringLiteral("x x x"));
    // The replacement is not searched again.
    EXPECT_EQ(fw::ReplaceAll(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
    EXPECT_EQ(fw::ReplaceAll(QStringLiteral("a&b&c"), QStringLiteral("&"), QStringLiteral("&&")), QStringLiteral("a&&b&&c"));
}

// ---- Val ---------------------------------------------------------------------

struct ValCase {
    const char* text;
    double expected;
};
void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValTest : public ::testing::TestWithParam<ValCase> {};
// The comparison allows a few units in the last place, so a value such as 0.2 need not be
// bit-identical.
TEST_P(ValTest, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(fw::Val(QString::fromUtf8(GetParam().text)), GetParam().expected); }
// Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and
// "1,000" gives 1. An exponent without digits is dropped, so "3e+" is 3. The prefixes &h, &o and
// &b switch the base: &hFF is 15*16+15 = 255 and &o17 is 8+7 = 15, while &h1g stops at the g. Text
// with no leading number, such as "x12" or "--5", gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValTest,
    ::testing::Values(ValCase{"12", 12}, ValCase{"23s", 23}, ValCase{"2.5x", 2.5}, ValCase{"  7", 7}, ValCase{"-1.5", -1.5},
                      ValCase{"+4", 4}, ValCase{".5", 0.5}, ValCase{"-.25", -0.25}, ValCase{"5.", 5}, ValCase{"1.2.3", 1.2},
                      ValCase{"1,000", 1}, ValCase{"1e3", 1000}, ValCase{"2E-1x", 0.2}, ValCase{"3e", 3}, ValCase{"3e+", 3},
                      ValCase{"abc", 0}, ValCase{"", 0}, ValCase{"-", 0}, ValCase{".", 0}, ValCase{"--5", 0},
                      ValCase{"&hFF", 255}, ValCase{"&h1g", 1}, ValCase{"&o17", 15}, ValCase{"&b101", 5}, ValCase{"&hz", 0},
                      ValCase{"x12", 0}, ValCase{"007", 7}, ValCase{"999999999999999", 999999999999999.0},
                      ValCase{"9007199254740993", 9007199254740993.0}, ValCase{"123456789012345678901", 123456789012345678901.0},
                      ValCase{"-42 m", -42}, ValCase{"12 3", 12}));

// Equality treats -0.0 and 0.0 as the same, so only the sign bit shows that the minus survived.
TEST(FwText, ValOfMinusZeroIsNegativeZero) { EXPECT_TRUE(std::signbit(fw::Val(QStringLiteral("-0")))); }

TEST(FwText, ValIntCutsTowardsZero)
{
    EXPECT_EQ(fw::ValInt(QStringLiteral("2.9")), 2);
    // Rounding down would give -3 here, and rounding to nearest would give 3 for the line above.
    EXPECT_EQ(fw::ValInt(QStringLiteral("-2.9")), -2);
    EXPECT_EQ(fw::ValInt(QStringLiteral("nothing")), 0);
}

// ---- CDbl --------------------------------------------------------------------

struct CDblCase {
    const char* locale;
    const char* text;
    double expected;
};
void PrintTo(const CDblCase& c, std::ostream* os) { *os << c.locale << " \"" << c.text << '"'; }

class CDblTest : public ::testing::TestWithParam<CDblCase> {};
TEST_P(CDblTest, ReadsTheLeadingNumberWithTheLocalesSeparator)
{
    const CDblCase c = GetParam();
    EXPECT_DOUBLE_EQ(fw::CDbl(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.locale))), c.expected);
}
// The locale decides which mark starts the decimals: "12,5" is 12.5 in de_DE but 12 in en_US,
// where the comma ends the number. Group marks are not skipped, so "1,234.5" is 1. Unlike Val, the
// &h prefix is not understood. The words "inf" and "nan" give 0, and so does 1e400, which is
// beyond the range of a double, rather than infinity.
INSTANTIATE_TEST_SUITE_P(Cases, CDblTest,
                         ::testing::Values(CDblCase{"en_US", "12.5 kg", 12.5}, CDblCase{"en_US", "  1500.9", 1500.9},
                                           CDblCase{"en_US", "-3.7", -3.7}, CDblCase{"en_US", "12,5", 12},
                                           CDblCase{"en_US", "1,234.5", 1}, CDblCase{"en_US", "2.5e2x", 250},
                                           CDblCase{"de_DE", "12,5", 12.5}, CDblCase{"de_DE", "12.5", 12},
                                           CDblCase{"de_DE", "1.234,5", 1}, CDblCase{"en_US", "abc", 0}, CDblCase{"en_US", "", 0},
                                           CDblCase{"en_US", "inf", 0}, CDblCase{"en_US", "nan", 0},
                                           CDblCase{"en_US", "1e400", 0}, CDblCase{"en_US", "&hFF", 0}));

TEST(FwText, CDblIntCutsTowardsZeroAndSaturates)
{
    // A default-constructed QLocale takes on the current default, which is kept here for
    // restoring. The checks below use EXPECT, which carries on after a failure; an ASSERT would
    // return early and leave en_US set for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(fw::CDblInt(QStringLiteral("1500.9")), 1500);
    EXPECT_EQ(fw::CDblInt(QStringLiteral("-3.7")), -3);
    // 1e30 is far beyond the int64_t limit of about 9.2e18, and a plain cast of such a double is
    // undefined behaviour, so the result has to be held at the limit.
    EXPECT_EQ(fw::CDblInt(QStringLiteral("1e30")), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(fw::CDblInt(QStringLiteral("-1e30")), std::numeric_limits<int64_t>::min());
    QLocale::setDefault(before);
}

// ---- Str ---------------------------------------------------------------------

struct StrCase {
    double value;
    const char* expected;
};
void PrintTo(const StrCase& c, std::ostream* os) { *os << c.value; }

class StrTest : public ::testing::TestWithParam<StrCase> {};
TEST_P(StrTest, DefaultTextOfANumber) { EXPECT_EQ(fw::Str(GetParam().value), QString::fromUtf8(GetParam().expected)); }
// Noise from binary fractions must not show: 0.1 + 0.2 is slightly more than 0.3 yet prints "0.3",
// and a third stops after seven digits. Whole numbers are not shortened that way, as 123456789
// keeps its nine digits. Minus zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, StrTest,
                         ::testing::Values(StrCase{7, "7"}, StrCase{-3, "-3"}, StrCase{0, "0"}, StrCase{-0.0, "0"},
                                           StrCase{1.5, "1.5"}, StrCase{30.25, "30.25"}, StrCase{0.1 + 0.2, "0.3"},
                                           StrCase{1.0 / 3, "0.3333333"}, StrCase{123456789, "123456789"},
                                           StrCase{-0.5, "-0.5"}));

TEST(FwText, StrOfIntegersIsPlainDecimal)
{
    EXPECT_EQ(fw::Str(int64_t(-43)), QStringLiteral("-43"));
    // This is 2^53 + 1, which a double cannot hold; a detour through double would change the last
    // digit.
    EXPECT_EQ(fw::Str(int64_t(9007199254740993)), QStringLiteral("9007199254740993"));
    // A plain int has to work without a cast; with only int64_t and double overloads to choose
    // from, the call would be ambiguous.
    EXPECT_EQ(fw::Str(12), QStringLiteral("12"));
}

// ---- Format ------------------------------------------------------------------

struct FormatCase {
    double value;
    // A # shows a digit only where the number has one, so 0 with "###" is empty, while a 0 forces
    // one, so 7 with "000" is "007". Too few places before the point never cut the number: 1234
    // with "00" stays "1234". The point stays even when no decimals follow, as in "3.".
    const char* pattern;
    const char* expected;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " \"" << c.pattern << '"'; }

class FormatTest : public ::testing::TestWithParam<FormatCase> {};
// Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". The stored binary value decides
// what is a half: 0.125 is exact and becomes ".13", but 1.005 is stored slightly lower and becomes
// "1.00". A negative value that rounds to zero shows no minus.
TEST_P(FormatTest, NumberTextByPattern)
{
    const auto& c = GetParam();
    EXPECT_EQ(fw::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
}
// A comma in the pattern groups by thousands, and a percent sign multiplies by 100, so 0.123 gives
// "12.3%". A minus in the pattern shows only for negative values, a plus shows the sign of either.
// A backslash makes the next character literal. Semicolons separate the patterns for positive,
// negative and zero values; the negative one receives the number without its sign, so -5 with
// "#;(#)" is "(5)" and with "#;-#" has a single minus.
INSTANTIATE_TEST_SUITE_P(Cases, FormatTest,
                         ::testing::Values(
                             // Optional and forced digits.
                             FormatCase{12, "###", "12"}, FormatCase{0, "###", ""}, FormatCase{7, "000", "007"},
                             FormatCase{42, "000", "042"}, FormatCase{512, "000", "512"}, FormatCase{1234, "00", "1234"},
                             FormatCase{12.6, "0", "13"}, FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"},
                             // Decimals.
                             FormatCase{0.25, "#.00", ".25"}, FormatCase{1, "#.00", "1.00"}, FormatCase{3.14159, "#.00", "3.14"},
                             FormatCase{1.005, "#.00", "1.00"}, FormatCase{0.125, "#.00", ".13"}, FormatCase{1, "##.0", "1.0"},
                             FormatCase{0.5, "####0.0", "0.5"}, FormatCase{12345.67, "####0.0", "12345.7"},
                             FormatCase{3, "#.##", "3."}, FormatCase{3.1, "#.##", "3.1"}, FormatCase{1.5, "##.##", "1.5"},
                             FormatCase{-1.5, "#.00", "-1.50"}, FormatCase{-0.001, "0.00", "0.00"},
                             // Groups, percent, signs, literals.
                             FormatCase{1234567, "#,", "1,234,567"}, FormatCase{999, "#,###", "999"},
                             FormatCase{1234.5, "#,##0.00", "1,234.50"}, FormatCase{0.123, "#.0%", "12.3%"},
                             FormatCase{0.5, "0%", "50%"}, FormatCase{5, "-0", "5"}, FormatCase{-5, "-0", "-5"},
                             FormatCase{5, "+0", "+5"}, FormatCase{-5, "+0", "-5"}, FormatCase{12, "\\$#", "$12"},
                             FormatCase{2.5, "0 m", "3 m"},
                             // Sections.
                             FormatCase{-5, "#;(#)", "(5)"}, FormatCase{5, "#;(#)", "5"},
                             FormatCase{0, "#;(#);\\z\\e\\r\\o", "zero"}, FormatCase{-5, "#;-#", "-5"}));

// ---- Comparison ----------------------------------------------------------------

TEST(FwText, TextEqualityAndOrderIgnoreCase)
{
    EXPECT_TRUE(fw::TextEquals(QStringLiteral("Spot"), QStringLiteral("SPOT")));
    // Case is ignored beyond ASCII too.
    EXPECT_TRUE(fw::TextEquals(QStringLiteral("Éclair"), QStringLiteral("éCLAIR")));
    EXPECT_FALSE(fw::TextEquals(QStringLiteral("Spot"), QStringLiteral("Spots")));
    // By character code "B" comes before "a", so a case-sensitive order would give the opposite
    // sign. The results are exactly -1, 0 and 1, not just any negative or positive number.
    EXPECT_EQ(fw::TextCompare(QStringLiteral("apple"), QStringLiteral("BANANA")), -1);
    EXPECT_EQ(fw::TextCompare(QStringLiteral("Pear"), QStringLiteral("pear")), 0);
    EXPECT_EQ(fw::TextCompare(QStringLiteral("b"), QStringLiteral("A")), 1);
}

TEST(FwText, SplitKeepsEmptyFieldsAndIgnoresCase)
{
    // The expected list is in parentheses because the commas inside its braces would otherwise
    // split the macro's arguments.
    EXPECT_EQ(fw::Split(QStringLiteral("a,,b"), QStringLiteral(",")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(fw::Split(QStringLiteral("1x2X3"), QStringLiteral("x")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST(FwText, TrimsBlanks)
{
    // Tabs count as blanks, and blanks inside the text stay.
    EXPECT_EQ(fw::Trim(QStringLiteral("  a b \t")), QStringLiteral("a b"));
    EXPECT_EQ(fw::LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(fw::RTrim(QStringLiteral(" a  ")), QStringLiteral(" a"));
}

TEST(FwText, ValIntHoldsHugeNumbersToTheRange)
{
    // ValInt stops at the same limits as CDblInt instead of overflowing.
    EXPECT_EQ(fw::ValInt(QStringLiteral("1e30")), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(fw::ValInt(QStringLiteral("-1e30")), std::numeric_limits<int64_t>::min());
}

} // namespace
