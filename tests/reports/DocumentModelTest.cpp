/*
 * Builds report documents, pages and nested groups in memory and checks how that tree is walked,
 * searched, edited and hit-tested. Rendering goes to a RecordingRenderer, so these tests compare
 * the order of calls received and paint no pixels. Points given to a page are shifted into a
 * group's own coordinates before its children are tested, so hit tests pair page points with
 * group-relative rectangles. Many checks pin the exact exception type, because nil, out-of-range
 * and wrongly typed arguments are told apart.
 */
#include "RecordingRenderer.h"

#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/Base.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/Path.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

using namespace RKT_Doriza;

namespace {

ViewPtr unitView()
{
    auto view = std::make_shared<View>();
    view->Scale = 1;
    return view;
}

// Catches E and classes derived from it; an exception of another type escapes and fails the test
// in GoogleTest. The message is compared exactly, so leaving it out is a check too: the exception
// must then carry an empty message.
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

TEST(ReportDocument, TheWalkNestsDocumentPagesGroupsAndDrawsTextLastInItsGroup)
{
    auto document = std::make_shared<Document>();
    auto first = std::make_shared<Page>(612, 792);
    auto rect = std::make_shared<RectItem>(0, 0, 10, 10);
    auto text = std::make_shared<TextItem>(QStringLiteral("t"), 0, 0, 10, 10);
    auto line = std::make_shared<LineItem>(0, 0, 10, 0);
    // The text precedes the line in this list, yet Line is expected before PlainText: the group
    // holds its text back until its other child is drawn.
    auto group = std::make_shared<GroupItem>(5, 5, ItemList{text, line});
    first->Append(rect);
    first->Append(group);
    document->AppendPage(first);
    document->AppendPage(std::make_shared<Page>(612, 792));

    RecordingRenderer renderer;
    document->Render(&renderer, unitView());
    EXPECT_EQ(renderer.Names(), QStringList({"BeginDocument", "BeginPage", "Rect", "BeginGroup", "Line", "PlainText", "EndGroup",
                                             "EndPage", "BeginPage", "EndPage", "EndDocument"}));
    EXPECT_EQ(renderer.calls[5].element, text.get());
    // A base subobject need not share the address of the whole object, so the page is converted to
    // IPage before the pointers are compared.
    EXPECT_EQ(renderer.calls[1].element, static_cast<IPage*>(first.get()));
}

TEST(ReportDocument, ARaiseInTheSecondPageEndsTheWalkWithoutClosingTheDocument)
{
    auto document = std::make_shared<Document>();
    document->AppendPage(std::make_shared<Page>(100, 100));
    document->AppendPage(std::make_shared<Page>(100, 100));
    RecordingRenderer renderer;
    // The first page passes and the second BeginPage raises. That call is still recorded, but no
    // EndPage or EndDocument follows, because closing calls are not made while the exception
    // unwinds.
    renderer.failOn = QStringLiteral("BeginPage");
    renderer.failAt = 2;
    EXPECT_THROW(document->Render(&renderer, unitView()), std::runtime_error);
    EXPECT_EQ(renderer.Names(), QStringList({"BeginDocument", "BeginPage", "EndPage", "BeginPage"}));
}

TEST(ReportDocument, EmptyDocumentsPagesAndGroupsStillOpenAndClose)
{
    auto document = std::make_shared<Document>();
    RecordingRenderer renderer;
    document->Render(&renderer, unitView());
    EXPECT_EQ(renderer.Names(), QStringList({"BeginDocument", "EndDocument"}));
    EXPECT_EQ(document->PageCount(), 0);
    EXPECT_TRUE(document->Search(QStringLiteral("x")).empty());
    expectRaises<NilObjectException>([&] { document->Render(nullptr, unitView()); });
    expectRaises<OutOfBoundsException>([&] { document->Page(0); });
    expectRaises<OutOfBoundsException>([&] { document->Page(-1); });
    expectRaises<RuntimeException>([&] { document->AppendPage(nullptr); });
}

TEST(ReportDocument, StylesAreSharedNeverNilAndAnUnrenderableElementRaises)
{
    auto a = std::make_shared<Document>();
    auto b = std::make_shared<Document>();
    ASSERT_TRUE(a->Style());
    EXPECT_NE(a->Style(), b->Style());
    EXPECT_TRUE(a->Style()->Keys().isEmpty());
    // Kept to show that the refused assignment below changes nothing.
    const StyleSetPtr old = a->Style();
    expectRaises<RuntimeException>([&] { a->Style(nullptr); }, QStringLiteral("Style cannot be Nil"));
    EXPECT_EQ(a->Style(), old);
    expectRaises<RuntimeException>([] { Page(10, 10, nullptr); }, QStringLiteral("Style cannot be Nil"));

    auto shared = std::make_shared<StyleSet>();
    // A style passed in is held by pointer, so pages given the same one share it; pages built
    // without a style get separate objects.
    EXPECT_EQ(std::make_shared<Page>(1, 1, shared)->Style(), std::make_shared<Page>(2, 2, shared)->Style());
    EXPECT_NE(std::make_shared<Page>(1, 1)->Style(), std::make_shared<Page>(1, 1)->Style());

    auto codeBuilt = std::make_shared<Base>();
    RecordingRenderer renderer;
    expectRaises<RuntimeException>([&] { codeBuilt->Render(&renderer, unitView()); });
}

// Matching ignores case and accepts part of a text: abc is found inside xABCx. The result lists
// page indexes counted from 0. The barcode page sits at index 1, so its absence from {0, 2} shows
// that barcode text is not searched.
TEST(ReportDocument, SearchFindsTextsInAnyGroupDepthButNotBarcodes)
{
    auto document = std::make_shared<Document>();
    auto hit = std::make_shared<Page>(100, 100);
    hit->Append(std::make_shared<TextItem>(QStringLiteral("xABCx"), 0, 0, 10, 10));
    auto nested = std::make_shared<Page>(100, 100);
    auto inner = std::make_shared<GroupItem>(ItemList{std::make_shared<TextItem>(QStringLiteral("abc"), 0, 0, 1, 1)});
    nested->Append(std::make_shared<GroupItem>(ItemList{inner}));
    auto barcodeOnly = std::make_shared<Page>(100, 100);
    auto barcode = std::make_shared<BarcodeItem>(0, 0, 10, 10);
    barcode->Text(QStringLiteral("abc"));
    barcodeOnly->Append(barcode);
    document->AppendPage(hit);
    document->AppendPage(barcodeOnly);
    document->AppendPage(nested);
    EXPECT_EQ(document->Search(QStringLiteral("abc")), (std::vector<int64_t>{0, 2}));
    EXPECT_FALSE(std::make_shared<Page>(10, 10)->Search(QStringLiteral("abc")));
}

TEST(ReportPage, ItemListsInsertRemoveAndRefuseIndexesOutside)
{
    auto page = std::make_shared<Page>(600, 800);
    EXPECT_EQ(page->Width(), 600);
    EXPECT_EQ(page->Height(), 800);
    EXPECT_EQ(page->Ubound(), -1);
    auto a = std::make_shared<RectItem>(0, 0, 1, 1);
    auto b = std::make_shared<RectItem>(0, 0, 1, 1);
    auto c = std::make_shared<RectItem>(0, 0, 1, 1);
    page->Append(a);
    page->Insert(1, b); // at the count: appends
    page->Insert(0, c); // at the bottom of the stack
    EXPECT_EQ(page->Items(), (ItemList{c, a, b}));
    // With three items, Insert takes indexes 0 to 3, while Remove and Item take 0 to 2.
    expectRaises<OutOfBoundsException>([&] { page->Insert(4, a); });
    expectRaises<OutOfBoundsException>([&] { page->Remove(3); });
    expectRaises<OutOfBoundsException>([&] { page->Item(-1); });
    page->Remove(0);
    EXPECT_EQ(page->Item(0), a);
    ItemList copy = page->Items();
    copy.clear();
    EXPECT_EQ(page->Ubound(), 1);
}

// On the page the rectangle covers x 110 to 130 and y 60 to 80. GoogleTest builds a new fixture
// for each test, so changes do not carry over.
struct HitFixture : ::testing::Test {
    // A group at (100, 50) whose only child is a rectangle at (10, 10, 20, 20).
    std::shared_ptr<Page> page = std::make_shared<Page>(600, 800);
    RectItemPtr rect = std::make_shared<RectItem>(10, 10, 20, 20);
    GroupItemPtr group = std::make_shared<GroupItem>(100, 50, ItemList{rect});
    void SetUp() override { page->Append(group); }
};

TEST_F(HitFixture, AHitInAGroupAnswersThePagesItemAndACopyOfTheGroup)
{
    GroupItemPtr hitGroup;
    // The point becomes (15, 15) inside the group, within the child's 10 to 30. The item returned
    // is the page's own object, whereas the group handed back is a separate one.
    EXPECT_EQ(page->HitItem(115, 65, hitGroup), rect);
    ASSERT_TRUE(hitGroup);
    EXPECT_NE(hitGroup, group);
    EXPECT_EQ(hitGroup->Left(), 100);
    EXPECT_EQ(page->ItemsAtPoint(115, 65), (ItemList{group, rect}));
    EXPECT_EQ(ItemsAtPoint(page, 115, 65), (ItemList{group, rect}));

    GroupItemPtr untouched;
    // x 135 is 35 inside the group, past the child's right edge at 30. The group reaches only as
    // far as its child, so it is missed too.
    EXPECT_EQ(page->HitItem(135, 65, untouched), nullptr);
    EXPECT_FALSE(untouched);
    EXPECT_TRUE(page->ItemsAtPoint(135, 65).empty());
}

TEST_F(HitFixture, APointInAGroupsGapSetsTheGroupAndFindsNoItem)
{
    auto gapped = std::make_shared<Page>(100, 100);
    auto g = std::make_shared<GroupItem>(
        0, 0, ItemList{std::make_shared<RectItem>(0, 0, 10, 10), std::make_shared<RectItem>(20, 0, 10, 10)});
    gapped->Append(g);
    GroupItemPtr hitGroup;
    // The group spans x 0 to 30, and 15 falls between its rectangles. A caller must not take a set
    // group to mean that an item was found.
    EXPECT_EQ(gapped->HitItem(15, 5, hitGroup), nullptr);
    EXPECT_TRUE(hitGroup);
    EXPECT_EQ(gapped->ItemsAtPoint(15, 5), (ItemList{g}));
}

TEST(ReportPage, HitTestsTakeTheLowestItemAndTruncateTheMovedPoint)
{
    auto page = std::make_shared<Page>(100, 100);
    auto a = std::make_shared<RectItem>(0, 0, 50, 50);
    auto b = std::make_shared<RectItem>(0, 0, 50, 50);
    page->Append(a);
    page->Append(b);
    auto preset = std::make_shared<GroupItem>();
    GroupItemPtr g = preset;
    // Both rectangles contain the point and the one appended first wins. The hit is outside a
    // group, so the caller's variable keeps its value and is not reset to nil.
    EXPECT_EQ(page->HitItem(50, 50, g), a); // right and bottom edges are inside
    EXPECT_EQ(g, preset);
    EXPECT_EQ(page->ItemsAtPoint(10, 10), (ItemList{a, b}));

    // A group at 10.5 whose child starts at -1: page x 10 reaches the group as 0, not -1.
    auto shifted = std::make_shared<Page>(100, 100);
    auto child = std::make_shared<RectItem>(-1, 0, 0.5, 10);
    shifted->Append(std::make_shared<GroupItem>(10.5, 0, ItemList{child}));
    GroupItemPtr none;
    // 10 - 10.5 is -0.5, which would touch the child's right edge, but truncation toward zero
    // makes it 0. The group covers page x 9.5 to 10, so it is still handed back.
    EXPECT_EQ(shifted->HitItem(10, 5, none), nullptr); // 0 lies outside -1 .. -0.5
    EXPECT_TRUE(none);
}

TEST(ReportPage, NilItemsRaiseWhereTheWalksReachThem)
{
    auto page = std::make_shared<Page>(100, 100);
    // Append accepts nil; rendering and hit-testing raise once they reach the entry, while Search
    // passes over it.
    page->Append(nullptr);
    RecordingRenderer renderer;
    expectRaises<NilObjectException>([&] { page->Render(&renderer, unitView()); });
    GroupItemPtr g;
    expectRaises<NilObjectException>([&] { page->HitItem(0, 0, g); });
    expectRaises<NilObjectException>([&] { page->ItemsAtPoint(0, 0); });
    EXPECT_FALSE(page->Search(QStringLiteral("x")));
    expectRaises<NilObjectException>([&] { ItemsAtPoint(nullptr, 0, 0); });
}

TEST(ReportPage, RenderContainerItemsWantsAContainerPage)
{
    // Implements IPage but is no item container, so both helpers fail on the cast instead of
    // treating it as an empty page.
    struct BarePage : IPage {
        double Height() const override { return 1; }
        StyleSetPtr Style() const override { return nullptr; }
        double Width() const override { return 1; }
    };
    RecordingRenderer renderer;
    expectRaises<IllegalCastException>([&] { RenderContainerItems(std::make_shared<BarePage>(), &renderer, unitView()); });
    expectRaises<IllegalCastException>([&] { ItemsAtPoint(std::make_shared<BarePage>(), 0, 0); });
    auto page = std::make_shared<Page>(10, 10);
    page->Append(std::make_shared<RectItem>(0, 0, 1, 1));
    // Drops whatever the refused call may have recorded, so the names below come from the second
    // page alone.
    renderer.calls.clear();
    RenderContainerItems(page, &renderer, unitView());
    EXPECT_EQ(renderer.Names(), QStringList({"BeginPage", "Rect", "EndPage"}));
}

TEST(ReportPlacement, FindItemGivesDepthFirstPathsThatResolveAgainstCopies)
{
    auto t = std::make_shared<TextItem>(QStringLiteral("t"), 0, 0, 1, 1);
    auto h = std::make_shared<GroupItem>(ItemList{t});
    auto g = std::make_shared<GroupItem>(
        ItemList{std::make_shared<RectItem>(0, 0, 1, 1), std::make_shared<RectItem>(0, 0, 1, 1), h});
    ASSERT_TRUE(g->FindItem(t));
    // h is item 2 of g and t is item 0 of h. Searching a group for itself yields a path without an
    // index list, while an item not found below the start yields no path.
    EXPECT_EQ(g->FindItem(t)->Indexes(), (std::vector<int64_t>{2, 0}));
    EXPECT_EQ(g->FindItem(h)->Indexes(), (std::vector<int64_t>{2}));
    EXPECT_EQ(h->FindItem(g), nullptr);
    EXPECT_FALSE(g->FindItem(g)->Indexes().has_value());
    EXPECT_EQ(t->FindItem(g), nullptr);

    // The subtree of an earlier child is searched before a later child.
    auto twice = std::make_shared<GroupItem>(ItemList{std::make_shared<RectItem>(0, 0, 1, 1), h, t});
    EXPECT_EQ(twice->FindItem(t)->Indexes(), (std::vector<int64_t>{1, 0}));

    // The path stores positions and not item pointers, so it also resolves in a clone of the same
    // structure and answers the clone's own text item.
    const PathPtr path = g->FindItem(t);
    const ItemPtr copy = g->Clone();
    const ItemPtr resolved = path->Resolve(copy);
    ASSERT_TRUE(resolved);
    EXPECT_NE(resolved, t);
    EXPECT_EQ(std::dynamic_pointer_cast<TextItem>(resolved)->Text(), QStringLiteral("t"));
}

TEST(ReportPlacement, PathsCopyTheirIndexesAndFailAsTheirContainersDo)
{
    auto inner = std::make_shared<GroupItem>(ItemList{std::make_shared<RectItem>(0, 0, 1, 1)});
    auto root = std::make_shared<GroupItem>(ItemList{std::make_shared<RectItem>(0, 0, 1, 1), inner});
    std::vector<int64_t> indexes{1, 0};
    Path path(indexes);
    indexes.clear();
    EXPECT_EQ(path.Resolve(root), inner->Item(0));
    EXPECT_EQ(Path().Resolve(nullptr), nullptr);
    EXPECT_EQ(Path().Resolve(inner), inner);
    // A start that is not a container gives nil, but a non-container met on the way down, as with
    // {0, 0} below, raises.
    EXPECT_EQ(Path(std::vector<int64_t>{0}).Resolve(std::make_shared<RectItem>(0, 0, 1, 1)), nullptr);
    expectRaises<OutOfBoundsException>([&] { Path(std::vector<int64_t>{5}).Resolve(root); });
    // An empty list differs from no list: Path() answers the start itself, while this one raises.
    expectRaises<OutOfBoundsException>([&] { Path(std::vector<int64_t>{}).Resolve(root); });
    expectRaises<IllegalCastException>([&] { Path(std::vector<int64_t>{0, 0}).Resolve(root); });
    root->Append(nullptr);
    expectRaises<NilObjectException>([&] { Path(std::vector<int64_t>{2, 0}).Resolve(root); });
}

TEST(ReportPlacement, ContainsPointIncludesEdgesOnly)
{
    const auto r = std::make_shared<RectItem>(10, 20, 30, 40);
    EXPECT_TRUE(r->ContainsPoint(10, 20));
    EXPECT_TRUE(r->ContainsPoint(40, 60));
    EXPECT_TRUE(r->ContainsPoint(40, 20));
    EXPECT_FALSE(r->ContainsPoint(40.000001, 30));
    EXPECT_FALSE(r->ContainsPoint(9.999999, 30));
    const auto dot = std::make_shared<RectItem>(5, 5, 0, 0);
    EXPECT_TRUE(dot->ContainsPoint(5, 5));
    EXPECT_FALSE(dot->ContainsPoint(5, 5.0001));
    auto negative = std::make_shared<RectItem>(0, 0, 10, 10);
    // The right edge becomes 0 - 5 = -5, left of the left edge, so no x satisfies both limits.
    negative->Width(-5);
    EXPECT_FALSE(negative->ContainsPoint(0, 5));

    const Rect kept(1, 2, -3, 4);
    EXPECT_EQ(kept.Width(), -3);
}

// A bare Item has no named values, so Lookup falls back to the given default while Value raises.
// Measuring and cloning raise as well.
TEST(ReportPlacement, APlainItemAnswersNoNameAndCannotBeMeasured)
{
    auto item = std::make_shared<Item>();
    EXPECT_TRUE(item->Keys().isEmpty());
    EXPECT_FALSE(item->HasKey(QStringLiteral("type")));
    EXPECT_EQ(item->Lookup(QStringLiteral("type"), 7).toInt(), 7);
    expectRaises<KeyNotFoundException>([&] { item->Value(QStringLiteral("type")); });
    expectRaises<RuntimeException>([&] { item->Bounds(); });
    expectRaises<RuntimeException>([&] { item->ContainsPoint(0, 0); });
    expectRaises<RuntimeException>([&] { item->Clone(); });
}

TEST(ReportView, MapsPointsToOutputAndBack)
{
    View view;
    // Output is the coordinate times Scale plus the offset: 5 * 2 + 10 = 20 across, 5 * 2 - 30 =
    // -20 down. The reverse subtracts the offset before dividing. Widths and heights are scaled
    // without it.
    view.Scale = 2;
    view.ViewLeft = 10;
    view.ViewTop = -30;
    view.ViewWidth = 999; // carried along, never used
    EXPECT_EQ(view.ViewXFromX(5), 20);
    EXPECT_EQ(view.ViewYFromY(5), -20);
    EXPECT_EQ(view.XFromViewX(20), 5);
    EXPECT_EQ(view.YFromViewY(-20), 5);
    EXPECT_EQ(view.ViewWFromWidth(3), 6);
    EXPECT_EQ(view.ViewHFromHeight(3), 6);
}

} // namespace
