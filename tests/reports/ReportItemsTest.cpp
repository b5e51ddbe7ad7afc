/*
 * Pins down how the report items behave: construction rules, change notifications, named values,
 * cloning, bounds, rendering order and measured text heights. Items are built directly and read
 * back through their own methods; Counting shows when a setter reports a change, and
 * RecordingRenderer shows which operations a Render() call reaches. Several tests compare pointers
 * instead of values, because sharing of styles, metadata, key lists and picture bytes is part of
 * what callers rely on.
 */
#include "RecordingRenderer.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/MetadataArray.h"
#include "reports/kit/document/OvalItem.h"
#include "reports/kit/document/Pair.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>

using namespace RKT_Doriza;

namespace {

// Passes only when f raises an E whose message equals the given one. The default is a null string,
// which QString treats as equal to an empty one, so callers that name no message also demand an
// empty message. An exception of another type is not caught here and fails the test by leaving it.
template <class E, class F>
void expectRaises(F&& f, const QString& message = QString())
{
    try {
        f();
        ADD_FAILURE() << "nothing was raised";
    } catch (const E& e) {
        EXPECT_EQ(e.message(), message);
    }
}

// Goes through PNG encoding so that the picture is built from encoded bytes, as the later
// comparison of bytes() needs. QBuffer writes into bytes through a pointer, so bytes is declared
// first and outlives the buffer.
FwPicture pngPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return FwPicture::fromBytes(bytes);
}

// Counts the change notifications of a kind.
template <class T>
class Counting : public T {
public:
    using T::T;
    int changes = 0;

protected:
    // Checks that the item reports itself, and does not call the handler of T, so whatever T would
    // do on a change is left out while counting.
    void ItemChanged(Item* item) override
    {
        EXPECT_EQ(item, this);
        ++changes;
    }
};

TEST(ReportItems, BoxConstructorsTestStyleFirstThenWidthThenHeight)
{
    expectRaises<RuntimeException>([] { RectItem(10, 10, -1, 5); });
    expectRaises<RuntimeException>([] { RectItem(10, 10, 5, -1); });
    // Both the style and the width are bad here, and the style's message comes back, which proves
    // that the style is tested first.
    expectRaises<RuntimeException>([] { RectItem(10, 10, -1, 5, nullptr); }, QStringLiteral("Style cannot be Nil"));
    expectRaises<RuntimeException>([] { OvalItem(0, 0, -1, 5); });
    expectRaises<RuntimeException>([] { TextItem(QString(), 0, 0, -1, 10); });
    expectRaises<RuntimeException>([] { TextItem(QString(), 0, 0, 10, -1); });
    // A height of -0.5 is refused as well, so the test sees the fraction before anything could cut
    // it to 0.
    expectRaises<RuntimeException>([] { BarcodeItem(0, 0, 100, -0.5); });
    // An image tests its sizes before its style.
    expectRaises<RuntimeException>([] { ImageItem(FwPicture(), 0, 0, -1, 5, nullptr); });
    // The sizes are valid here, so the style test is reached. With a width of -1, as in the case
    // above, the size failure with its empty message comes first.
    expectRaises<RuntimeException>([] { ImageItem(FwPicture(), 0, 0, 1, 5, nullptr); }, QStringLiteral("Style cannot be Nil"));
    // Zero extent is allowed: a line may start and end at one point, and a text may have an empty
    // box at a negative position.
    EXPECT_NO_THROW(LineItem(100, 20, 100, 20));
    EXPECT_NO_THROW(TextItem(QString(), -5, -5, 0, 0));

    auto style = std::make_shared<StyleSet>();
    // Corner sizes are not tested against the box: 99 and -3 are accepted on a box of 1 by 1.
    EXPECT_EQ(std::make_shared<RoundRectItem>(0, 0, 1, 1, 99, -3, style)->Style(), style);
    auto empty = std::make_shared<RectItem>(0, 0, 0, 0);
    // An item built without a style argument still has a style set of its own, an empty one, so
    // Style() can be used without a null test.
    EXPECT_TRUE(empty->Style()->Keys().isEmpty());
}

