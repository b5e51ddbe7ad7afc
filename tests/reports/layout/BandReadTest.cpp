/*
 * Checks how a band is built from JSON, how items are pasted into it and how it is copied.
 * Construction can shift the items of an old template by the margin given in the details
 * dictionary; a later paste goes through DeserializeItems, which has its own offset, selects the
 * new items on request and renames those whose identifier is taken. Clone builds new items that
 * belong to the new band. Problems show up either as exceptions or as messages in the fixture's
 * list of prompts, which the tests inspect.
 */
#include "LayoutFixture.h"

#include "platform/text/Dictionary.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintText.h"

#include <QJsonArray>

using namespace PAF_PrintKit;

namespace {

class BandReadTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        AddStyle("DefaultStyle");
    }
    FakeCanvas mCanvas;

    // Builds the two entries that a band looks up when it is read with details: the template's
    // version and the margin to take off.
    static Dictionary details(double version, double margin)
    {
        Dictionary d;
        d.SetValue("DorizaVersion", version);
        d.SetValue("OldLeftMargin", margin);
        return d;
    }
    // A text's position is left, top, width and height, whereas a line's holds its two end points.
    // A shift must therefore change two numbers of the line but only one of the text.
    static QJsonObject textAndLine()
    {
        return Json(R"({"type":"Body","Items":[{"type":"text","uid":"T","position":[50,0,100,14]},)"
                    R"({"type":"line","uid":"L","position":[40,3,200,3]}]})");
    }
};

// For version 1.5 the text moves from 50 to 50 - 36 = 14, and both ends of the line move, from 40
// to 4 and from 200 to 164. Version 2.0 leaves the items in place, as does reading without
// details.
TEST_F(BandReadTest, ItemsOfOldTemplatesMoveLeftByTheOldMargin)
{
    const Dictionary old = details(1.5, 36);
    const PrintBand band(textAndLine(), &mCanvas, &old);
    EXPECT_EQ(band.ItemAtIndex(0)->Left, 14);
    const auto& line = static_cast<const PrintLine&>(*band.ItemAtIndex(1));
    EXPECT_EQ(line.Left, 4);
    EXPECT_EQ(line.X2, 164);
    const Dictionary current = details(2.0, 36);
    EXPECT_EQ(PrintBand(textAndLine(), &mCanvas, &current).ItemAtIndex(0)->Left, 50);
    EXPECT_EQ(PrintBand(textAndLine()).ItemAtIndex(0)->Left, 50) << "a report run gives no details";
    Dictionary missing;
    missing.SetValue("DorizaVersion", 1.0);
    // An old version without the margin entry raises; the margin is not taken as 0.
    EXPECT_THROW(PrintBand(textAndLine(), &mCanvas, &missing), KeyNotFoundException);
}

// The old margin counts for the items read at construction and not for a later paste: the line
// lands at 40 + 5 = 45, not at 9. The offset goes to both ends and both directions, and only the
// pasted item becomes selected.
TEST_F(BandReadTest, ALaterPasteIntoAnOldTemplatesBandLandsAtPlusFiveOnly)
{
    const Dictionary old = details(1.5, 36);
    auto band = std::make_shared<PrintBand>(textAndLine(), &mCanvas, &old);
    mCanvas.bands.push_back(band);
    band->DeserializeItems(QJsonArray{Json(R"({"type":"line","uid":"P","position":[40,3,60,13]})")}, &mCanvas, 5, true);
    const auto& pasted = static_cast<const PrintLine&>(*band->ItemAtIndex(2));
    EXPECT_EQ(pasted.Left, 45);
    EXPECT_EQ(pasted.Top, 8);
    EXPECT_EQ(pasted.X2, 65);
    EXPECT_EQ(pasted.Y2, 18);
    EXPECT_TRUE(pasted.Selected);
    EXPECT_FALSE(band->ItemAtIndex(0)->Selected);
}

TEST_F(BandReadTest, APastedItemWhoseIdentifierIsTakenGetsTheSmallestFreeNumber)
{
    auto band = std::make_shared<PrintBand>(
        Json(R"({"type":"Body","Items":[{"type":"text","uid":"Text1"},{"type":"text","uid":"Text3"}]})"), &mCanvas);
    mCanvas.bands.push_back(band);
    band->DeserializeItems(QJsonArray{Json(R"({"type":"text","uid":"Text3"})"), Json(R"({"type":"text","uid":"Fresh"})")},
                           &mCanvas, 5, true);
    // Text1 and Text3 are in use, so the gap at 2 is filled instead of counting on to 4. An
    // identifier that is still free stays as it is.
    EXPECT_EQ(band->ItemAtIndex(2)->UID(), "Text2");
    EXPECT_EQ(band->ItemAtIndex(3)->UID(), "Fresh");
    EXPECT_EQ(band->ItemAtIndex(2)->Designer, &mCanvas);
    EXPECT_TRUE(mPrompts.shown().isEmpty());
}

