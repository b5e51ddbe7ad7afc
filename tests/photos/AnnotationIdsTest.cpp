/*
 * Checks that the channels of a full annotation text are collected from its records, each channel
 * once. Three lines are passed over as the header, and the kind in a record's first field decides
 * which later field holds the channel.
 */
#include "photos/annotation/AnnotationIds.h"

#include <gtest/gtest.h>

namespace {

// A record of `kind` with `fields` fields, all "0" but the ones given.
QString record(int kind, int fields, std::initializer_list<std::pair<int, QString>> set)
{
    // Fields are numbered from 1 in `set`, as in the case names, hence the shift by one when they
    // are stored.
    QStringList f(fields, QStringLiteral("0"));
    f[0] = QString::number(kind);
    for (const auto& [at, value] : set)
        f[at - 1] = value;
    return f.join(QLatin1Char(','));
}

// The closing CRLF matters: records appended to it start on the fourth line.
const QString kHeader = QStringLiteral("1\r\n640,480\r\n0,0,0\r\n");

struct Case {
    const char* name;
    QString text;
    std::vector<int64_t> ids;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AnnotationIdsTest : public ::testing::TestWithParam<Case> {};

TEST_P(AnnotationIdsTest, MarksTheChannelsOfItsRecords) { EXPECT_EQ(AnnotationIds(GetParam().text), GetParam().ids); }

// A figure of n segments has its channel at field 19 + 4n: two segments give 27, and a count of -1
// is taken as none and gives 19. A position past the end of the line reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Records, AnnotationIdsTest,
    ::testing::Values(
        Case{"three lines mark nothing",
             QStringLiteral("1\n") + record(1, 24, {{20, "17"}}) + "\n" + record(2, 24, {{20, "3"}}),
             {}},
        Case{"a curve's field 20", kHeader + record(1, 24, {{20, "17"}}), {17}},
        Case{"an oval and a rectangle", kHeader + record(2, 24, {{20, "8"}}) + "\n" + record(3, 24, {{20, "9"}}), {8, 9}},
        Case{"kind 4 carries none", kHeader + record(4, 24, {{20, "17"}}), {}},
        Case{"a text's field 24", kHeader + record(6, 30, {{20, "5"}, {24, "21"}}), {21}},
        Case{"a figure of two segments reads field 27", kHeader + record(5, 30, {{15, "2"}, {19, "4"}, {27, "33"}}), {33}},
        Case{"a figure without segments reads field 19", kHeader + record(5, 30, {{15, "-1"}, {19, "4"}, {27, "33"}}), {4}},
        Case{"a fraction is cut", kHeader + record(1, 24, {{20, "12.7"}}), {12}},
        Case{"a short line reads 0", kHeader + QStringLiteral("1,2,3"), {0}},
        Case{"LF and CR line ends, repeats once",
             QStringLiteral("1\n2\r3\r") + record(1, 24, {{20, "7"}}) + "\n" + record(3, 24, {{20, "7"}}),
             {7}},
        Case{"a huge segment count stays in bounds", kHeader + record(5, 20, {{15, "99999999999"}}), {0}}));

} // namespace
