/*
 * Checks what a band can tell about its contents without being drawn: its fields, the select terms
 * and tables for a query, its trailing band, its order among other bands and its height limits.
 * The bands are built without a canvas and filled by hand. Field extraction looks up the matching
 * trailing band in the list passed in, and the term extraction can add to a list that the caller
 * carries from band to band. Names, band types and group columns are compared without regard to
 * letter case throughout.
 */
#include "LayoutFixture.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"

using namespace PAF_PrintKit;

namespace {

class BandQueriesTest : public LayoutTest {
protected:
    static std::shared_ptr<PrintBand> band(const char* type, const char* groupBy = "")
    {
        auto b = std::make_shared<PrintBand>();
        b->BandType = type;
        b->GroupBy = groupBy;
        return b;
    }
    static std::shared_ptr<PrintField> field(const char* name, const char* alias, const char* aggregate = "")
    {
        auto f = std::make_shared<PrintField>();
        f->FieldName = name;
        f->Alias = alias;
        f->Aggregate = aggregate;
        return f;
    }
};

// The order matters: first the band's own fields, then a field made up for the group column, then
// those of the trailing band. The text item is left out because it is no field.
TEST_F(BandQueriesTest, ABreakBandDeliversItsItemsItsGroupColumnAndItsTrailingItems)
{
    auto breakBand = band("Break", "Fixtures.Position");
    auto channel = field("Fixtures.Channel", "Fixtures.Channel");
    breakBand->AppendItem(channel);
    breakBand->AppendItem(std::make_shared<PrintText>());
    auto trailing = band("Trailing", "fixtures.position");
    auto watts = field("Fixtures.Wattage", "sum(Fixtures.Wattage)", "sum");
    trailing->AppendItem(watts);
    const BandList bands{band("Body"), breakBand, trailing};
    const FieldList fields = breakBand->ExtractPrintFields(bands);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], channel);
    EXPECT_EQ(fields[1]->FieldName, "Fixtures.Position");
    // The alias of the made-up field is the part after the dot. It belongs to no band, so its Band
    // is null.
    EXPECT_EQ(fields[1]->Alias, "Position");
    EXPECT_EQ(fields[1]->Band, nullptr);
    EXPECT_EQ(fields[2], watts);
    // A trailing band gives only its own fields and adds nothing for its GroupBy.
    EXPECT_EQ(trailing->ExtractPrintFields(bands), FieldList{watts});
    // A group column shown on the band gets no extra item.
    breakBand->AppendItem(field("Fixtures.Position", "x"));
    // The count stays at 3 because the band's own Fixtures.Position takes the place of the made-up
    // field.
    EXPECT_EQ(breakBand->ExtractPrintFields(bands).size(), 3u);
}

// A term is the column, wrapped in its aggregate if it has one, followed by the alias. With
// informix the plain aliases lose their quotes, but the alias of the sum keeps them. With Odbc an
// image column is wrapped in a GetAs call. Of two terms that differ only in letter case the first
// one stays.
TEST_F(BandQueriesTest, SelectTermsFollowTheConnectionKind)
{
    auto b = band("Body");
    auto image = field("Photos.Image", "Photos.Image");
    image->IsImage = true;
    b->AppendItem(field("Orders.Amount", "sum(Orders.Amount)", "sum"));
    b->AppendItem(field("Orders.Label", "Orders.Label"));
    b->AppendItem(field("orders.label", "orders.label")); // the same term in other case
    b->AppendItem(image);
    EXPECT_EQ(b->ExtractFieldNamesFromBand("sqlite", nullptr),
              (QStringList{"sum(Orders.Amount) \"sum(Orders.Amount)\"", "Orders.Label \"Orders.Label\"",
                           "Photos.Image \"Photos.Image\""}));
    EXPECT_EQ(
        b->ExtractFieldNamesFromBand("informix", nullptr),
        (QStringList{"sum(Orders.Amount) \"sum(Orders.Amount)\"", "Orders.Label Orders.Label", "Photos.Image Photos.Image"}));
    EXPECT_EQ(b->ExtractFieldNamesFromBand("Odbc", nullptr).last(), "GetAs(Photos.Image, 'FILE') \"Photos.Image\"");
}

