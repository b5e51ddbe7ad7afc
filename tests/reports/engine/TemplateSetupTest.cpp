/*
 * Checks how a report and its bands take their set-up from the template's JSON: margins, band
 * order and links, styles, and the replacing of unanswered terms in SQL lines. Several tests build
 * a report with no data source on an empty template and call one set-up method directly, so that
 * its result can be read from the report's members. Only one test makes pages. Bands are also read
 * without a report, to pin the adjustment for older templates and the copying of items. Set-up
 * methods may be called again on the same report, and the band list is emptied by hand before
 * that.
 */
#include "EngineFixture.h"

#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintSelectionRect.h"
#include "reports/kit/styles/StyleDictionary.h"

using namespace enginetest;
using PAF_PrintKit::PrintBand;

TEST(TemplateSetupTest, PageLayoutGivesEachSideTheWholeOfTheCombinedMargins)
{
    // Margins are listed left, right, top, bottom. A combined 36 gives 36 to both sides, not 18
    // each. In the fourth case PageLeftMargin alone turns the combined values off, so the other
    // three sides are 0. The last case shows that a margin stored as the text "12" reads as 12.
    const std::pair<QJsonObject, std::array<double, 4>> cases[] = {
        {{{"PageLeftRightMargin", 36}, {"PageTopBottomMargin", 18}}, {36, 36, 18, 18}},
        {{{"PageLeftRightMargin", 72}}, {72, 72, 0, 0}},
        {{{"PageWidth", 612}}, {0, 0, 0, 0}},
        {{{"PageLeftMargin", 10}, {"PageLeftRightMargin", 36}, {"PageTopBottomMargin", 18}}, {10, 0, 0, 0}},
        {{{"PageLeftMargin", "12"}, {"PageRightMargin", 14}, {"PageTopMargin", 16}, {"PageBottomMargin", 18}}, {12, 14, 16, 18}},
    };
    for (const auto& [layout, margins] : cases) {
        // A fresh report for each case, so margins of the case before cannot pass for this one's.
        Report report(nullptr, QJsonObject());
        report.LoadReportLayout(layout);
        EXPECT_EQ(
            (std::array<double, 4>{report.dLeftMarginPt, report.dRightMarginPt, report.dTopMarginPt, report.dBottomMarginPt}),
            margins);
    }
    Report none(nullptr, QJsonObject());
    // A layout that is no object raises nothing and leaves a page size of 0 by 0.
    none.LoadReportLayout(QJsonValue());
    EXPECT_EQ(none.GetPageWidth(), 0);
    EXPECT_EQ(none.GetPageHeight(), 0);
}

TEST(TemplateSetupTest, ARunPrintsTheItemsOfAnOlderTemplateWhereTheTemplatePlacesThem)
{
    const QJsonObject layout{{"PageWidth", 612}, {"PageHeight", 792}, {"PageLeftRightMargin", 72}, {"PageTopBottomMargin", 72}};
    // The version must make no difference to a run, although a band read with details of version
    // 1.9 moves its items by the old margin, as a later test shows.
    for (const char* version : {"1.9", "2.0.9", ""}) {
        RecordingThread thread;
        Report report(nullptr, Template({Band("Body", 0, {Field("n", "N", 100, 0)})},
                                        {{"PageLayout", layout}, {"DorizaVersion", version}}));
        // One column and one data row, so the Body band prints exactly once.
        const auto pages = report.CreateReport(Array({"N"}, {{1}}), &thread);
        ASSERT_TRUE(pages && !pages->empty()) << version;
        const auto rows = RowsOf(pages->front());
        ASSERT_EQ(rows.size(), 1u) << version;
        std::shared_ptr<RKT_Doriza::TextItem> text;
        for (const auto& item : rows.front()->Items())
            if (!text)
                text = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(item);
        ASSERT_TRUE(text) << version;
        // The margin of 72 sits in the row, and the item keeps the template's 100 within it.
        // Taking the margin off the item would give 28, and adding it would give 172.
        EXPECT_EQ(rows.front()->Left(), 72) << version;
        EXPECT_EQ(text->Left(), 100) << version;
    }
}

