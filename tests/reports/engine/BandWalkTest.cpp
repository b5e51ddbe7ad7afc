/*
 * Follows the walk over the records that opens and closes groups, and compares the kept rows as
 * short texts. The same nested bands are run on an array, on a database query and on an empty
 * query, so the expected order is written once and shared. A group closes when its field changes
 * or a group around it changes, and its Trailing band then shows the count gathered since it
 * opened. Other cases cover hidden Break bands, rows without items, templates the walk cannot
 * finish, a second run on the same engine and a requested stop.
 */
#include "EngineFixture.h"

#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/datasource/DBWrapper.h"

#include "../datasource/DataSourceFixture.h"

using namespace enginetest;

namespace {

QJsonObject count(const QString& uid, const QString& name, double left = 0)
{
    return With(Field(uid, name, left), {{"Aggregate", "Count"}});
}

// Break A, Break B, Body, Trailing B (Count), Trailing A (Count), from `top` down.
QJsonArray groupBands(const QString& a, const QString& b, double top = 0)
{
    // The nesting is mirrored: A opens before B, and B closes before A. The Body repeats both
    // fields so that its rows name the groups they stand in.
    return {Band("Break", top + 10, {Field("a", a)}, {{"groupBy", a}}),
            Band("Break", top + 20, {Field("b", b)}, {{"groupBy", b}}),
            Band("Body", top + 30, {Field("ba", a), Field("bb", b, 100)}),
            Band("Trailing", top + 40, {count("cb", b)}, {{"groupBy", b}}),
            Band("Trailing", top + 50, {count("ca", a)}, {{"groupBy", a}})};
}

// For the records 1|x, 1|y, 2|y: the step from x to y closes B alone with count 1. The step from 1
// to 2 closes B and then A with count 2, and B opens again although its value is still y. The end
// closes both once more.
const QStringList kExpected = {"Break 1",    "Break x", "Body 1|x", "Trailing 1", "Break y",    "Body 1|y",  "Trailing 1",
                               "Trailing 2", "Break 2", "Break y",  "Body 2|y",   "Trailing 1", "Trailing 1"};

} // namespace

TEST(BandWalkTest, GroupsOpenAndCloseInTheOrderOfTheExample)
{
    RecordingThread thread;
    Report report(nullptr, Template(groupBands("A", "B")));
    const auto pages = report.CreateReport(Array({"A", "B"}, {{1, "x"}, {1, "y"}, {2, "y"}}), &thread);
    ASSERT_TRUE(pages);
    EXPECT_EQ(Describe(report.aroRows), kExpected);
    EXPECT_TRUE(thread.Messages("error").isEmpty()) << thread.updates.join("\n").toStdString();

    // A hidden Break band in front of the groups changes nothing.
    QJsonArray bands = groupBands("A", "B", 10);
    bands.prepend(Band("Break", 0, {Field("h", "C")}, {{"groupBy", "C"}, {"visible", false}}));
    // C differs in each record. If the hidden group took part, A would close after the first
    // record and its trailer would show 1 where 2 is expected.
    bands.append(Band("Trailing", 70, {Field("t", "C")}, {{"groupBy", "C"}, {"visible", false}}));
    Report hidden(nullptr, Template(bands));
    hidden.CreateReport(Array({"A", "B", "C"}, {{1, "x", 7}, {1, "y", 8}, {2, "y", 9}}), &thread);
    EXPECT_EQ(Describe(hidden.aroRows), kExpected);
}

TEST(BandWalkTest, AnOuterGroupWhoseBreakBandIsHiddenKeepsItsTrailerAndTotalsForTheEnd)
{
    // The outer Break band was saved empty, so hidden; its trailer is linked
    // to it and waits while the inner groups change.
    QJsonArray bands = groupBands("A", "B");
    // The outer band keeps its group field but loses its items and its visibility; the other four
    // bands are unchanged.
    bands[0] = Band("Break", 10, {}, {{"groupBy", "A"}, {"visible", false}});
    RecordingThread thread;
    Report report(nullptr, Template(bands));
    report.CreateReport(Array({"A", "B"}, {{1, "x"}, {1, "y"}, {1, "z"}}), &thread);
    // B changes with each record and closes with 1 every time. A stays at 1, so its trailer
    // appears once, at the end, with the total of 3.
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Break x", "Body 1|x", "Trailing 1", "Break y", "Body 1|y", "Trailing 1",
                                                     "Break z", "Body 1|z", "Trailing 1", "Trailing 3"}));
}

TEST(BandWalkTest, TheQueryOfADatabaseWalksTheSameWay)
{
    QTemporaryDir dir;
    // The rows are inserted in the reverse of the expected order, so the grouping depends on the
    // query's sorting and not on how the table was filled.
    const QString path = dstest::MakeDatabase(
        dir, "walk.sqlite", {"CREATE TABLE T (A INTEGER, B TEXT)", "INSERT INTO T VALUES (2, 'y'), (1, 'y'), (1, 'x')"});
    auto source = dstest::Connect(path);
    RecordingThread thread;
    // Database fields carry their table name, both in the items and in groupBy.
    Report report(source, Template(groupBands("T.A", "T.B")));
    // The overload for a database returns the pages themselves; the one for an array returns a
    // result that can be null and is tested first.
    const auto pages = report.CreateReport(source, &thread);
    EXPECT_EQ(Describe(report.aroRows), kExpected);
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_TRUE(thread.Messages("error").isEmpty()) << thread.updates.join("\n").toStdString();
}

