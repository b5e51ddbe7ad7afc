#include "common/text/modTextTimeUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace modTextTimeUtils;

struct TextCase {
    QString (*fn)(const QString&);
    const char* name;
    const char* input;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << "(\"" << c.input << "\")"; }

class OneTextFunctions : public ::testing::TestWithParam<TextCase> {};

TEST_P(OneTextFunctions, GiveTheWorkedResult)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.fn(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(NumberTexts, OneTextFunctions,
                         ::testing::Values(TextCase{NormalizeNumberText, "NormalizeNumberText", "007", "7"},
                                           TextCase{NormalizeNumberText, "NormalizeNumberText", "1.50", "1.5"},
                                           TextCase{NormalizeNumberText, "NormalizeNumberText", "abc", "0"},
                                           TextCase{NormalizeNumberText, "NormalizeNumberText", "23s", "23"},
                                           TextCase{NormalizeNumberText, "NormalizeNumberText", "-3.0", "-3"},
                                           TextCase{KeepNumberCharacters, "KeepNumberCharacters", "Q12a.5", "12.5"},
                                           TextCase{KeepNumberCharacters, "KeepNumberCharacters", "-5x", "5"},
                                           TextCase{KeepNumberCharacters, "KeepNumberCharacters", "abc", ""},
                                           TextCase{KeepNumberCharacters, "KeepNumberCharacters", "-1.5", "-1.5"},
                                           // A blank after the number makes the text no numeric text: its sign goes.
                                           TextCase{KeepNumberCharacters, "KeepNumberCharacters", "-1.5 ", "1.5"},
                                           TextCase{CleanNumericText, "CleanNumericText", "", "0"},
                                           TextCase{CleanNumericText, "CleanNumericText", "12a", "12"},
                                           TextCase{CleanNumericText, "CleanNumericText", "1.2.3", "1.2"},
                                           TextCase{CleanNumericText, "CleanNumericText", "A", "0"},
                                           TextCase{CleanNumericText, "CleanNumericText", "0010", "10"},
                                           TextCase{CleanNumericText, "CleanNumericText", "1.50", "1.5"}));

INSTANTIATE_TEST_SUITE_P(Durations, OneTextFunctions,
                         ::testing::Values(TextCase{FormatDurationText, "FormatDurationText", "0", "0s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "-5", "0s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "abc", "0s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "", "0s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "500", "0.5s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "1250", "1.25s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "59000", "59s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "60000", "60s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "61000", "1m 1s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "90500", "1m 30.5s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "3600000", "60m 0s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "3660000", "1h 1m 0s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "3725000", "1h 2m 5s"},
                                           TextCase{FormatDurationText, "FormatDurationText", "3661700", "1h 1m 1.7s"}));

INSTANTIATE_TEST_SUITE_P(
    FormattedTimes, OneTextFunctions,
    ::testing::Values(TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "", ""},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "30s", "30000"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "abc", "0"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "1h2m3s", "3723000"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "2m5.5s", "125500"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "90", "90000"},
                      // One number and nothing else counts as seconds; a trailing blank is something else.
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "90 ", "0"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "1.5h", "3600000"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "1H30M", "5400000"},
                      TextCase{FormattedTimeToMilliseconds, "FormattedTimeToMilliseconds", "1.5m", "60000"},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "", ""},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "1h2m3s", "3723"},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "2m5.5s", "125.5"},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "90", "90"},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "90\t", "0"},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "0.25", "0.25"},
                      TextCase{FormattedTimeToSeconds, "FormattedTimeToSeconds", "1H30M", "5400"}));

INSTANTIATE_TEST_SUITE_P(
    NumberLists, OneTextFunctions,
    ::testing::Values(TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "", ""},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "7", "7"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "12", "12"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "2,1", "1>2"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "1,3", "1,3"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "1,2,3,5", "1>3,5"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "5,3,1", "1,3,5"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "3,2,1,7,8", "1>3,7>8"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "1,2,2,3", "1>2,2>3"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "1,1", "1,1"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "1.5,2.5", "1.5>2.5"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "5,a", "a,5"},
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", ",2,1", "1>2"},
                      // Equal values keep their order and their texts as written.
                      TextCase{CompressNumberListToRanges, "CompressNumberListToRanges", "02,1,2", "1>02,2"}));

struct PairCase {
    const char* first;
    const char* second;
    const char* expected;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << '"' << c.first << "\", \"" << c.second << '"'; }

class FormatTimecodeCases : public ::testing::TestWithParam<PairCase> {};