TEST(TemplateSetupTest, BandsAreSortedIntoHeadersFootersAndTheWalkedListWithTheirGroupLinks)
{
    // The Aggregate is what makes a band count as having totals in the link rules below.
    const QJsonObject sum = With(Field("s", "A"), {{"Aggregate", "Sum"}});
    // The tops are deliberately out of order, the group names differ in case, and two of the 13
    // bands are hidden: the Body and the Trailing band of group C.
    const QJsonArray bands = {
        Band("Header", 0, {Text("h1", "first")}),
        Band("header", 1, {Text("h2", "second")}),
        Band("ReportFooter", 2, {}),
        Band("Grand Summary Trailing", 3, {}),
        Band("Trailing", 60, {sum}, {{"groupBy", "A"}}),
        Band("Break", 50, {Field("a", "A")}, {{"groupBy", "a"}}),
        Band("Break", 40, {sum}, {{"groupBy", "B"}}),
        Band("Trailing", 70, {sum}, {{"groupBy", "B"}}),
        Band("Break", 30, {sum}, {{"groupBy", "C"}}),
        Band("Trailing", 80, {sum}, {{"groupBy", "C"}, {"visible", false}}),
        Band("Break", 20, {Field("d", "D")}, {{"groupBy", "D"}}),
        Band("Body", 45, {Field("b", "A")}, {{"visible", false}}),
        Band("Trailing", 90, {Field("t", "D")}, {{"groupBy", "D"}}),
    };
    Report report(nullptr, Template(bands));
    // After construction: the visible bands, every kind, in template order.
    EXPECT_EQ(report.aroBands.size(), 11u);
    // Construction has left 11 of the 13 bands here, the hidden two being dropped. The list is
    // emptied so that what follows shows only what ExtractBandInfo puts in it.
    report.aroBands.clear();
    report.ExtractBandInfo(bands);
    // "Header" and "header" are the same kind, and the later one replaces the first. Both hold one
    // item, so it is the text that tells them apart.
    EXPECT_EQ(report.oPageHeader->Items()->size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(report.oPageHeader->Items()->front())->Data.toStdString(),
              "second");
    // Both footer kinds share this one slot, and the last of them stays.
    EXPECT_EQ(report.oReportFooter->BandType.toStdString(), "Grand Summary Trailing");
    QStringList order;
    for (const auto& band : report.aroBands)
        order << band->BandType + " " + band->GroupBy;
    // Sorted by top, 20 to 90, without the header and the footers. Unlike after construction, the
    // hidden Body and Trailing C are present. "Body " ends in a space because its group is empty.
    EXPECT_EQ(order, (QStringList{"Break D", "Break C", "Break B", "Body ", "Break a", "Trailing A", "Trailing B", "Trailing C",
                                  "Trailing D"}));
    // Matches type and group exactly, case included, so "a" finds the Break and "A" its trailer.
    // Gives null when there is no such band.
    auto band = [&](const QString& type, const QString& group) {
        for (const auto& b : report.aroBands)
            if (b->BandType == type && b->GroupBy == group)
                return b;
        return std::shared_ptr<PrintBand>();
    };
    // Linked when the trailer is visible with totals; back-linked when the Break has totals too.
    EXPECT_EQ(band("Break", "a")->oTrailingBand.lock(), band("Trailing", "A"));
    // Break "a" has a plain field and no totals, so the link runs one way. The pair was found
    // although the group names differ in case.
    EXPECT_TRUE(band("Trailing", "A")->oHeaderBand.expired());
    EXPECT_EQ(band("Trailing", "B")->oHeaderBand.lock(), band("Break", "B"));
    // The trailer of group C has totals but is hidden, which is enough to leave its Break
    // unlinked.
    EXPECT_TRUE(band("Break", "C")->oTrailingBand.expired());
    // A trailer without totals stays unlinked.
    EXPECT_TRUE(band("Break", "D")->oTrailingBand.expired());
    // The links are weak pointers to bands that aroBands still holds, so they are found expired
    // below because they were cleared, not because the bands are gone.
    report.ClearBandReferences();
    EXPECT_TRUE(band("Break", "a")->oTrailingBand.expired());
    EXPECT_TRUE(band("Trailing", "B")->oHeaderBand.expired());
    EXPECT_TRUE(report.ReportCanRun());

    // A Break band whose group has no Trailing band cannot be set up.
    QJsonArray lacking = bands;
    // The last band is the trailer of group D, so Break D is left without a partner. A hidden
    // trailer, as in group C, does not raise.
    lacking.removeLast();
    report.aroBands.clear();
    EXPECT_THROW(report.ExtractBandInfo(lacking), NilObjectException);
}

