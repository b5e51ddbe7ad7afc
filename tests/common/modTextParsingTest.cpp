#include "common/text/modTextParsing.h"
#include "common/text/modVx76Commands.h"
#include "platform/files/CSVLineSplitter.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

#include <ostream>

#include <thread>

namespace {

class CSVFields : public ::testing::Test {
protected:
    void TearDown() override { CSVClearFields(); }
    DebugLog::Capture log;
};

TEST_F(CSVFields, SplitsAndHandsOutFieldsByIndex)
{
    ASSERT_EQ(CSVSplitLine(QStringLiteral("A,B,C"), QStringLiteral(",")), 3);
    EXPECT_EQ(CSVNthField(0), QStringLiteral("A"));
    EXPECT_EQ(CSVNthField(1), QStringLiteral("B"));
    EXPECT_EQ(CSVNthField(2), QStringLiteral("C"));
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(CSVNthField(3), QString());
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("CSVNthField inIndex is out of range: 3")});
}

TEST_F(CSVFields, EmptyLineGivesNoFields)
{
    CSVSplitLine(QStringLiteral("x,y"), QStringLiteral(","));
    EXPECT_EQ(CSVSplitLine(QString(), QStringLiteral(",")), 0);
    EXPECT_EQ(CSVNthField(0), QString());
    EXPECT_EQ(CSVNthField(-1), QString());
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("CSVNthField inIndex is out of range: 0"),
                                        QStringLiteral("CSVNthField inIndex is out of range: -1")}));
}

TEST_F(CSVFields, SecondLineReplacesAllFieldsAndClearDropsThem)
{
    CSVSplitLine(QStringLiteral("1,2,3,4"), QStringLiteral(","));
    ASSERT_EQ(CSVSplitLine(QStringLiteral("9,8"), QStringLiteral(",")), 2);
    EXPECT_EQ(CSVNthField(1), QStringLiteral("8"));
    EXPECT_EQ(CSVNthField(2), QString());
    CSVClearFields();
    EXPECT_EQ(CSVNthField(0), QString());
}

TEST_F(CSVFields, QuotedFieldKeepsItsComma)
{
    ASSERT_EQ(CSVSplitLine(QStringLiteral("1,\"Wash, SR\",,\"say \"\"hi\"\"\""), QStringLiteral(",")), 4);
    EXPECT_EQ(CSVNthField(1), QStringLiteral("Wash, SR"));
    EXPECT_EQ(CSVNthField(2), QString());
    EXPECT_EQ(CSVNthField(3), QStringLiteral("say \"hi\""));
}

TEST_F(CSVFields, EachThreadKeepsItsOwnLine)
{
    CSVSplitLine(QStringLiteral("main,line"), QStringLiteral(","));
    QString seenByWorker;
    std::thread worker([&] {
        CSVSplitLine(QStringLiteral("worker"), QStringLiteral(","));
        seenByWorker = CSVNthField(0);
    });
    worker.join();
    EXPECT_EQ(seenByWorker, QStringLiteral("worker"));
    EXPECT_EQ(CSVNthField(1), QStringLiteral("line"));
}

