/*
 * Runs whole reports and checks where each row lands, on which page, and what the page headers and
 * footers print. Each test writes a template as a list of bands, feeds it records from an array or
 * an SQLite database, and reads the finished pages back through RowsOf() and Describe(). The
 * expected positions follow from page height, margins and band heights, so changing one of those
 * in a template moves the numbers below. A recording thread collects the progress and error
 * messages of a run.
 */
#include "EngineFixture.h"

#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"

#include "../datasource/DataSourceFixture.h"

using namespace enginetest;

namespace {

QJsonArray pageBands()
{
    return {Band("Header", 0, {Text("h", "Title // ??")}, {{"height", 50}}),
            Band("Footer", 1, {Text("f", "Page #### of %%%%", 0, 0, 200)}, {{"height", 30}}),
            Band("Body", 10, {Field("n", "N")}, {{"height", 20}})};
}

QList<QVariantList> numbers(int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{i};
    return rows;
}

} // namespace

TEST(PagingTest, RowsFillEachPageBetweenHeaderAndFooterAndPagesAreNumbered)
{
    ScopedLocale locale("en_US");
    RecordingThread thread;
    Report report(nullptr, Template(pageBands()));
    const auto pages = report.CreateReport(Array({"N"}, numbers(100)), &thread);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 4u);
    // Rows start at 87, which is the top 36, the header's 50 and one point more. The footer starts
    // at 726, leaving 639 points, and 639 / 20 gives 31 whole rows. So 100 records fill three
    // pages and leave 7 for the fourth.
    const int expectedRows[] = {31, 31, 31, 7};
    int n = 1;
    for (size_t p = 0; p < pages->size(); ++p) {
        const auto rows = RowsOf((*pages)[p]);
        // The two extra rows are the page's header and footer.
        ASSERT_EQ(rows.size(), size_t(expectedRows[p] + 2)) << p;
        EXPECT_EQ(rows.front()->GroupType.toStdString(), "Header");
        EXPECT_EQ(rows.front()->Top(), 36);
        EXPECT_EQ(rows[1]->Top(), 87);
        EXPECT_EQ(rows[1]->Left(), 36);
        EXPECT_EQ(Describe(*rows[1]).toStdString(), "Body " + std::to_string(n));
        // Keeps n at the first record of the next page: 1, 32, 63, 94.
        n += expectedRows[p];
        // The first page already names the total, so that mark can only be filled once the number
        // of pages is known.
        EXPECT_EQ(Describe(*rows.back()).toStdString(), "Footer Page " + std::to_string(p + 1) + " of 4");
        EXPECT_EQ(rows.back()->Top(), 726);
        // The header's date uses the short date and time of the run.
        EXPECT_TRUE(Describe(*rows.front()).startsWith("Header Title ")) << Describe(*rows.front()).toStdString();
        EXPECT_FALSE(Describe(*rows.front()).contains("//"));
    }
    // The progress messages count pages from 0, while the printed footer counts from 1.
    EXPECT_EQ(thread.Messages("msg"), (QStringList{"Page 0", "Page 1", "Page 2", "Page 3"}));
    EXPECT_TRUE(thread.Messages("error").isEmpty());
}