TEST(TemplateSetupTest, ReportsRunOnlyWithAFieldInAVisibleBreakOrBody)
{
    // A field in a Trailing band does not count, nor does one in a hidden Body. The type matches
    // in lower case too, and the field need not be the band's first item.
    const std::pair<QJsonArray, bool> cases[] = {
        {{Band("Trailing", 0, {Field("a", "A")})}, false},
        {{Band("Body", 0, {Field("a", "A")}, {{"visible", false}})}, false},
        {{Band("body", 0, {Text("t", "x"), Field("a", "A")})}, true},
        {{}, false},
    };
    for (const auto& [bands, runs] : cases)
        EXPECT_EQ(Report(nullptr, Template(bands)).ReportCanRun(), runs);
}

TEST(TemplateSetupTest, StylesComeFromTheTemplateWithADefaultStyleAlways)
{
    Report report(nullptr, QJsonObject());
    report.SetupDorizaStyles({});
    ASSERT_EQ(report.dictDorizaStyles->size(), 1);
    // Styles are kept under lower-case names, so look-ups must use lower case as well.
    const auto def = report.dictDorizaStyles->value("defaultstyle");
    EXPECT_EQ(def->TextFont().toStdString(), "Arial");
    EXPECT_EQ(def->TextSize(), 12);
    EXPECT_EQ(def->TextAlign(), int(RKT_Doriza::TextAlignment::Left));
    EXPECT_EQ(def->FillColor().ToInteger(), 0xFFFFFFFFu);
    EXPECT_EQ(def->LineWidth(), 1);

    // When "name" and "Name" are both given, "Name" wins. "C" and "c" are one style, the later
    // replacing the earlier, and an object without a name becomes the default style. Sizes and
    // flags held as texts are read as their values.
    report.SetupDorizaStyles(
        {QJsonObject{{"name", "A"}, {"Name", "B"}, {"TextAlign", "center"}, {"TextSize", "10"}, {"Bold", "True"}},
         QJsonObject{{"Name", "C"}, {"TextAlign", "Centre"}, {"TextColor", "&h00FF0000"}},
         QJsonObject{{"Name", "c"}, {"LineWidth", 3}}, QJsonObject{{"TextFont", "Courier"}}});
    EXPECT_FALSE(report.dictDorizaStyles->contains("a"));
    const auto b = report.dictDorizaStyles->value("b");
    EXPECT_EQ(b->TextAlign(), int(RKT_Doriza::TextAlignment::Center));
    EXPECT_EQ(b->TextSize(), 10);
    EXPECT_TRUE(b->TextBold());
    // A width of 3 shows that "c" replaced "C", which gave no width.
    EXPECT_EQ(report.dictDorizaStyles->value("c")->LineWidth(), 3);
    EXPECT_EQ(report.dictDorizaStyles->value("defaultstyle")->TextFont().toStdString(), "Courier");
    // An element that is no object raises and is not skipped.
    EXPECT_THROW(report.SetupDorizaStyles({QJsonValue(5)}), TypeMismatchException);
}