// The caller's list is changed in place and the returned list has the same content. A new group
// column goes in front without an alias, so Country, added last, stands before Region. Neither the
// label term nor ORDERS.REGION is added again.
TEST_F(BandQueriesTest, GroupColumnsGoToTheFrontOfTheCallersList)
{
    QStringList names{"Orders.Label \"Orders.Label\""};
    auto first = band("Break", "Orders.Region");
    first->AppendItem(field("Orders.Label", "Orders.Label"));
    const QStringList result = first->ExtractFieldNamesFromBand(false, false, &names);
    EXPECT_EQ(result, names);
    band("Trailing", "Orders.Country")->ExtractFieldNamesFromBand(false, false, &names);
    EXPECT_EQ(names, (QStringList{"Orders.Country", "Orders.Region", "Orders.Label \"Orders.Label\""}));
    band("Trailing", "ORDERS.REGION")->ExtractFieldNamesFromBand(false, false, &names);
    EXPECT_EQ(names.size(), 3);
}

// Name, aggregate and alias go into the term unchanged, even an aggregate such as total or a name
// with two dots. An empty alias still leaves its empty quotes, or with Informix the separating
// space.
TEST_F(BandQueriesTest, EveryFieldGivesItsTermFromItsTextsAsTheyAre)
{
    // The capture has to exist before the calls, since the last check is that they logged nothing.
    DebugLog::Capture log;
    auto b = band("Body");
    b->AppendItem(field("Orders.Amount", "x", "total"));
    b->AppendItem(field("Amount", "a\" b"));
    b->AppendItem(field("main.Orders.Label", ""));
    EXPECT_EQ(b->ExtractFieldNamesFromBand("sqlite", nullptr),
              (QStringList{"total(Orders.Amount) \"x\"", "Amount \"a\" b\"", "main.Orders.Label \"\""}));
    EXPECT_EQ(b->ExtractFieldNamesFromBand("Informix", nullptr).last(), "main.Orders.Label ");
    EXPECT_TRUE(log.lines().isEmpty());
}

// The names come from the terms and from the condition text in the last argument. A word equal to
// the second argument is left out in any letter case, so main.Fixtures.Channel gives Fixtures.
// Repeats are dropped and the first spelling stays, as a does against A.
TEST_F(BandQueriesTest, TablesAreTheWordsBeforeADot)
{
    EXPECT_EQ(PrintBand::ExtractTablesFromBand({"sum(Orders.Amount) \"x\"", "main.Fixtures.Channel \"c\"", "nodot"}, "MAIN",
                                               "Cues.Number > 1.5"),
              (QStringList{"Orders", "Fixtures", "Cues", "1"}));
    EXPECT_EQ(PrintBand::ExtractTablesFromBand({"a.b", "A.c"}, "", ""), QStringList{"a"});
}

TEST_F(BandQueriesTest, AggregateFieldsAreTheFieldsWithAnAggregate)
{
    auto b = band("Trailing");
    EXPECT_FALSE(b->HasAggregates());
    b->AppendItem(field("A.a", "A.a"));
    auto total = field("A.b", "sum(A.b)", "sum");
    b->AppendItem(total);
    // The result holds the same field object that was appended, not a copy.
    EXPECT_EQ(b->GetAggregateFields(), FieldList{total});
    EXPECT_TRUE(b->HasAggregates());
}