TEST(ReportItems, SettersNotifyOnlyOnARealChange)
{
    auto rect = std::make_shared<Counting<RectItem>>(0, 0, 10, 10);
    // The next double above 10 is not equal to 10, so a setter using plain inequality would notify
    // here. The comparison has to allow for rounding in the last place.
    rect->Width(std::nextafter(10.0, 11.0)); // one unit in the last place
    EXPECT_EQ(rect->changes, 0);
    rect->Width(11);
    EXPECT_EQ(rect->changes, 1);
    // The setter does not repeat the constructor's rule: a negative width is stored as given.
    rect->Width(-5);
    EXPECT_EQ(rect->Width(), -5);

    auto text = std::make_shared<Counting<TextItem>>(QStringLiteral("abc"), 0, 0, 10, 10);
    text->Text(QStringLiteral("abc"));
    EXPECT_EQ(text->changes, 0);
    // Texts are compared with their letter case, so "abc" to "ABC" is a real change.
    text->Text(QStringLiteral("ABC"));
    EXPECT_EQ(text->changes, 1);
    // These two flags change without a notification, so the count stays at 1.
    text->WrapLines(true);
    text->AutoAdjustHeight(true);
    EXPECT_EQ(text->changes, 1);

    auto barcode = std::make_shared<Counting<BarcodeItem>>(0, 0, 10, 10);
    barcode->BarcodeFormat(500);
    barcode->BarcodeFormat(500);
    EXPECT_EQ(barcode->changes, 1);

    auto group = std::make_shared<Counting<GroupItem>>(5.0, 5.0);
    group->Left(5);
    EXPECT_EQ(group->changes, 0);
    // Append, Insert and Remove notify once each, and setting Left to its present value adds
    // nothing, which gives 3.
    group->Append(std::make_shared<RectItem>(0, 0, 1, 1));
    group->Insert(0, std::make_shared<RectItem>(0, 0, 1, 1));
    group->Remove(1);
    EXPECT_EQ(group->changes, 3);
}

TEST(ReportItems, LinesKeepTheirDirectionAndMoveByTheirFirstEnd)
{
    auto line = std::make_shared<Counting<LineItem>>(100, 20, 10, 80);
    // The bounds are put in order whatever the line's direction: from x 100 to x 10 gives a left
    // edge of 10 and a width of 90, while Left() still answers the first end, 100.
    const Rect b = line->Bounds();
    EXPECT_EQ(b.Left(), 10);
    EXPECT_EQ(b.Top(), 20);
    EXPECT_EQ(b.Width(), 90);
    EXPECT_EQ(b.Height(), 60);
    EXPECT_EQ(line->Left(), 100);
    // Moving the first end from 100 to 110 shifts the second by the same 10, from 10 to 20. Both
    // ends move under one notification, so a listener does not see a line with only one end moved.
    line->Left(110);
    EXPECT_EQ(line->X1(), 110);
    EXPECT_EQ(line->X2(), 20);
    EXPECT_EQ(line->changes, 1);
    line->Left(110);
    EXPECT_EQ(line->changes, 1);
    line->Top(30);
    EXPECT_EQ(line->Y1(), 30);
    EXPECT_EQ(line->Y2(), 90);

    const auto clone = std::dynamic_pointer_cast<LineItem>(line->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->X1(), 110);
    EXPECT_EQ(clone->X2(), 20);
    EXPECT_EQ(clone->Style(), line->Style());
    // A level line has a height of exactly 0; nothing is added for the thickness of the stroke, so
    // code dividing by the height must expect zero.
    EXPECT_EQ(std::make_shared<LineItem>(0, 50, 200, 50)->Bounds().Height(), 0);
}

// One kind of item with the exact keys it must answer, in order. make builds a new item at each
// call, so the test can compare two separate items of the same kind.
struct KeyCase {
    const char* kind;
    std::function<ItemPtr()> make;
    QStringList keys;
};

