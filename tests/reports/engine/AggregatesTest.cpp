/*
 * Checks report totals at three levels. A table of cases feeds values straight into a single
 * AggregateRKT, a second test looks at which aggregates a GroupItemPF creates from its band, and
 * the last runs a whole report with groups, page bands and a report footer. In the full run, group
 * totals start afresh for each group while a separate report total goes on over all the rows.
 */
#include "EngineFixture.h"

#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include "reports/kit/engine/AggregateRKT.h"
#include "reports/kit/layout/PrintBand.h"

using namespace enginetest;

namespace {

struct AggregateCase {
    const char* kind;
    QVariantList values;
    const char* pattern;
    const char* locale;
    const char* printed;
};

// GoogleTest finds this overload by argument type and uses it to name the case in its output,
// instead of dumping raw bytes.
void PrintTo(const AggregateCase& c, std::ostream* os) { *os << c.kind << " " << c.pattern << " " << c.locale; }

class AggregateValues : public ::testing::TestWithParam<AggregateCase> {};

} // namespace

TEST_P(AggregateValues, FeedAndPrintAsTheKindSays)
{
    const AggregateCase& c = GetParam();
    // Has to be in force before GetReportValue formats the number, since the separators depend on
    // it.
    ScopedLocale locale(c.locale);
    AggregateRKT aggregate;
    aggregate.AggregateType = AggregateRKT::TypeFromText(c.kind);
    for (const QVariant& value : c.values)
        Report::ProcessAggregate(value, aggregate);
    EXPECT_EQ(aggregate.GetReportValue(c.pattern).toStdString(), c.printed);
    // Null and empty values are counted as well, which is why the average of 2, 4 and null is 6 /
    // 3 = 2.
    EXPECT_EQ(aggregate.Count, c.values.size());
}

// Kinds match in any letter case, and "Total" adds up like Sum: 2 + 3 = 5. The max of -3 and -8 is
// -3, so the comparison does not start from zero. With no values fed, Avg gives 0 instead of
// dividing by zero. The text "1000" is added as a number, and 1234.5 prints as "1.234,50" under
// de_DE.
INSTANTIATE_TEST_SUITE_P(Cases, AggregateValues,
                         ::testing::Values(AggregateCase{"Min", {5, 7}, "", "en_US", "5"},
                                           AggregateCase{"max", {-3, -8}, "", "en_US", "-3"},
                                           AggregateCase{"Avg", {2, 4, QVariant()}, "", "en_US", "2"},
                                           AggregateCase{"COUNT", {1, QVariant(), 3, "", 5}, "", "en_US", "5"},
                                           AggregateCase{"Count", {1, 2}, "0.00", "en_US", "2.00"},
                                           AggregateCase{"Sum", {1000, 234.5}, "#,##0.00", "en_US", "1,234.50"},
                                           AggregateCase{"Sum", {"1000", 234.5}, "#,##0.00", "de_DE", "1.234,50"},
                                           AggregateCase{"Avg", {}, "", "en_US", "0"},
                                           AggregateCase{"Sum", {}, "0.0", "en_US", "0.0"},
                                           AggregateCase{"Total", {2, 3}, "", "en_US", "5"}));

TEST(AggregatesTest, OneAggregatePerKindAndFieldWhateverTheLetterCase)
{
    // Built as a report run builds them, with the styles it installs.
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    const QJsonObject sum = With(Field("s1", "Qty"), {{"Aggregate", "Sum"}});
    const PAF_PrintKit::PrintBand band(
        Band("Trailing", 0,
             {sum, With(sum, {{"uid", "s2"}}), With(Field("s3", "qty"), {{"Aggregate", "sum"}}),
              With(Field("a", "Qty"), {{"Aggregate", "Avg"}}), With(Field("n", ""), {{"Aggregate", "Sum"}})}));
    const auto row = std::make_shared<GroupItemPF>(band, static_cast<const Dictionary*>(nullptr));
    row->CreateAggregates(&band);
    // Five items lead to two aggregates: s1, s2 and s3 share one sum because field names and kinds
    // ignore case, the average gets its own, and the item without a field name gets none.
    ASSERT_EQ(row->AggregateCount(), 2);
    EXPECT_EQ(row->aroAggregates[0]->GetAggregateType().toStdString(), "sum");
    EXPECT_EQ(row->aroAggregates[1]->GetAggregateType().toStdString(), "avg");
    // A clone starts without aggregates, so totals are not carried over to it.
    EXPECT_EQ(std::static_pointer_cast<GroupItemPF>(row->Clone())->AggregateCount(), 0);
}

TEST(AggregatesTest, GroupTotalsRestartPerGroupAndReportTotalsFillHeadersAndFooters)
{
    ScopedLocale locale("en_US");
    RecordingThread thread;
    // Reused in several bands, with a new uid in most of them so that the items stay distinct.
    const QJsonObject sum = With(Field("s", "Qty"), {{"Aggregate", "Sum"}});
    const QJsonArray bands = {
        Band("Header", 0, {With(sum, {{"uid", "hs"}}), Text("p", "Page #### of %%%%", 200)}),
        Band("Footer", 1, {With(sum, {{"uid", "fs"}}), With(Field("fc", "Qty", 200), {{"Aggregate", "Count"}})}),
        Band("Break", 10, {Field("g", "Group"), With(sum, {{"uid", "bs"}, {"position", QJsonArray{200, 0, 100, 20}}})},
             {{"groupBy", "Group"}}),
        Band("Body", 20, {Field("q", "Qty")}),
        Band("Trailing", 30, {sum, With(Field("avg", "Qty", 200), {{"Aggregate", "Avg"}, {"Format", "0.0"}})},
             {{"groupBy", "Group"}}),
        Band("ReportFooter", 40, {With(sum, {{"uid", "rs"}}), With(Field("rn", "", 200), {{"Aggregate", "Sum"}})}),
    };
    Report report(nullptr, Template(bands));
    const auto pages = report.CreateReport(Array({"Group", "Qty"}, {{"a", 1}, {"a", 2}, {"b", 10}}), &thread);
    ASSERT_TRUE(pages);
    // The Break row shows its group's total too: the trailer is linked to it as header band.
    EXPECT_EQ(Describe(report.aroRows),
              (QStringList{"Break a|3", "Body 1", "Body 2", "Trailing 3|1.5", "Break b|10", "Body 10", "Trailing 10|10.0"}));
    // Page header and footer show the report's totals; the footer's count
    // has no report aggregate of its kind and keeps its text.
    const auto rows = RowsOf(pages->front());
    // 13 is 1 + 2 + 10, the total over both groups.
    EXPECT_EQ(Describe(*rows.front()).toStdString(), "Header 13|Page 1 of 1");
    EXPECT_EQ(Describe(*rows.back()).toStdString(), "Footer 13|");
    EXPECT_EQ(Describe(*report.oReportFooterGroup).toStdString(), "ReportFooter |");
    // The header, footer and report footer ask for the same sum of Qty, and one report aggregate
    // serves them; the sum without a field name adds none.
    EXPECT_EQ(report.aroReportHeaderFooterAggregates.size(), 1u);
}
