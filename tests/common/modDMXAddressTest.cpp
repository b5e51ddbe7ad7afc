/*
 * Checks how DMX addresses are written as text and read back, for universes up to 702 of 512 slots
 * each. The table tests run the functions that take their settings as arguments beside the ForShow
 * variants, which take the same settings from the open show. That show comes from one shared
 * provider, so ScopedShow installs one for a test and puts the former one back. The last tests
 * cover a missing show and a separate slot arithmetic that counts from 0.
 */
#include "common/preferences/OpenShowPreferences.h"
#include "common/text/modDMXAddress.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

namespace {

using namespace modDMXAddress;

// Installs a show's preferences for one test and removes them afterwards.
class ScopedShow {
public:
    // The lambda holds its own copy of prefs, because the provider is called after this argument
    // is gone. SetProvider returns the provider it replaces, so nested objects destroyed in
    // reverse order each put back the one they found.
    explicit ScopedShow(OpenShowPreferences prefs)
    {
        mPrevious = OpenShowPreferences::SetProvider([prefs] { return std::optional<OpenShowPreferences>(prefs); });
    }
    ~ScopedShow() { OpenShowPreferences::SetProvider(mPrevious); }

private:
    OpenShowPreferences::Provider mPrevious;
};

OpenShowPreferences prefs(int64_t style, const char* separator, bool threeDigit, bool fromZero)
{
    OpenShowPreferences p;
    p.UniverseFormat = style;
    p.UniverseSeparator = QString::fromLatin1(separator);
    p.DMXFormat3Digit = threeDigit;
    p.UniverseStartAtZero = fromZero;
    return p;
}

// An empty expected string means the input is refused. Style 1 writes the universe as letters, 2
// as a number, and 3 writes one absolute number: universe 3, address 27 gives (3 - 1) * 512 + 27 =
// 1051.
struct FormatCase {
    int64_t address, universe;
    const char* separator;
    int64_t style;
    bool threeDigit, fromZero;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << "addr " << c.address << " univ " << c.universe << " '" << c.separator << "' style " << c.style
        << (c.threeDigit ? " 3digit" : "") << (c.fromZero ? " zero" : "");
}

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, FormatDMXAddress)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatDMXAddress(c.address, c.universe, QString::fromLatin1(c.separator), c.style, c.threeDigit, c.fromZero),
              QString::fromLatin1(c.expected));
}

TEST_P(FormatCases, ForShowReadsTheShowsPreferences)
{
    const FormatCase& c = GetParam();
    ScopedShow show(prefs(c.style, c.separator, c.threeDigit, c.fromZero));
    // This variant takes the universe before the address, the reverse of FormatDMXAddress. Both
    // are int64_t, so swapped arguments would still compile.
    EXPECT_EQ(FormatDMXAddressForShow(c.universe, c.address), QString::fromLatin1(c.expected));
}

// Letters count like spreadsheet columns: 26 is Z, 27 is AA, 677 = 26 * 26 + 1 is ZA, and ZZ ends
// the range at 702. fromZero shifts the number in style 2 but leaves letters and absolute numbers
// alone. Padding turns 5 into 005 and leaves 1025 as it is. The rows with empty text step just
// outside the limits of universe, address and style.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCases,
    ::testing::Values(FormatCase{27, 3, "/", 1, true, false, "C/027"}, FormatCase{27, 3, "/", 2, false, false, "3/27"},
                      FormatCase{27, 3, "/", 2, false, true, "2/27"}, FormatCase{27, 3, "/", 3, false, false, "1051"},
                      FormatCase{27, 3, ".", 3, true, true, "1051"}, FormatCase{1, 26, ".", 1, false, false, "Z.1"},
                      FormatCase{1, 27, "/", 1, false, false, "AA/1"}, FormatCase{1, 52, "/", 1, false, false, "AZ/1"},
                      FormatCase{1, 53, "/", 1, false, false, "BA/1"}, FormatCase{1, 677, "/", 1, false, false, "ZA/1"},
                      FormatCase{512, 702, "/", 1, false, true, "ZZ/512"}, FormatCase{1, 1, "/", 2, false, true, "0/1"},
                      FormatCase{5, 1, "/", 3, true, false, "005"}, FormatCase{99, 1, "/", 3, true, false, "099"},
                      FormatCase{100, 1, "/", 3, true, false, "100"}, FormatCase{1, 3, "/", 3, true, false, "1025"},
                      FormatCase{1, 703, "/", 1, false, false, ""}, FormatCase{513, 1, "/", 2, false, false, ""},
                      FormatCase{0, 1, "/", 3, false, false, ""}, FormatCase{1, 0, "/", 2, false, false, ""},
                      FormatCase{1, 1, "/", 0, false, false, ""}, FormatCase{1, 1, "/", 4, false, false, ""}));