// GoogleTest finds this by the argument's namespace and prints the kind in its output; without it
// the parameter would appear as raw bytes. It has to stay in the same namespace as KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.kind; }

class ReportItemKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ReportItemKeys, EachKindAnswersItsOwnSharedKeyList)
{
    const ItemPtr a = GetParam().make();
    const ItemPtr b = GetParam().make();
    EXPECT_EQ(a->Keys(), GetParam().keys);
    // QStringList shares its storage between copies, so equal data addresses show that both items
    // answer the same list. constData() is used because it does not detach the list and so leaves
    // the addresses as they are.
    EXPECT_EQ(a->Keys().constData(), b->Keys().constData()); // one list for the kind
    EXPECT_EQ(a->Lookup(QStringLiteral("TYPE"), QString()).toString(), QString::fromLatin1(GetParam().kind));
    // None of the kinds below has a "fill" key: Lookup then hands back the default, while Value
    // raises.
    EXPECT_EQ(a->Lookup(QStringLiteral("fill"), 7).toInt(), 7);
    expectRaises<KeyNotFoundException>([&] { a->Value(QStringLiteral("fill")); });
    for (const QString& key : GetParam().keys)
        EXPECT_TRUE(a->HasKey(key.toUpper())) << key.toStdString();
    // Appending detaches this copy. If it did not, one caller could change the keys of every item
    // of the kind.
    QStringList changed = a->Keys();
    changed.append(QStringLiteral("extra"));
    EXPECT_EQ(a->Keys(), GetParam().keys);
}

// The lists differ where the kinds do: a line names its two ends in place of a box, a group has
// items but no size, and a barcode alone offers neither metadata nor style.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportItemKeys,
    ::testing::Values(
        KeyCase{"rect",
                [] { return std::make_shared<RectItem>(1, 2, 3, 4); },
                {"type", "left", "top", "width", "height", "metadata", "style"}},
        KeyCase{"round-rect",
                [] { return std::make_shared<RoundRectItem>(1, 2, 3, 4, 5, 6); },
                {"type", "left", "top", "width", "height", "corner-width", "corner-height", "metadata", "style"}},
        KeyCase{"oval",
                [] { return std::make_shared<OvalItem>(1, 2, 3, 4); },
                {"type", "left", "top", "width", "height", "metadata", "style"}},
        KeyCase{
            "line", [] { return std::make_shared<LineItem>(1, 2, 3, 4); }, {"type", "x1", "y1", "x2", "y2", "metadata", "style"}},
        KeyCase{"group", [] { return std::make_shared<GroupItem>(); }, {"type", "left", "top", "items", "metadata", "style"}},
        KeyCase{"image",
                [] { return std::make_shared<ImageItem>(); },
                {"type", "left", "top", "width", "height", "image", "metadata", "style"}},
        KeyCase{"text",
                [] { return std::make_shared<TextItem>(); },
                {"type", "text", "left", "top", "width", "height", "metadata", "style"}},
        KeyCase{
            "barcode", [] { return std::make_shared<BarcodeItem>(1, 2, 3, 4); }, {"type", "left", "top", "width", "height"}}));