TEST(PagingTest, AnEmptyQueryPrintsOnePageAndRunTimeAnswersFillTheHeader)
{
    QTemporaryDir dir;
    const QString path = dstest::MakeDatabase(dir, "paging.sqlite", {"CREATE TABLE T (N INTEGER)"});
    auto source = dstest::Connect(path);
    QJsonArray bands = pageBands();
    // Against a database the field is named with its table, T.N, where the array source uses the
    // bare column name.
    bands[2] = Band("Body", 10, {Field("n", "T.N")}, {{"height", 20}});
    RecordingThread thread;
    Report report(source, Template(bands));
    const auto pages = report.CreateReport(source, &thread);
    // With no records the page still gets its header and footer, and the total counts it as 1 of
    // 1.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Describe(*RowsOf(pages.front()).back()).toStdString(), "Footer Page 1 of 1");
    EXPECT_TRUE(thread.Messages("error").isEmpty()) << thread.updates.join("\n").toStdString();

    // Run-time conditions list their labels and the values shown for them.
    const QString full = dstest::MakeDatabase(dir, "numbers.sqlite", {"CREATE TABLE T (N INTEGER)", "INSERT INTO T VALUES (5)"});
    auto numbered = dstest::Connect(full);
    // The single record, 5, lies between the answers 1 and 20, so it meets both conditions and the
    // body row is printed.
    for (const auto& [label, op, shown] : {std::tuple{"From", ">=", 1}, {"To", "<=", 20}}) {
        auto c = std::make_shared<PAF_DatabaseKit::QueryCondition>();
        c->Field = "T.N";
        c->Operator = op;
        c->Value = "?";
        c->Type = "sqlite|Integer";
        c->bIsRuntime = true;
        c->sUserLabel = label;
        c->Tag = shown;
        c->TagHumanReadable = shown;
        numbered->oDBInfo->aroQueryConditions.push_back(c);
    }
    // The date mark is left out of this header, so that its whole text can be compared exactly.
    bands[0] = Band("Header", 0, {Text("h", "??")}, {{"height", 50}});
    Report answered(numbered, Template(bands));
    const auto page = answered.CreateReport(numbered, &thread).front();
    EXPECT_EQ(Describe(*RowsOf(page).front()).toStdString(), "Header From: 1, To: 20");
    EXPECT_EQ(Describe(*RowsOf(page)[1]).toStdString(), "Body 5");
}

TEST(PagingTest, ReportHeaderBreaksRepeatedBandsAndBackgroundsFollowTheBands)
{
    RecordingThread thread;
    // The hidden Trailing band leaves no row in the expected layout. There is no footer band, so
    // rows may run down to 792 - 36 = 756.
    const QJsonArray bands = {
        Band("ReportHeader", 0, {Text("r", "Report")}, {{"height", 80}}),
        Band("Header", 1, {Text("h", "Page")}, {{"height", 50}}),
        Band("Break", 10, {Field("g", "G")},
             {{"groupBy", "G"}, {"repeatEachPage", true}, {"pageBreak", true}, {"index", 1}, {"fillcolor", "&h00FF0000"}}),
        Band("Body", 20, {Field("n", "N")},
             {{"height", 100}, {"index", 2}, {"alternate", true}, {"fillcolor", "&h00FFFFFF"}, {"alternateColor", "&h0000FF00"}}),
        Band("Trailing", 30, {}, {{"groupBy", "G"}, {"visible", false}}),
    };
    Report report(nullptr, Template(bands));
    QList<QVariantList> records;
    // Group a has six records and group b two, so group a overflows a page before the group
    // changes. Body 5 ends at 687; Body 6 would end at 787, past 756.
    for (int i = 1; i <= 8; ++i)
        records << QVariantList{i <= 6 ? "a" : "b", i};
    const auto pages = report.CreateReport(Array({"G", "N"}, records), &thread);
    ASSERT_TRUE(pages);
    QStringList layout;
    for (const auto& page : *pages) {
        QStringList rows;
        for (const auto& row : RowsOf(page))
            rows << Describe(*row) + "@" + QString::number(row->Top());
        layout << rows.join(", ");
    }
    // Page 1: the report header, then the page header below it; the group's
    // first Break row starts no page. Overflow repeats the group's heading at
    // a whole-number position; the next group's Break starts a page of its own.
    EXPECT_EQ(layout,
              (QStringList{"ReportHeader Report@36, Header Page@116, Break a@167, Body 1@187, Body 2@287, Body 3@387, "
                           "Body 4@487, Body 5@587",
                           "Header Page@36, Break a@87, Body 6@107", "Header Page@36, Break b@87, Body 7@107, Body 8@207"}))
        << layout.join("\n").toStdString();

    // Alternating rows take the fill and the alternate colour, white included;
    // a band without alternation and a white fill gets no background.
    const auto firstBody = report.aroRows[1];
    const auto secondBody = report.aroRows[2];
    // The background is the first item of the row, so that the texts are drawn over it.
    auto background = [](const GroupItemPFPtr& row) {
        return std::dynamic_pointer_cast<RKT_Doriza::RectItem>(row->Item(0))->Style()->FillColor().ToInteger();
    };
    EXPECT_EQ(background(firstBody), 0x00FFFFFFu);
    EXPECT_EQ(background(secondBody), 0x0000FF00u);
    // The background is 540 wide, which is what a page of 612 leaves after two margins of 36.
    EXPECT_EQ(std::dynamic_pointer_cast<RKT_Doriza::RectItem>(report.aroRows[1]->Item(0))->Width(), 540);
}