TEST(FormatUniverse, StylesAndRange)
{
    EXPECT_EQ(FormatUniverse(3, 1, true), QStringLiteral("C"));
    EXPECT_EQ(FormatUniverse(702, 1, false), QStringLiteral("ZZ"));
    EXPECT_EQ(FormatUniverse(3, 2, false), QStringLiteral("3"));
    // A lone universe in style 3 comes out as a plain number and does follow fromZero, unlike the
    // absolute number of a full address.
    EXPECT_EQ(FormatUniverse(3, 3, true), QStringLiteral("2"));
    EXPECT_EQ(FormatUniverse(703, 2, false), QString());
    EXPECT_EQ(FormatUniverse(0, 1, false), QString());
    EXPECT_EQ(FormatUniverse(3, 0, false), QString());
    EXPECT_EQ(FormatUniverse(3, 4, false), QString());
    ScopedShow show(prefs(2, "/", false, true));
    EXPECT_EQ(FormatUniverseForShow(1), QStringLiteral("0"));
}

struct UniverseCase {
    const char* text;
    bool fromZero;
    int64_t expected;
};

void PrintTo(const UniverseCase& c, std::ostream* os) { *os << '"' << c.text << '"' << (c.fromZero ? " zero" : ""); }

class UniverseCases : public ::testing::TestWithParam<UniverseCase> {};

TEST_P(UniverseCases, UniverseFromText)
{
    const UniverseCase& c = GetParam();
    // The one-argument form takes the counting start from the show, the other from its parameter,
    // so both get the same flag and must agree. Digits are read as a number although this show
    // writes letters.
    ScopedShow show(prefs(1, "/", false, c.fromZero));
    EXPECT_EQ(UniverseFromText(QString::fromLatin1(c.text)), c.expected);
    EXPECT_EQ(UniverseFromText(QString::fromLatin1(c.text), c.fromZero), c.expected);
}

// Results count from 1, and 0 means no universe. With fromZero the number goes up by one, so "702"
// becomes 703 and is refused while "0" becomes 1. Letters ignore the flag. In "A1" the digit adds
// nothing, which leaves 1 * 26 = 26.
INSTANTIATE_TEST_SUITE_P(Cases, UniverseCases,
                         ::testing::Values(UniverseCase{"1", false, 1}, UniverseCase{"1", true, 2}, UniverseCase{"703", false, 0},
                                           UniverseCase{"702", true, 0}, UniverseCase{"0", false, 0}, UniverseCase{"0", true, 1},
                                           UniverseCase{"-4", false, 0}, UniverseCase{"-1", false, 0},
                                           UniverseCase{"c", false, 3}, UniverseCase{"Z", true, 26},
                                           UniverseCase{"AA", false, 27}, UniverseCase{"zz", false, 702},
                                           UniverseCase{"A1", false, 26}, UniverseCase{"1A", false, 1},
                                           UniverseCase{"ABC", false, 0}, UniverseCase{"", false, 0},
                                           UniverseCase{"?", false, 0}));

struct ParseCase {
    const char* text;
    const char* separator;
    bool absolute;
    bool ok;
    int64_t universe, address;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" sep '" << c.separator << "'" << (c.absolute ? " absolute" : "");
}

class ParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCases, ParseDMXAddress)
{
    const ParseCase& c = GetParam();
    ScopedShow show(prefs(c.absolute ? 3 : 1, c.separator, false, false));
    // A refused text must still set both outputs to 0. Starting from -99 exposes an output left
    // untouched, and the reset further down keeps the second call from passing on the results of
    // the first.
    int64_t universe = -99, address = -99;
    EXPECT_EQ(ParseDMXAddress(QString::fromLatin1(c.text), universe, address, QString::fromLatin1(c.separator), c.absolute),
              c.ok);
    EXPECT_EQ(universe, c.universe);
    EXPECT_EQ(address, c.address);

    universe = address = -99;
    EXPECT_EQ(ParseDMXAddressForShow(QString::fromLatin1(c.text), universe, address), c.ok);
    EXPECT_EQ(universe, c.universe);
    EXPECT_EQ(address, c.address);
}

INSTANTIATE_TEST_SUITE_P(
    Separated, ParseCases,
    ::testing::Values(ParseCase{"B/12", "/", false, true, 2, 12}, ParseCase{"b/012", "/", false, true, 2, 12},
                      ParseCase{"3/27", "/", false, true, 3, 27}, ParseCase{"3.27.9", ".", false, true, 3, 27},
                      ParseCase{"B/513", "/", false, false, 0, 0}, ParseCase{"B/0", "/", false, false, 0, 0},
                      ParseCase{"703/1", "/", false, false, 0, 0}, ParseCase{"/5", "/", false, false, 0, 0}));