TEST(ReportItems, NamedValuesAreTheItemsOwn)
{
    auto round = std::make_shared<RoundRectItem>(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(round->Value(QStringLiteral("corner-height")).toDouble(), 6);
    EXPECT_FALSE(std::make_shared<RectItem>(1, 2, 3, 4)->HasKey(QStringLiteral("corner-width")));
    // The key exists even though no metadata was added, so an invalid variant comes back. The
    // default is used only for a key the item does not have.
    EXPECT_FALSE(round->Lookup(QStringLiteral("metadata"), 5).isValid()); // a nil value, not the default
    EXPECT_EQ(round->Lookup(QStringLiteral("style"), {}).value<StyleSetPtr>(), round->Style());

    auto group = std::make_shared<GroupItem>(ItemList{std::make_shared<RectItem>(0, 0, 1, 1)});
    // The variant must be unpacked as exactly this shared pointer type; QVariant gives a null
    // pointer for a type it cannot convert, which the assertion below catches.
    const auto own = group->Value(QStringLiteral("items")).value<std::shared_ptr<ItemList>>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->size(), 1u);
    group->Append(std::make_shared<RectItem>(0, 0, 1, 1));
    EXPECT_EQ(own->size(), 2u); // the group's own list, not a copy

    auto text = std::make_shared<TextItem>(QStringLiteral("note"), 1, 2, 3, 4);
    text->AddMetadata({MakePair(QStringLiteral("DateFormat"), QStringLiteral("x"))});
    EXPECT_EQ(text->Lookup(QStringLiteral("Metadata"), {}).value<IMetadataPtr>(), text->Metadata());
    EXPECT_EQ(text->Value(QStringLiteral("text")).toString(), QStringLiteral("note"));
    auto barcode = std::make_shared<BarcodeItem>(1, 2, 3, 4);
    EXPECT_FALSE(barcode->HasKey(QStringLiteral("metadata")));
    // A barcode has a Text(), but does not offer it by name, so the default 3 is answered.
    EXPECT_EQ(barcode->Lookup(QStringLiteral("text"), 3).toInt(), 3);
}

TEST(ReportItems, ClonesShareStyleAndMetadataButNotBindings)
{
    auto rect = std::make_shared<RectItem>(1, 2, 3, 4);
    rect->Tag(QStringLiteral("T1"));
    rect->FieldName(QStringLiteral("Channel"));
    rect->AddMetadata({MakePair(QStringLiteral("a"), 1)});
    const auto clone = std::dynamic_pointer_cast<RectItem>(rect->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Style(), rect->Style());
    EXPECT_EQ(clone->Metadata(), rect->Metadata());
    EXPECT_FALSE(clone->Tag().isValid());
    EXPECT_TRUE(clone->FieldName().isEmpty());
    // The style is one object behind two pointers, so colouring the clone colours the original
    // too. Code that changes a clone's style must reckon with this.
    clone->Style()->FillColor(FwColor(255, 0, 0));
    EXPECT_TRUE(rect->Style()->HasKey(QStringLiteral("FillColor")));

    auto text = std::make_shared<TextItem>(QStringLiteral("x"), 1, 2, 3, 4);
    text->FieldName(QStringLiteral("Cue"));
    text->Aggregate(QStringLiteral("sum"));
    text->WrapLines(true);
    const auto textClone = std::dynamic_pointer_cast<TextItem>(text->Clone());
    EXPECT_EQ(textClone->FieldName(), QStringLiteral("Cue")); // texts keep their field
    // The aggregate is dropped although the field name is kept, while the wrapping flag is copied
    // with the rest of the layout.
    EXPECT_TRUE(textClone->Aggregate().isEmpty());
    EXPECT_TRUE(textClone->WrapLines());

    auto barcode = std::make_shared<BarcodeItem>(10, 20, 100, 40, std::make_shared<StyleSet>());
    // 8 is the format a new barcode starts with, listed as Code 39 in the table from Formats().
    EXPECT_EQ(barcode->BarcodeFormat(), 8);
    barcode->Text(QStringLiteral("A1"));
    const auto barcodeClone = std::dynamic_pointer_cast<BarcodeItem>(barcode->Clone());
    // Text and position are held by each barcode itself, so changes to the clone leave "A1" and 10
    // in the original.
    barcodeClone->Text(QStringLiteral("B2"));
    barcodeClone->Left(0);
    EXPECT_EQ(barcode->Text(), QStringLiteral("A1"));
    EXPECT_EQ(barcode->Left(), 10);

    // The typed null pointer selects the copying constructor, which must raise instead of reading
    // from a source that is not there.
    expectRaises<NilObjectException>([] { RectItem(std::shared_ptr<const RectItem>()); });
    expectRaises<NilObjectException>([] { GroupItem(std::shared_ptr<const GroupItem>()); });
}