// The tops count as 300, 20, 150 and 150. C and D tie although 150.9 is greater than 150.2, so
// they must keep the order in which they were listed.
TEST_F(BandQueriesTest, BandsSortByTheirWholeTopKeepingTiesInOrder)
{
    auto a = band("A"), b = band("B"), c = band("C"), d = band("D");
    a->Top = 300;
    b->Top = 20.7;
    c->Top = 150.9;
    d->Top = 150.2;
    BandList list{a, b, c, d};
    PrintBand::SortBandsByTop(list);
    EXPECT_EQ(list, (BandList{b, c, d, a}));
    BandList none;
    PrintBand::SortBandsByTop(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(BandQueriesTest, TrailingBandsAndKindsCompareWithoutLetterCase)
{
    auto breakBand = band("Break", "Orders.Region");
    auto near = band("trailing", "orders.region"), far = band("Trailing", "Orders.Region");
    // Both trailing bands match, and the first one in the list is returned. The Body has the same
    // group column but the wrong type.
    EXPECT_EQ(PrintBand::GetTrailingBand({band("Body", "Orders.Region"), near, far}, *breakBand), near);
    EXPECT_EQ(PrintBand::GetTrailingBand({band("Body")}, *breakBand), nullptr);
    auto ungrouped = band("Trailing");
    // Two empty group columns count as equal, so an ungrouped trailing band belongs to an
    // ungrouped break.
    EXPECT_EQ(PrintBand::GetTrailingBand({ungrouped}, *band("Break")), ungrouped);
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the braced entries after it are converted to that type.
    for (const auto& [type, headerFooter] : {std::pair{"header", true},
                                             {"REPORTFOOTER", true},
                                             {"Body", false},
                                             {"Break", false},
                                             {"Trailing", false},
                                             {"Grand Summary Trailing", false}})
        EXPECT_EQ(band(type)->IsHeaderFooter(), headerFooter) << type;
    auto body1 = band("Body"), body2 = band("BODY");
    body1->OrderBy("x");
    body2->OrderBy("X");
    // Bands of the same type and OrderBy compare as 0 even in different letter case. Another type
    // or a null pointer gives -1.
    EXPECT_EQ(body1->Operator_Compare(body2.get()), 0);
    EXPECT_EQ(breakBand->Operator_Compare(far.get()), -1);
    EXPECT_EQ(breakBand->Operator_Compare(nullptr), -1);
}

TEST_F(BandQueriesTest, TheItemListIsTheBandsOwn)
{
    auto b = band("Body");
    auto one = std::make_shared<PrintRect>(), two = std::make_shared<PrintRect>();
    b->AppendItem(one);
    b->AppendItem(two);
    EXPECT_EQ(one->Band, b.get());
    // The item is found by its address. The test still holds it after the removal, so the second
    // call gets a valid pointer and merely finds nothing.
    EXPECT_TRUE(b->RemoveItem(one.get()));
    EXPECT_FALSE(b->RemoveItem(one.get()));
    EXPECT_EQ(b->ItemAtIndex(0), two);
    // Items gives access to the band's own list, so clearing it empties the band and even index 0
    // is out of bounds.
    b->Items()->clear();
    EXPECT_THROW(b->ItemAtIndex(0), OutOfBoundsException);
    EXPECT_THROW(b->ItemAtIndex(-1), OutOfBoundsException);
}

// An empty band gives the whole part of its height as bottom padding and 10000 as top padding. The
// minimum height does not fall below 10: a lowest edge at 5.7 + 3.6 = 9.3 leaves it there, while
// 20.9 + 10 = 30.9 raises it to 30. The top padding is the whole part of the smallest item top, 12
// for 12.7.
TEST_F(BandQueriesTest, MinimumHeightAndPaddingsFollowTheItems)
{
    auto b = band("Body");
    b->Height = 40.9;
    EXPECT_EQ(b->PaddingBottom(), 40);
    EXPECT_EQ(b->PaddingTop(), 10000);
    b->UpdateMinimumHeight();
    EXPECT_EQ(b->MinimumHeight, 10);
    auto low = std::make_shared<PrintRect>();
    low->Top = 5.7;
    low->Height = 3.6;
    b->AppendItem(low);
    b->UpdateMinimumHeight();
    EXPECT_EQ(b->MinimumHeight, 10);
    auto deep = std::make_shared<PrintRect>();
    deep->Top = 20.9;
    deep->Height = 10;
    b->AppendItem(deep);
    b->UpdateMinimumHeight();
    EXPECT_EQ(b->MinimumHeight, 30);
    low->Top = 12.7;
    deep->Top = 40;
    EXPECT_EQ(b->PaddingTop(), 12);
}

} // namespace