TEST(PagingTest, APageWithoutPrintableSizeStillRuns)
{
    RecordingThread thread;
    QJsonObject t = Template({Band("Body", 0, {Field("n", "N")})});
    // The two side margins use up the whole width of 100, leaving a printable width of 0. The
    // height of 792 is still there, so the three rows share one page.
    t["PageLayout"] = QJsonObject{{"PageWidth", 100}, {"PageHeight", 792}, {"PageLeftMargin", 50}, {"PageRightMargin", 50}};
    Report narrow(nullptr, t);
    const auto pages = narrow.CreateReport(Array({"N"}, numbers(3)), &thread);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->size(), 1u);

    // Without "PageLayout" the page is 0 high: the first page stays empty and
    // every row overflows onto a page of its own.
    t.remove("PageLayout");
    Report none(nullptr, t);
    // Four pages are the empty first one and one for each of the three records.
    EXPECT_EQ(none.CreateReport(Array({"N"}, numbers(3)), &thread)->size(), 4u);
    EXPECT_TRUE(thread.Messages("error").isEmpty()) << thread.updates.join("\n").toStdString();
}

TEST(PagingTest, ARowEndingOnTheBottomLimitFitsAndOnlyOverflowDropsThePositionsFraction)
{
    RecordingThread thread;
    const QJsonArray bands = {
        Band("Header", 0, {Text("h", "H")}, {{"height", 20}}),
        Band("Footer", 1, {Text("f", "F")}, {{"height", 30}}),
        Band("Break", 10, {Field("g", "G", 0, 0, 100, 10)}, {{"groupBy", "G"}, {"pageBreak", true}, {"height", 10}}),
        Band("Body", 20, {Field("n", "N")}, {{"height", 658.5}}),
        Band("Trailing", 30, {}, {{"groupBy", "G"}, {"visible", false}}),
    };
    QJsonObject t = Template(bands);
    // toObject() returns a copy, so the changed layout has to be stored back into the template.
    QJsonObject layout = t["PageLayout"].toObject();
    // The half point enters here: 36.5 + 20 + 1 puts the first row below the header at 57.5.
    layout["PageTopMargin"] = 36.5;
    t["PageLayout"] = layout;
    Report report(nullptr, t);
    const auto pages = report.CreateReport(Array({"G", "N"}, {{"a", 1}, {"a", 2}, {"b", 3}}), &thread);
    ASSERT_TRUE(pages);
    QStringList placed;
    for (const auto& page : *pages) {
        QStringList rows;
        for (const auto& row : RowsOf(page))
            rows << Describe(*row) + "@" + QString::number(row->Top());
        placed << rows.join(", ");
    }
    // The bottom limit is 792 - 36 - 30 = 726: Body 1 at 67.5 ends exactly
    // there and stays. Body 2 overflows to a page whose rows start at 57, the
    // 57.5 below the header with its fraction dropped; the page that group b's
    // Break row forces keeps 57.5.
    EXPECT_EQ(placed,
              (QStringList{"Header H@36.5, Break a@57.5, Body 1@67.5, Footer F@726", "Header H@36.5, Body 2@57, Footer F@726",
                           "Header H@36.5, Break b@57.5, Body 3@67.5, Footer F@726"}))
        << placed.join("\n").toStdString();
}