TEST(ReportGroups, BoundsAreTheUnionOfTheChildrenFromTheGroupsOrigin)
{
    // With no children the bounds shrink to the group's origin, with no size.
    EXPECT_EQ(GroupItem(50, 60).Bounds().Left(), 50);
    EXPECT_EQ(GroupItem(50, 60).Bounds().Width(), 0);
    const auto one = std::make_shared<GroupItem>(100, 200, ItemList{std::make_shared<RectItem>(10, 20, 30, 40)});
    // Children are placed relative to their group: 100 + 10 gives 110 and 200 + 20 gives 220.
    EXPECT_EQ(one->Bounds().Left(), 110);
    EXPECT_EQ(one->Bounds().Top(), 220);
    // A child may lie left of or above the origin: 100 - 5 gives 95.
    const auto negative = std::make_shared<GroupItem>(100, 100, ItemList{std::make_shared<RectItem>(-5, -5, 10, 10)});
    EXPECT_EQ(negative->Bounds().Left(), 95);

    auto inner = std::make_shared<GroupItem>(5, 5, ItemList{std::make_shared<RectItem>(0, 0, 10, 10)});
    auto outer = std::make_shared<GroupItem>(100, 100, ItemList{inner});
    // Origins add up through the levels, 100 + 5 + 0 = 105. The width stays 10, since the origin
    // of a filled group is not itself joined to the union.
    EXPECT_EQ(outer->Bounds().Left(), 105);
    EXPECT_EQ(outer->Bounds().Width(), 10);
    // An empty group adds its origin as a point to the union.
    auto withEmpty = std::make_shared<GroupItem>(
        0, 0, ItemList{std::make_shared<RectItem>(10, 10, 10, 10), std::make_shared<GroupItem>(50, 50)});
    // The rectangle covers 10 to 20 and the empty group adds the point 50, so the union runs from
    // 10 to 50 and is 40 wide.
    EXPECT_EQ(withEmpty->Bounds().Width(), 40);

    // The constructor takes a null child without complaint; the failure comes only when the bounds
    // are asked for.
    auto holey = std::make_shared<GroupItem>(ItemList{nullptr});
    expectRaises<NilObjectException>([&] { holey->Bounds(); });
}

TEST(ReportGroups, HitItemMovesIntoChildGroupsAndClonesDeep)
{
    auto leaf = std::make_shared<RectItem>(0, 0, 10, 10);
    auto child = std::make_shared<GroupItem>(2.5, 0, ItemList{leaf});
    auto group = std::make_shared<GroupItem>(0, 0, ItemList{child});
    GroupItemPtr hit;
    EXPECT_EQ(group->HitItem(10, 5, hit), leaf); // 10 - 2.5 = 7.5 asks the child at 7
    ASSERT_TRUE(hit);
    // The group handed back is another object than the child, though it has the same Left.
    // Comparing it with the child by pointer would therefore fail.
    EXPECT_NE(hit, child);
    EXPECT_EQ(hit->Left(), 2.5);

    const auto copy = std::dynamic_pointer_cast<GroupItem>(group->Clone());
    ASSERT_TRUE(copy);
    const auto copiedChild = std::dynamic_pointer_cast<GroupItem>(copy->Item(0));
    // Cloning goes down through the levels: the inner group and its leaf are new objects, while
    // the inner group's style remains shared.
    EXPECT_NE(copiedChild, child);
    EXPECT_NE(copiedChild->Item(0), leaf);
    EXPECT_EQ(copiedChild->Style(), child->Style());
    copiedChild->Append(std::make_shared<RectItem>(0, 0, 1, 1));
    // Ubound() is the last index, so 0 means one child: the append to the copy did not reach the
    // original.
    EXPECT_EQ(child->Ubound(), 0);
    // The group has a single child at index 0, so 2 lies beyond the place after it, and index 1
    // has nothing to remove.
    expectRaises<OutOfBoundsException>([&] { group->Insert(2, leaf); });
    expectRaises<OutOfBoundsException>([&] { group->Remove(1); });
}