TEST(BandWalkTest, AQueryWithoutRowsStillMakesTheTrailingRows)
{
    QTemporaryDir dir;
    const QString path = dstest::MakeDatabase(dir, "empty.sqlite", {"CREATE TABLE T (A INTEGER, B TEXT)"});
    auto source = dstest::Connect(path);
    RecordingThread thread;
    Report report(source, Template(groupBands("T.A", "T.B")));
    const auto pages = report.CreateReport(source, &thread);
    // No record means no Break and no Body row, but both trailers still appear with a count of 0,
    // on one page. An empty array behaves differently and gives no report at all.
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Trailing 0", "Trailing 0"}));
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_TRUE(thread.Messages("error").isEmpty()) << thread.updates.join("\n").toStdString();
}

TEST(BandWalkTest, AWalkThatConsumesNoRecordEndsWithOneError)
{
    RecordingThread thread;
    QList<QVariantList> records;
    for (int i = 0; i < 10; ++i)
        records << QVariantList{i};
    // There is no Body band, so nothing in this template would ever move past the first record.
    // The run must notice this and end.
    Report report(nullptr, Template({Band("Break", 0, {Field("a", "A")}, {{"groupBy", "A"}}),
                                     Band("Trailing", 10, {}, {{"groupBy", "A"}, {"visible", false}})}));
    const auto pages = report.CreateReport(Array({"A"}, records), &thread);
    ASSERT_TRUE(pages);
    EXPECT_EQ(thread.Messages("error"), QStringList{"The report has no Body band."});
    // The pages made so far are still handed back along with the error.
    EXPECT_FALSE(pages->empty());

    // The unknown band stands before a valid Body, and the empty row list below shows that the
    // walk stops there without going on to the Body.
    Report unknown(nullptr, Template({Band("Weird", 0, {Field("a", "A")}), Band("Body", 10, {Field("b", "A")})}));
    unknown.CreateReport(Array({"A"}, records), &thread);
    // The thread is used for the second time and still holds the first run's error, so the last
    // message is the one to compare.
    EXPECT_EQ(thread.Messages("error").last().toStdString(), "Unknown bandtype found: Weird");
    EXPECT_TRUE(unknown.aroRows.empty());
}

TEST(BandWalkTest, EmptyBodyRowsAreSkippedAndTrailersUseTheirOwnGroupsBreakRow)
{
    // The body shows B only; a record with an empty B gives a row without
    // items, which closes the groups and is passed over.
    RecordingThread thread;
    const QJsonArray bands = {Band("Break", 10, {Field("a", "A")}, {{"groupBy", "A"}}), Band("Body", 20, {Field("b", "B")}),
                              Band("Trailing", 30, {Field("t", "A"), count("c", "B", 100)}, {{"groupBy", "A"}})};
    Report report(nullptr, Template(bands));
    report.CreateReport(Array({"A", "B"}, {{1, "p"}, {1, ""}, {1, "q"}, {2, "r"}}), &thread);
    // The record with an empty B splits group 1 in two: the trailer closes it with count 1, and
    // the record q opens "Break 1" again.
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Break 1", "Body p", "Trailing 1|1", "Break 1", "Body q", "Trailing 1|1",
                                                     "Break 2", "Body r", "Trailing 2|1"}));

    // A Break row without items is dropped, and its trailer then shows no
    // values rather than an older group's.
    const QJsonArray dropping
        = {Band("Break", 10, {Field("a", "A"), Field("a2", "A", 100)}, {{"groupBy", "A"}, {"height", 0}}),
           Band("Body", 20, {Field("b", "B")}), Band("Trailing", 30, {Field("t", "A")}, {{"groupBy", "A"}})};
    Report dropped(nullptr, Template(dropping));
    dropped.CreateReport(Array({"A", "B"}, {{1, "p"}, {"", "q"}}), &thread);
    // The second record has an empty A, so its Break row has no items. Its trailer falls back to
    // the field's template text, which the Field helper sets to the name "A".
    EXPECT_EQ(Describe(dropped.aroRows), (QStringList{"Break 1|1", "Body p", "Trailing 1", "Body q", "Trailing A"}));
}

TEST(BandWalkTest, ASecondRunOnTheSameEngineKeepsTheFirstRunsRowsAndAStopEndsTheRun)
{
    RecordingThread thread;
    Report report(nullptr, Template({Band("Body", 0, {Field("a", "A")})}));
    const auto data = Array({"A"}, {{1}, {2}});
    report.CreateReport(data, &thread);
    const auto pages = report.aroPage.size();
    // A run moves the array's own position, so the array must be put back to its first record
    // before it is used again.
    data->MoveFirst();
    report.CreateReport(data, &thread);
    // The reset renews the bands and pages only: the kept rows add up.
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Body 1", "Body 2", "Body 1", "Body 2"}));
    EXPECT_GE(report.aroPage.size(), pages);

    data->MoveFirst();
    thread.stop = true;
    // A stop ends the run by an exception; the caller gets no partial result.
    EXPECT_THROW(report.CreateReport(data, &thread), ReportRunCancelled);
}