TEST_P(FormatTimecodeCases, FillsPattern)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(FormatTimecode(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTimecodeCases,
                         ::testing::Values(PairCase{"01:02:03:04", "hh:mm", "01h:02m"},
                                           PairCase{"01:02:03:04", "h:m:s.f", "01:02:03.04"},
                                           PairCase{"1:2:3:4", "h:m:s:f", "1:2:3:4"}, PairCase{"5", "h:m:s:f", "5:00:00:00"},
                                           PairCase{"1:2", "hh", "1h"}, PairCase{"1::5", "h-m-s", "1-00-5"},
                                           PairCase{"10.20.30.15", "H:M:S:F", "10:20:30:15"},
                                           PairCase{"1:2:3:4:99", "h:m:s:f", "1:2:3:4"}, PairCase{"", "h:m", ""},
                                           PairCase{"01:02", "", ""}));

class TimecodeToMA2Cases : public ::testing::TestWithParam<PairCase> {};

TEST_P(TimecodeToMA2Cases, GivesThirtieths)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(TimecodeToMA2TCTime(QString::fromUtf8(c.first), QString::fromUtf8(c.second)),
              QString::fromUtf8(c.expected).toLongLong());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimecodeToMA2Cases,
                         ::testing::Values(PairCase{"01:00:00:15", "25", "108018"}, PairCase{"00:00:01:00", "30", "30"},
                                           PairCase{"00:00:00:15", "30", "15"}, PairCase{"", "30", "0"},
                                           PairCase{"00:00:01:00", "", "0"},
                                           // No frame rate: the frames are dropped instead of dividing by zero.
                                           PairCase{"00:00:01:12", "0", "30"},
                                           // A negative rate is a rate like any other: its frames count backwards.
                                           PairCase{"00:00:01:15", "-25", "12"}));

class SecondsToTimecodeCases : public ::testing::TestWithParam<PairCase> {};

TEST_P(SecondsToTimecodeCases, JoinsUnpaddedFields)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(SecondsToTimecodeText(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondsToTimecodeCases,
                         ::testing::Values(PairCase{"3725.5", "25", "1:2:5:12"}, PairCase{"3725.5", "100", "1:2:5:50"},
                                           PairCase{"0", "25", "0:0:0:0"}, PairCase{"61.5", "", "0:1:1:0"},
                                           PairCase{"61.5", "0", "0:1:1:0"}, PairCase{"61.5", "-25", "0:1:1:-12"}));

struct MA2Case {
    int64_t time;
    double rate;
    const char* expected;
};

void PrintTo(const MA2Case& c, std::ostream* os) { *os << c.time << " at " << c.rate; }

class FormatMA2TimecodeCases : public ::testing::TestWithParam<MA2Case> {};

TEST_P(FormatMA2TimecodeCases, WritesTwoDigitFields)
{
    const MA2Case& c = GetParam();
    EXPECT_EQ(FormatMA2Timecode(c.time, c.rate), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatMA2TimecodeCases,
                         ::testing::Values(MA2Case{111765, 30, "01:02:05:15"}, MA2Case{111765, 25, "01:02:05:13"},
                                           MA2Case{111765, 24, "01:02:05:12"}, MA2Case{0, 30, "00:00:00:00"},
                                           MA2Case{29, 30, "00:00:00:29"}, MA2Case{29, 25, "00:00:00:24"},
                                           MA2Case{30, 30, "00:00:01:00"}, MA2Case{30LL * 3600 * 123 + 15, 100, "123:00:00:50"},
                                           MA2Case{15, 0, "00:00:00:00"}, MA2Case{15, -25, "00:00:00:-13"}));

TEST(TextConventions, NumberValueAndNumericText)
{
    EXPECT_EQ(NumberValue(QStringLiteral("2.5x")), 2.5);
    EXPECT_EQ(NumberValue(QStringLiteral("-12abc")), -12);
    EXPECT_EQ(NumberValue(QStringLiteral("x12")), 0);
    EXPECT_EQ(NumberValue(QString()), 0);
    EXPECT_TRUE(IsNumericText(QStringLiteral("12")));
    EXPECT_TRUE(IsNumericText(QStringLiteral("-1.5")));
    EXPECT_FALSE(IsNumericText(QStringLiteral("12a")));
    EXPECT_FALSE(IsNumericText(QStringLiteral("1.2.3")));
    EXPECT_FALSE(IsNumericText(QString()));
    EXPECT_FALSE(IsNumericText(QStringLiteral("-")));
    EXPECT_FALSE(IsNumericText(QStringLiteral(".")));
    EXPECT_FALSE(IsNumericText(QStringLiteral("90 ")));
    EXPECT_FALSE(IsNumericText(QStringLiteral("90\t")));
}

TEST(TextConventions, WholeNearestAndTwoDigit)
{
    EXPECT_EQ(WholePart(2.9), 2);
    EXPECT_EQ(WholePart(-2.9), -2);
    EXPECT_EQ(NearestWhole(2.5), 3);
    EXPECT_EQ(NearestWhole(-2.5), -3);
    EXPECT_EQ(WholePart(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TwoDigitText(5), QStringLiteral("05"));
    EXPECT_EQ(TwoDigitText(12), QStringLiteral("12"));
    EXPECT_EQ(TwoDigitText(123), QStringLiteral("123"));
    EXPECT_EQ(DefaultNumberText(30.25), QStringLiteral("30.25"));
    EXPECT_EQ(DefaultNumberText(-0.0), QStringLiteral("0"));
    EXPECT_EQ(DefaultNumberText(1234567.5), QStringLiteral("1234567.5"));
}

} // namespace