TEST(ReportGroups, TextChildrenRenderAfterTheOthers)
{
    auto text = std::make_shared<TextItem>(QStringLiteral("t"), 0, 0, 10, 10);
    auto rect = std::make_shared<RectItem>(0, 0, 10, 10);
    // The text comes first in the list on purpose. A renderer walking the list as it stands would
    // record PlainText before Rect, and shapes could then cover the words.
    auto group = std::make_shared<GroupItem>(ItemList{text, rect});
    RecordingRenderer renderer;
    group->Render(&renderer, std::make_shared<View>());
    EXPECT_EQ(renderer.Names(), QStringList({"BeginGroup", "Rect", "PlainText", "EndGroup"}));
    expectRaises<NilObjectException>([&] { group->Render(nullptr, nullptr); });
}

TEST(ReportImages, PicturesSizeTheBoxAndAreShared)
{
    const FwPicture picture = pngPicture(200, 100);
    auto item = std::make_shared<Counting<ImageItem>>(picture);
    EXPECT_EQ(item->Bounds().Width(), 200);
    EXPECT_EQ(item->Bounds().Height(), 100);
    EXPECT_TRUE(item->RetainAspectRatio());
    EXPECT_EQ(std::make_shared<ImageItem>(FwPicture())->Bounds().Width(), 0);
    // Setting the same picture must not notify, whereas a different one below must.
    item->Image(item->Image()); // the same stored picture
    EXPECT_EQ(item->changes, 0);
    item->Image(pngPicture(10, 10));
    EXPECT_EQ(item->changes, 1);
    const auto clone = std::dynamic_pointer_cast<ImageItem>(item->Clone());
    // Equal data addresses show that the clone shares the encoded bytes, so cloning an image does
    // not double its memory.
    EXPECT_EQ(clone->Image().bytes().constData(), item->Image().bytes().constData());

    auto empty = std::make_shared<ImageItem>();
    RecordingRenderer renderer;
    // An item without a picture is still passed on, so a renderer must be ready for an Image call
    // with nothing to draw.
    empty->Render(&renderer, std::make_shared<View>());
    EXPECT_EQ(renderer.Names(), QStringList({"Image"}));
}

TEST(ReportImages, ScalePictureToFitKeepsProportionsAndSidesInRange)
{
    const QImage wide(200, 100, QImage::Format_RGB32);
    // The smaller factor decides: 50/200 = 0.25 and 50/100 = 0.5, so 0.25 gives 50 by 25 and
    // neither side overruns.
    EXPECT_EQ(ScalePictureToFit(wide, 50, 50).size(), QSize(50, 25));
    // Small pictures are enlarged by the same rule: 1000/200 = 5 is below 1000/100 = 10, which
    // gives 1000 by 500.
    EXPECT_EQ(ScalePictureToFit(wide, 1000, 1000).size(), QSize(1000, 500));
    const QImage same(30, 40, QImage::Format_RGB32);
    EXPECT_EQ(ScalePictureToFit(same, 30, 40).size(), QSize(30, 40));
    // A long thin picture keeps a side of at least one pixel.
    EXPECT_EQ(ScalePictureToFit(QImage(1000, 5, QImage::Format_RGB32), 100, 100).size(), QSize(100, 1));
    // A target width of 0 would make both sides vanish. They are held at one pixel each, not
    // refused, whereas a null image raises.
    EXPECT_EQ(ScalePictureToFit(wide, 0, 50).size(), QSize(1, 1));
    expectRaises<NilObjectException>([] { ScalePictureToFit(QImage(), 10, 10); });
    EXPECT_EQ(ScalePictureToFit(pngPicture(200, 100), 50, 50).size(), QSize(50, 25));
}