TEST(TemplateSetupTest, ScrubbingReplacesTheFirstPlaceholderTermOfLinesNamingTheColumn)
{
    Report report(nullptr, QJsonObject());
    PAF_DatabaseKit::QueryCondition condition;
    condition.Field = "Items.Price";
    QStringList lines
        = {"and (Items.Price = ?)", "Items.Price = '?'", "Price > 5", "Other = ?", "a = ? OR Price = ?", "UnitPrice = ?\r\nx"};
    // Lines are changed in place. "Price > 5" has no placeholder and "Other = ?" lacks the column,
    // so both stay. In "a = ? OR Price = ?" the column only selects the line, and the first
    // placeholder term is replaced. "UnitPrice" contains the column name and counts as naming it.
    report.ScrubSQLArray(lines, condition);
    EXPECT_EQ(lines, (QStringList{"and (1 = 1)", "(1 = 1)", "Price > 5", "Other = ?", "(1 = 1) OR Price = ?", "(1 = 1)\r\nx"}));

    // The generator's quoted names are taken whole, and a bracket only with its
    // partner: the one opening a group before the term stays.
    QStringList quoted = {R"(WHERE "Items"."Price" = '?')", R"(AND ("Items"."Price" = '?'))",
                          R"(WHERE (("Items"."Unit Price" = '?')", R"(OR ("Items"."Price" = '?')))"};
    report.ScrubSQLArray(quoted, condition);
    // In the third line neither opening bracket has a partner, so both stay before the new term.
    // In the fourth one pair is taken with the term and the extra closing bracket remains.
    EXPECT_EQ(quoted, (QStringList{"WHERE (1 = 1)", "AND (1 = 1)", "WHERE (((1 = 1)", "OR (1 = 1))"}));
}

TEST(TemplateSetupTest, BandsReadFromTheTemplateAsTheDesignerReadsThem)
{
    // Built as a report run builds them, with the styles it installs.
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    const QJsonObject band
        = Band("Body", 12.75,
               {Text("t", "x", 50, 0, 10, 10), QJsonObject{{"type", "line"}, {"position", QJsonArray{40, 0, 100, 0}}},
                With(Field("f", "T.F"), {{"IsImage", true}, {"FieldType", 0}})},
               {{"height", 30.9}});
    const PrintBand plain(band);
    // Fractions are cut off, not rounded: 12.75 gives 12 and 30.9 gives 30.
    EXPECT_EQ(plain.Top, 12);
    EXPECT_EQ(plain.Height, 30);
    EXPECT_EQ(plain.Width, 100);
    EXPECT_TRUE(plain.Visible);
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintField>(plain.Items()->back())->Type,
              PAF_PrintKit::PrintField::FieldType::Image);

    Dictionary details;
    details.SetValue("DorizaVersion", 1.9);
    details.SetValue("OldLeftMargin", 36);
    // The details bring in the old margin of 36, which is taken off the items: the text goes from
    // 50 to 14. The same band read without details above keeps its places.
    const PrintBand old(band, nullptr, &details);
    EXPECT_EQ(old.Items()->at(0)->Left, 14);
    const auto line = std::static_pointer_cast<PAF_PrintKit::PrintLine>(old.Items()->at(1));
    EXPECT_EQ(line->Left, 4);
    // X2 is an end point and not a width, so it moves too, from 100 to 64. The line keeps its
    // length of 60.
    EXPECT_EQ(line->X2, 64);

    // A band that is no object raises; one without "Items" has none, and an
    // item of an unknown type is passed over.
    EXPECT_THROW(PrintBand(QJsonValue("band")), TypeMismatchException);
    EXPECT_TRUE(PrintBand(QJsonObject{{"type", "Body"}}).Items()->empty());
    EXPECT_TRUE(PrintBand(Band("Body", 0, {QJsonObject{{"type", "sparkle"}}})).Items()->empty());

    // A copy's items can change without touching the template band; an
    // object of another kind is left out with a message.
    auto copy = plain.Clone();
    std::static_pointer_cast<PAF_PrintKit::PrintText>(copy->Items()->front())->Data = "changed";
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(plain.Items()->front())->Data.toStdString(), "x");
    // Takes the message that Clone raises below, so that the test can compare its text.
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    PrintBand odd;
    odd.Items()->push_back(std::make_shared<PAF_PrintKit::PrintSelectionRect>());
    EXPECT_TRUE(odd.Clone()->Items()->empty());
    EXPECT_EQ(prompts.messages(), QStringList{"Unknown object PAF_PrintKit.PrintBand.Constructor"});

    PAF_PrintKit::BandList list
        = {std::make_shared<PrintBand>(Band("Body", 20, {})), std::make_shared<PrintBand>(Band("Break", 10, {})),
           std::make_shared<PrintBand>(Band("Trailing", 20, {}))};
    // The two bands at 20 keep the order they had in the list, Body before Trailing.
    PrintBand::SortBandsByTop(list);
    EXPECT_EQ(list[0]->BandType.toStdString(), "Break");
    EXPECT_EQ(list[1]->BandType.toStdString(), "Body");
}