TEST_F(BandReadTest, NoOffsetOrANegativeOneMovesNothing)
{
    PrintBand band(&mCanvas);
    const QJsonArray items{Json(R"({"type":"text","uid":"A","position":[1,2,3,4]})")};
    band.DeserializeItems(items, nullptr, 0, false);
    // A negative offset is ignored just like 0, and the same identifier can be read twice here
    // because no canvas is given.
    band.DeserializeItems(items, nullptr, -5, false);
    EXPECT_EQ(band.ItemAtIndex(0)->Left, 1);
    EXPECT_EQ(band.ItemAtIndex(1)->Top, 2);
}

TEST_F(BandReadTest, AnItemWithoutIdentifierLoadedInTheDesignerIsToldOnce)
{
    // Only the text lacks an identifier, so there is one message. Both items are still loaded, as
    // the size of the copy shows.
    const PrintBand band(Json(R"({"Items":[{"type":"text"},{"type":"oval","uid":"O"}]})"), &mCanvas);
    ASSERT_EQ(mPrompts.shown().size(), 1);
    EXPECT_EQ(mPrompts.shown()[0].dialog.message, "UID Cannot be Blank");
    // Copying the band does not ask again.
    const auto copy = band.Clone();
    EXPECT_EQ(mPrompts.shown().size(), 1);
    EXPECT_EQ(copy->Items()->size(), 2u);
}

TEST_F(BandReadTest, ACopyHoldsNewItemsThatPointToIt)
{
    auto band = std::make_shared<PrintBand>(
        Json(R"({"type":"Break","groupBy":"Fixtures.Position","orderBy":"Fixtures.Unit","script":"x","limit":3,"index":2,)"
             R"("Items":[{"type":"field","uid":"F","FieldName":"Fixtures.Channel","Aggregate":"sum"},)"
             R"({"type":"line","uid":"L","position":[1,2,3,4]},{"type":"constant","uid":"C","constant":"Venue"}]})"),
        &mCanvas);
    band->MinimumHeight = 22;
    // This band is held until the end of the test, so the original's weak pointer stays valid. An
    // expired one in the copy then means that the link was not copied, and not that its target is
    // gone.
    auto other = std::make_shared<PrintBand>(&mCanvas);
    band->oTrailingBand = other;
    const auto copy = band->Clone();
    EXPECT_EQ(copy->BandType, "Break");
    EXPECT_EQ(copy->OrderBy(), "Fixtures.Unit");
    EXPECT_EQ(copy->Script(), "x");
    EXPECT_EQ(copy->Limit, 3);
    EXPECT_EQ(copy->Index, 2);
    EXPECT_EQ(copy->MinimumHeight, 22);
    EXPECT_TRUE(copy->oTrailingBand.expired());
    ASSERT_EQ(copy->Items()->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Three things must hold for each item: it is a new object, it points back to the copy and
        // not to the original, and it writes the same JSON.
        EXPECT_NE(copy->ItemAtIndex(int64_t(i)), band->ItemAtIndex(int64_t(i)));
        EXPECT_EQ(copy->ItemAtIndex(int64_t(i))->Band, copy.get());
        EXPECT_EQ(Compact(copy->ItemAtIndex(int64_t(i))->SerializeJSON()),
                  Compact(band->ItemAtIndex(int64_t(i))->SerializeJSON()));
    }
    // Changing the copied field must leave the original's aggregate at sum, which proves that no
    // item is shared.
    static_cast<PrintField&>(*copy->ItemAtIndex(0)).Aggregate = "max";
    EXPECT_EQ(static_cast<PrintField&>(*band->ItemAtIndex(0)).Aggregate, "sum");
}

// A plain PrintItem is none of the kinds a copy can rebuild. It is dropped with one message, and
// the copy goes on with the text after it.
TEST_F(BandReadTest, AnItemOfAnotherKindIsLeftOutOfACopyWithAMessage)
{
    PrintBand band(&mCanvas);
    band.AppendItem(std::make_shared<PrintItem>(&mCanvas));
    band.AppendItem(std::make_shared<PrintText>(&mCanvas));
    const auto copy = band.Clone();
    EXPECT_EQ(copy->Items()->size(), 1u);
    ASSERT_EQ(mPrompts.shown().size(), 1);
    EXPECT_EQ(mPrompts.shown()[0].text, "Unknown object PAF_PrintKit.PrintBand.Constructor");
}

TEST_F(BandReadTest, AppendingNothingRaisesAndAliasesAreFoundInAnyCase)
{
    PrintBand band(&mCanvas);
    EXPECT_THROW(band.AppendItem(nullptr), NilObjectException);
    auto total = std::make_shared<PrintField>();
    total->Alias = "total";
    const FieldList fields{total};
    // Aliases match in any letter case. An empty list and a null list both give false.
    EXPECT_TRUE(PrintBand::AliasExists("Total", &fields));
    EXPECT_FALSE(PrintBand::AliasExists("Sum", &fields));
    const FieldList none;
    EXPECT_FALSE(PrintBand::AliasExists("Total", &none));
    EXPECT_FALSE(PrintBand::AliasExists("Total", nullptr));
}

} // namespace