TEST(SplitCommaSeparatedValues, EdgeFields)
{
    EXPECT_EQ(SplitCommaSeparatedValuesMBS(QStringLiteral("a,,b,")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}));
    EXPECT_EQ(SplitCommaSeparatedValuesMBS(QStringLiteral("a;b"), QStringLiteral(";")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(SplitCommaSeparatedValuesMBS(QStringLiteral("\"open,end")), QStringList{QStringLiteral("open,end")});
    EXPECT_EQ(SplitCommaSeparatedValuesMBS(QStringLiteral(" x , y ")),
              (QStringList{QStringLiteral(" x "), QStringLiteral(" y ")}));
}

struct SplitCase {
    const char* text;
    const char* delimiter;
    const char* quote;
    QStringList fields;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SplitCommaSeparatedValuesCases : public ::testing::TestWithParam<SplitCase> {};
TEST_P(SplitCommaSeparatedValuesCases, SplitsAsWritten)
{
    const auto& c = GetParam();
    EXPECT_EQ(SplitCommaSeparatedValuesMBS(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter), QString::fromUtf8(c.quote)),
              c.fields);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommaSeparatedValuesCases,
    ::testing::Values(SplitCase{"", "", "", {""}}, SplitCase{"\"a,b\",c", "", "", {"a,b", "c"}},
                      SplitCase{"\"say \"\"hi\"\"\",x", "", "", {"say \"hi\"", "x"}}, SplitCase{"\"\"", "", "", {""}},
                      SplitCase{"\"q\"tail,z", "", "", {"qtail", "z"}}, SplitCase{"a\"b\",c", "", "", {"a\"b\"", "c"}},
                      SplitCase{"1::2::", "::", "", {"1", "2", ""}}, SplitCase{"1:2::3", "::", "", {"1:2", "3"}},
                      SplitCase{"'a;b';c", ";", "'", {"a;b", "c"}}, SplitCase{"\"ends with \"\"", "", "", {"ends with \""}},
                      SplitCase{"é,ü", "", "", {"é", "ü"}}));

TEST(CueText, SequenceAndCueParts)
{
    using namespace modVx76Commands;
    EXPECT_TRUE(HasSequenceInCueText(QStringLiteral("2.15.5")));
    EXPECT_TRUE(HasSequenceInCueText(QStringLiteral("1..2")));
    EXPECT_FALSE(HasSequenceInCueText(QStringLiteral("15.5")));
    EXPECT_FALSE(HasSequenceInCueText(QStringLiteral("5")));
    EXPECT_FALSE(HasSequenceInCueText(QString()));
    EXPECT_EQ(GetSequenceFromCueText(QStringLiteral("2.15.5")), QStringLiteral("2"));
    EXPECT_EQ(GetSequenceFromCueText(QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(GetSequenceFromCueText(QString()), QString());
    EXPECT_EQ(GetCueNumberFromCueText(QStringLiteral("2.15.5")), QStringLiteral("15.5"));
    EXPECT_EQ(GetCueNumberFromCueText(QStringLiteral("1.2.3.4")), QStringLiteral("2.3"));
    EXPECT_EQ(GetCueNumberFromCueText(QString()), QString());
    EXPECT_THROW(GetCueNumberFromCueText(QStringLiteral("15.5")), OutOfBoundsException);
}

struct TextCase {
    const char* input;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class TextAfterFirstDotCases : public ::testing::TestWithParam<TextCase> {};
TEST_P(TextAfterFirstDotCases, SecondPart)
{
    EXPECT_EQ(TextAfterFirstDot(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Cases, TextAfterFirstDotCases,
                         ::testing::Values(TextCase{"4.12", "12"}, TextCase{"1.2.3", "2"}, TextCase{"7.", ""},
                                           TextCase{"abc", "abc"}, TextCase{".5", "5"}, TextCase{"", ""}));

class FindPriorityNumberTextCases : public ::testing::TestWithParam<TextCase> {};
TEST_P(FindPriorityNumberTextCases, FirstOfTheSeries)
{
    EXPECT_EQ(FindPriorityNumberText(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Cases, FindPriorityNumberTextCases,
                         ::testing::Values(TextCase{"Position 10", "10"}, TextCase{"12", "2"}, TextCase{"1", "1"},
                                           TextCase{"0", ""}, TextCase{"none", ""}, TextCase{"21", "2"}, TextCase{"100", "10"},
                                           TextCase{"91", "9"}));

TEST(TimeTextToSeconds, MinutesAndSeconds)
{
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("90")), 90);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("90s")), 90);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("1.5s")), 1.5);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("1m30s")), 90);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("2m")), 120);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("1m30.5s")), 90.5);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QStringLiteral("1M30S")), 90);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(QString()), 0);
}

class XMLEscapeCases : public ::testing::TestWithParam<TextCase> {};
TEST_P(XMLEscapeCases, EscapesAndRoundTrips)
{
    const QString plain = QString::fromUtf8(GetParam().input);
    const QString escaped = XMLEscape(plain);
    EXPECT_EQ(escaped, QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(XMLUnescape(escaped), plain);
}
INSTANTIATE_TEST_SUITE_P(Cases, XMLEscapeCases,
                         ::testing::Values(TextCase{"", ""}, TextCase{"a<b & 'c'", "a&lt;b &amp; &apos;c&apos;"},
                                           TextCase{"&lt;", "&amp;lt;"}, TextCase{"x>\"y\"", "x&gt;&quot;y&quot;"},
                                           TextCase{"plain", "plain"}));

TEST(XMLUnescape, EntityNamesIgnoreCaseOthersStay)
{
    EXPECT_EQ(XMLUnescape(QStringLiteral("&LT;b&Amp;")), QStringLiteral("<b&"));
    EXPECT_EQ(XMLUnescape(QStringLiteral("&#38;&nbsp;")), QStringLiteral("&#38;&nbsp;"));
    EXPECT_EQ(XMLUnescape(QStringLiteral("&amp;lt;")), QStringLiteral("&lt;"));
}

TEST(StripControlCharacters, RemovesRefusedCodesOnly)
{
    QString all;
    for (char16_t c = 0; c < 40; ++c)
        all += QChar(c);
    all += QChar(127);
    QString kept;
    kept += QChar(0);
    kept += QChar(9);
    kept += QChar(10);
    kept += QChar(13);
    for (char16_t c = 32; c < 40; ++c)
        kept += QChar(c);
    kept += QChar(127);
    EXPECT_EQ(StripControlCharacters(all), kept);
    EXPECT_EQ(StripControlCharacters(QStringLiteral("a\x01"
                                                    "b\x1f"
                                                    "c")),
              QStringLiteral("abc"));
}

} // namespace

TEST(LeadingDecimalNumber, ReadsOnlyTheDecimalNumeralAtTheStart)
{
    const struct {
        const char* text;
        double number;
        int64_t whole;
    } cases[] = {
        {"45", 45, 45},     {"12.5%", 12.5, 12},
        {"12.7", 12.7, 12}, {"-3.5x", -3.5, -3},
        {"+8", 8, 8},       {".5", 0.5, 0},
        {"7.", 7, 7},       {"1e3", 1, 1},
        {"10b", 10, 10},    {"", 0, 0},
        {"Full", 0, 0},     {" 12", 0, 0},
        {"&h10", 0, 0},     {"-", 0, 0},
        {".", 0, 0},        {"99999999999999999999", 1e20, std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingDecimalNumber(QString::fromLatin1(c.text)), c.number) << c.text;
        EXPECT_EQ(LeadingDecimalWhole(QString::fromLatin1(c.text)), c.whole) << c.text;
    }
}