// Without the separator, letters give the universe and digits the address, in either order. Digits
// alone name no universe and are refused.
INSTANTIATE_TEST_SUITE_P(LettersAndDigits, ParseCases,
                         ::testing::Values(ParseCase{"B12", "/", false, true, 2, 12}, ParseCase{"12B", "/", false, true, 2, 12},
                                           ParseCase{"b-12", "/", false, true, 2, 12},
                                           ParseCase{"AA512", "/", false, true, 27, 512},
                                           ParseCase{"12", "/", false, false, 0, 0}, ParseCase{"", "/", false, false, 0, 0}));

// Absolute numbers count from 1, so 512 is the last slot of universe 1 and 513 the first of
// universe 2. Of a range the first number counts: 1025 = 2 * 512 + 1 gives universe 3, address 1.
// Zero and negative numbers succeed with 0 in both outputs.
INSTANTIATE_TEST_SUITE_P(Absolute, ParseCases,
                         ::testing::Values(ParseCase{"512", "/", true, true, 1, 512}, ParseCase{"513", "/", true, true, 2, 1},
                                           ParseCase{"1024", "/", true, true, 2, 512}, ParseCase{"1", "/", true, true, 1, 1},
                                           ParseCase{"0", "/", true, true, 0, 0}, ParseCase{"-7", "/", true, true, 0, 0},
                                           ParseCase{"abc", "/", true, false, 0, 0},
                                           ParseCase{"1025-1040", "/", true, true, 3, 1}, ParseCase{"x<5", "/", true, true, 1, 0},
                                           ParseCase{"2/5", "/", true, false, 0, 0}));

TEST(ParseDMXAddress, NumericUniverseCountsFromZeroWhenTheShowDoes)
{
    // The form with an explicit separator still asks the show where numeric universes start, so
    // "1" is the second universe in both calls.
    ScopedShow show(prefs(2, "/", false, true));
    int64_t universe = 0, address = 0;
    EXPECT_TRUE(ParseDMXAddress(QStringLiteral("1/12"), universe, address, QStringLiteral("/"), false));
    EXPECT_EQ(universe, 2);
    EXPECT_EQ(address, 12);
    universe = address = 0;
    EXPECT_TRUE(ParseDMXAddressForShow(QStringLiteral("1/12"), universe, address));
    EXPECT_EQ(universe, 2);
    EXPECT_EQ(address, 12);
}

TEST(DMXAddressWithoutShow, ShowReadingFormsRaiseNilObject)
{
    // With no provider at all, the functions that need a show find none. The former provider is
    // kept by hand because the test swaps providers twice.
    auto previous = OpenShowPreferences::SetProvider({});
    int64_t universe = 0, address = 0;
    EXPECT_THROW(FormatDMXAddressForShow(1, 1), NilObjectException);
    EXPECT_THROW(FormatUniverseForShow(1), NilObjectException);
    EXPECT_THROW(UniverseFromText(QStringLiteral("3")), NilObjectException);
    EXPECT_THROW(ParseDMXAddressForShow(QStringLiteral("B/12"), universe, address), NilObjectException);
    EXPECT_THROW(ParseDMXAddress(QStringLiteral("3/12"), universe, address, QStringLiteral("/"), false), NilObjectException);
    // Letters need no show.
    EXPECT_EQ(UniverseFromText(QStringLiteral("C")), 3);
    EXPECT_TRUE(ParseDMXAddress(QStringLiteral("C/12"), universe, address, QStringLiteral("/"), false));
    // A show window without loaded preferences fails the same way.
    OpenShowPreferences::SetProvider([] { return std::optional<OpenShowPreferences>(); });
    EXPECT_THROW(FormatDMXAddressForShow(1, 1), NilObjectException);
    OpenShowPreferences::SetProvider(previous);
}

TEST(AbsoluteAddress, SlotArithmeticOfTheAddFixturesWindow)
{
    int64_t universe = -1, address = -1;
    // Here both parts count from 0, as quotient and remainder of 512: 1024 gives 2 and 0, where
    // ParseDMXAddress reads the same number as universe 2, address 512.
    SplitAbsoluteAddress(1024, universe, address);
    EXPECT_EQ(universe, 2);
    EXPECT_EQ(address, 0);
    SplitAbsoluteAddress(0, universe, address);
    EXPECT_EQ(universe, 0);
    EXPECT_EQ(address, 0);
    SplitAbsoluteAddress(-3, universe, address);
    EXPECT_EQ(universe, 0);
    EXPECT_EQ(address, 0);
    EXPECT_EQ(AbsoluteAddress(1, 10), 522);
    // Adding slots past the end of a universe carries into the next one: 512 + 510 + 6 = 1028 = 2
    // * 512 + 4.
    SplitAbsoluteAddress(AbsoluteAddress(1, 510) + 6, universe, address);
    EXPECT_EQ(universe, 2);
    EXPECT_EQ(address, 4);
}

} // namespace