TEST(ReportTexts, AutoHeightGrowsWithTheTextAndKeepsItsBackground)
{
    auto text = std::make_shared<TextItem>(QStringLiteral("word ").repeated(40), 0, 0, 60, 10);
    EXPECT_EQ(text->Bounds().Height(), 10);
    text->AutoAdjustHeight(true);
    auto background = std::make_shared<RectItem>(0, 0, 60, 10);
    text->oBackgroundRect = background;
    // Asking for the bounds is also what resizes the background rectangle, so this call has to
    // come before the background's height is checked.
    const double grown = text->Bounds().Height();
    EXPECT_GT(grown, 10);
    EXPECT_EQ(background->Height(), grown);
    // The named value is the stored height, not the measured one; measuring does not write the
    // grown height back into the item.
    EXPECT_EQ(text->Lookup(QStringLiteral("height"), {}).toDouble(), 10);

    auto empty = std::make_shared<TextItem>(QString(), 0, 0, 60, 40);
    empty->AutoAdjustHeight(true);
    EXPECT_EQ(empty->Bounds().Height(), 40); // never below the stored height

    // Only the item's own style counts: a group's font plays no part.
    auto tiny = std::make_shared<TextItem>(QStringLiteral("x"), 0, 0, 100, 0);
    tiny->AutoAdjustHeight(true);
    // Both boxes have a stored height of 0, so only the measured height counts. Equal results mean
    // that a size below 1 is measured as size 1.
    tiny->Style()->TextSize(0.5);
    auto onePoint = std::make_shared<TextItem>(QStringLiteral("x"), 0, 0, 100, 0);
    onePoint->AutoAdjustHeight(true);
    onePoint->Style()->TextSize(1);
    EXPECT_EQ(tiny->Bounds().Height(), onePoint->Bounds().Height());
}

TEST(ReportTexts, AMeasuredHeightFollowsItsTextWidthAndSharedStyle)
{
    auto text = std::make_shared<TextItem>(QStringLiteral("word ").repeated(20), 0, 0, 60, 0);
    text->AutoAdjustHeight(true);
    const double first = text->Bounds().Height();
    text->Style()->TextSize(26); // the style is shared and may change under the item
    // No setter of the item ran between the two measurements. A height kept from the first call
    // and dropped only by the item's own setters would be stale here.
    const double larger = text->Bounds().Height();
    EXPECT_GT(larger, first * 1.5);
    // Ten times the width needs fewer lines at the same text size, so the height must fall again.
    text->Width(600);
    EXPECT_LT(text->Bounds().Height(), larger);
    text->Text(QStringLiteral("word ").repeated(200));
    EXPECT_GT(text->Bounds().Height(), larger);
}

TEST(ReportTexts, HeightsAreMeasuredOnAnyThread)
{
    auto text = std::make_shared<TextItem>(QStringLiteral("word ").repeated(40), 0, 0, 60, 10);
    text->AutoAdjustHeight(true);
    const double here = text->Bounds().Height();
    double there = 0;
    std::thread worker([&] { there = text->Bounds().Height(); });
    // Joining first means that there is written before it is read and that the two threads do not
    // use the item at the same time. The test covers measuring away from the main thread, not
    // measuring in parallel.
    worker.join();
    EXPECT_EQ(there, here);
}

TEST(ReportBarcodes, TheFormatTableHasItsSixtyNineEntriesAfresh)
{
    QMap<int64_t, QString> formats = BarcodeItem::Formats();
    EXPECT_EQ(formats.size(), 69);
    EXPECT_EQ(formats.value(80), QStringLiteral("GS1 DataBar-14 Stacked Omnidirectional"));
    EXPECT_EQ(formats.value(8), QStringLiteral("Code 39"));
    // The keys have gaps, so the number of entries must not be used as a range of formats.
    for (const int64_t missing : {0, 5, 10})
        EXPECT_FALSE(formats.contains(missing));
    // Removing an entry from the answered map must leave the next call's answer whole, so callers
    // may edit what they receive.
    formats.remove(8);
    EXPECT_TRUE(BarcodeItem::Formats().contains(8));
}

} // namespace
