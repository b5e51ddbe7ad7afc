/*
 * Exercises the behaviour that layout items share, from starting values and cloning through
 * selection marks, geometry and nudging to the identifier rules. Drawing goes to a recording
 * graphics, so the tests compare operation names, colours and argument lists instead of pixels.
 * The canvas fake judges uniqueness against the bands it holds, so a name clashes once its owner
 * sits in one of those bands. Refusals are read back from the scripted prompts.
 */
#include "LayoutFixture.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintSelectionRect.h"
#include "reports/kit/layout/PrintText.h"

#include <thread>

using namespace PAF_PrintKit;

namespace {

class ItemBaseTest : public LayoutTest {
protected:
    FakeCanvas mCanvas;
    RecordingGraphics mG{600, 400};

    // The colour is part of the filter because black selection outlines and grey boundaries are
    // both recorded as DrawRect. The lists come back in drawing order.
    QList<QList<double>> rects(const char* op, QColor colour) const
    {
        QList<QList<double>> out;
        for (const auto& o : mG.OpsNamed(op))
            if (o.color == colour)
                out << o.args;
        return out;
    }
};

const QColor kHandle(0x2F, 0x26, 0xFA);

TEST_F(ItemBaseTest, ANewItemHasTheStartingValues)
{
    const PrintOval item(&mCanvas);
    EXPECT_EQ(item.Width, 100);
    EXPECT_EQ(item.Height, 14);
    EXPECT_EQ(item.Left, 0);
    EXPECT_EQ(item.Top, 0);
    EXPECT_EQ(item.Bottom(), 14);
    EXPECT_EQ(item.Right(), 100);
    EXPECT_TRUE(item.Visible);
    EXPECT_FALSE(item.Selected || item.Locked);
    EXPECT_EQ(item.FillColor.ToInteger(), 0x00FFFFFFu);
    EXPECT_EQ(item.ForeColor.ToInteger(), 0u);
    EXPECT_TRUE(item.UID().isEmpty());
    EXPECT_EQ(item.Designer, &mCanvas);
    EXPECT_EQ(item.Band, nullptr);
}

TEST_F(ItemBaseTest, ACloneOfASelectedItemIsSelectedInTheSameBandAndCanvas)
{
    PrintBand band(&mCanvas);
    auto source = std::make_shared<PrintRect>(&mCanvas);
    band.AppendItem(source);
    source->Selected = true;
    source->ParentID = 7;
    source->SetUIDUnchecked("Rect1");
    source->CornerWidth = 3;
    // The cast selects the constructor that takes a canvas. Starting from a null one shows that
    // the Designer checked below came from the source.
    PrintRect copy(static_cast<IDesignCanvas*>(nullptr));
    copy.Clone(*source);
    EXPECT_TRUE(copy.Selected);
    EXPECT_EQ(copy.Band, &band);
    EXPECT_EQ(copy.Designer, &mCanvas);
    EXPECT_EQ(copy.ParentID, 7);
    // The copy had no name of its own, so it takes the source's without a prompt, although both
    // items then carry it.
    EXPECT_EQ(copy.UID(), "Rect1");
    EXPECT_EQ(copy.CornerWidth, 3);
    EXPECT_TRUE(mPrompts.shown().isEmpty());
}

TEST_F(ItemBaseTest, CloningFromAnotherKindCopiesTheBaseThenRaises)
{
    PrintOval oval(&mCanvas);
    oval.Left = 42;
    PrintRect rect(&mCanvas);
    // The shared fields are copied before the cast to the rectangle type fails, so a caller that
    // catches this holds a partly changed item.
    EXPECT_THROW(rect.Clone(oval), IllegalCastException);
    EXPECT_EQ(rect.Left, 42);
}

TEST_F(ItemBaseTest, ZOrderTestsFollowThePlaceInTheList)
{
    auto a = std::make_shared<PrintOval>(&mCanvas), b = std::make_shared<PrintOval>(&mCanvas);
    // The last item in the list lies in front. An item alone in the list, or one that is not in
    // it, can move neither way.
    const ItemList two{a, b}, one{a};
    EXPECT_TRUE(b->CanMoveBack(two));
    EXPECT_FALSE(b->CanMoveForward(two));
    EXPECT_TRUE(a->CanMoveForward(two));
    EXPECT_FALSE(a->CanMoveBack(one));
    EXPECT_FALSE(a->CanMoveForward(one));
    EXPECT_FALSE(b->CanMoveBack(one));
    EXPECT_FALSE(b->CanMoveForward(one));
}

TEST_F(ItemBaseTest, HandlesAtScaleOneAndAHalfAreNineWideAndFourUpAndLeft)
{
    PrintOval item(&mCanvas);
    item.Left = 10;
    item.Top = 20;
    item.Width = 40;
    item.Height = 30;
    item.Selected = true;
    item.DrawSelectionRect(mG, 1.5);
    const auto handles = rects("FillRect", kHandle);
    ASSERT_EQ(handles.size(), 4);
    // Scaled by 1.5 the frame is 15, 30, 60, 45, and each handle starts 4 before its corner: 15 -
    // 4 = 11 on the left, 15 + 60 - 4 = 71 on the right. The lower edge happens to give the same
    // number, 30 + 45 - 4 = 71.
    EXPECT_EQ(handles[0], (QList<double>{11, 26, 9, 9}));
    EXPECT_EQ(handles[1], (QList<double>{11, 71, 9, 9}));
    EXPECT_EQ(handles[2], (QList<double>{71, 26, 9, 9}));
    EXPECT_EQ(handles[3], (QList<double>{71, 71, 9, 9}));
    EXPECT_EQ(rects("DrawRect", QColor(0, 0, 0)), (QList<QList<double>>{{15, 30, 60, 45}}));
}

struct MarksCase {
    const char* name;
    std::function<std::shared_ptr<PrintItem>(IDesignCanvas*)> make;
    bool locked;
    int outlines;
    int handles;
};

// GoogleTest uses this in failure messages; without it a case would be printed as raw bytes.
void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

class SelectionMarksTest : public ItemBaseTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(SelectionMarksTest, SelectedItemsShowTheirKindsMarks)
{
    auto item = GetParam().make(&mCanvas);
    item->Selected = true;
    item->Locked = GetParam().locked;
    // The qualified call bypasses the override of the concrete kind. A rectangle's own Draw also
    // records DrawRect, which would blur the count of outlines.
    item->PrintItem::Draw(mG, 1);
    EXPECT_EQ(rects("DrawRect", QColor(0, 0, 0)).size(), GetParam().outlines);
    EXPECT_EQ(rects("FillRect", kHandle).size(), GetParam().handles);
}

// Locking removes the four corner handles of texts and rectangles, but a text keeps its outline
// and a line still shows a handle at both ends. A selected band shows no marks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SelectionMarksTest,
    ::testing::Values(MarksCase{"LockedText", [](IDesignCanvas* c) { return std::make_shared<PrintText>(c); }, true, 1, 0},
                      MarksCase{"Text", [](IDesignCanvas* c) { return std::make_shared<PrintText>(c); }, false, 1, 4},
                      MarksCase{"Rect", [](IDesignCanvas* c) { return std::make_shared<PrintRect>(c); }, false, 0, 4},
                      MarksCase{"LockedRect", [](IDesignCanvas* c) { return std::make_shared<PrintRect>(c); }, true, 0, 0},
                      MarksCase{"LockedLine", [](IDesignCanvas* c) { return std::make_shared<PrintLine>(1, 2, 30, 4, c); }, true,
                                0, 2},
                      MarksCase{"Band", [](IDesignCanvas* c) { return std::make_shared<PrintBand>(c); }, false, 0, 0}));

TEST_F(ItemBaseTest, TheBoundaryShowsOnlyWhenTheCanvasAsksOrForTheSelectionRectangle)
{
    PrintOval oval(&mCanvas);
    oval.PrintItem::Draw(mG, 1);
    EXPECT_TRUE(mG.Ops().isEmpty());
    PrintSelectionRect rubber(&mCanvas);
    rubber.PrintItem::Draw(mG, 1);
    mCanvas.showBoundaries = true;
    oval.PrintItem::Draw(mG, 1);
    PrintRect rect(&mCanvas);
    rect.PrintItem::Draw(mG, 1);
    // One comes from the selection rectangle drawn while the switch was off, one from the oval
    // drawn after it was on. The plain rectangle adds none.
    EXPECT_EQ(rects("DrawRect", QColor(0xA7, 0xA7, 0xA7)).size(), 2);
    // The noted colour comes back after the boundary.
    EXPECT_EQ(mG.ForeColor(), QColor(0, 0, 0));
}

TEST_F(ItemBaseTest, DrawingAnUnselectedItemWithoutCanvasRaises)
{
    PrintOval oval(static_cast<IDesignCanvas*>(nullptr));
    EXPECT_THROW(oval.PrintItem::Draw(mG, 1), NilObjectException);
    // Selection is the sole change between the two calls: an unselected item has to ask the canvas
    // about boundaries, a selected one draws its marks without it.
    oval.Selected = true;
    EXPECT_NO_THROW(oval.PrintItem::Draw(mG, 1));
}

TEST_F(ItemBaseTest, GeometryTests)
{
    PrintOval item(&mCanvas);
    item.Left = 10;
    item.Top = 10;
    item.Width = 20;
    item.Height = 20;
    PrintBand band(&mCanvas);
    band.Left = 0;
    band.Top = 0;
    band.Width = 30;
    band.Height = 31;
    EXPECT_FALSE(item.InBand(band)); // the right edges meet
    band.Width = 31;
    EXPECT_TRUE(item.InBand(band));
    EXPECT_FALSE(item.InSelection(QRectF(0, 0, 10, 50))); // touches the right edge only
    EXPECT_TRUE(item.InSelection(QRectF(10, 10, 1, 1)));  // holds the top-left corner
    EXPECT_TRUE(item.InSelection(QRectF(15, 0, 2, 100))); // crosses without holding a corner
    item.Width = 0;
    // An item without width can still be selected, since its corner (10, 10) lies inside 5 to 15.
    // QRectF::intersects reports false for such a rectangle and cannot stand in for InSelection.
    EXPECT_TRUE(item.InSelection(QRectF(5, 5, 10, 10)));
    // In the accepted calls the second point lies between the first and the third on both axes.
    // The three need not form a straight line, as (5, 0), (6, 100), (7, 500) shows.
    EXPECT_TRUE(item.IsBetween({0, 0}, {10, 10}, {20, 21}));
    EXPECT_FALSE(item.IsBetween({0, 0}, {10, 10}, {5, 8}));
    EXPECT_TRUE(item.IsBetween({5, 0}, {6, 100}, {7, 500}));
    EXPECT_EQ(item.GetRect(), QRect(10, 10, 0, 20));
}

struct MoveCase {
    const char* direction;
    int64_t step, limit;
    double left, top, newLeft, newTop;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.direction << " " << c.step << " " << c.limit; }

class MoveTest : public ItemBaseTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, NudgesAreClamped)
{
    PrintOval item(&mCanvas);
    item.Left = GetParam().left;
    item.Top = GetParam().top;
    item.Move(QString::fromLatin1(GetParam().direction), GetParam().step, GetParam().limit);
    EXPECT_EQ(item.Left, GetParam().newLeft);
    EXPECT_EQ(item.Top, GetParam().newTop);
}

// The limit caps the distance, not the position: left by -5 with limit 2 goes from 10 to 8, down
// by 5 with limit 3 from 10 to 13. Up moves in spite of a limit of 0 but stops at the top edge, so
// 0.5 - 1 becomes 0. An unknown word moves nothing.
INSTANTIATE_TEST_SUITE_P(Words, MoveTest,
                         ::testing::Values(MoveCase{"Up", -1, 0, 0, 0.5, 0, 0}, MoveCase{"Up", -1, 0, 0, 0, 0, 0},
                                           MoveCase{"Left", -5, 2, 10, 0, 8, 0}, MoveCase{"left", -5, 2, 10, 0, 8, 0},
                                           MoveCase{"Right", 1, 100, 10, 0, 11, 0}, MoveCase{"Down", 5, 3, 0, 10, 0, 13},
                                           MoveCase{"Sideways", 5, 5, 10, 10, 10, 10}));

TEST_F(ItemBaseTest, SizingHandlesHitWithinThreeUnitsOfACornerOnTheDrawnBand)
{
    PrintBand band(&mCanvas);
    band.Left = 36;
    band.Top = 100;
    band.Index = 2;
    auto item = std::make_shared<PrintOval>(&mCanvas);
    item->Left = 10;
    item->Top = 20;
    item->Width = 50;
    item->Height = 30;
    EXPECT_EQ(item->OnItemSizingHandle(46, 140), "") << "no band yet";
    band.AppendItem(item);
    // The first 20 is the item's Top, the second the distance by which a band with Index 2 is
    // drawn lower. The item therefore spans (46, 140) to (96, 170).
    const int64_t x0 = 36 + 10, y0 = 100 + 20 + 20;
    EXPECT_EQ(item->OnItemSizingHandle(x0 - 3, y0 - 3), "UpperLeft");
    EXPECT_EQ(item->OnItemSizingHandle(x0 - 4, y0), "");
    EXPECT_EQ(item->OnItemSizingHandle(x0, y0 + 30 + 3), "LowerLeft");
    EXPECT_EQ(item->OnItemSizingHandle(x0 + 50 + 3, y0 - 3), "UpperRight");
    EXPECT_EQ(item->OnItemSizingHandle(x0 + 50, y0 + 34), "");
    EXPECT_EQ(item->OnItemSizingHandle(x0 + 50, y0 + 30), "LowerRight");
}

TEST_F(ItemBaseTest, OutputListsTheKindAndPlainProperties)
{
    PrintText item(&mCanvas);
    item.Data = "two\r\nlines";
    const QString plain = item.Output("");
    EXPECT_TRUE(plain.startsWith("PAF_PrintKit.PrintText||"));
    EXPECT_TRUE(plain.contains("__Data^^two\\nlines__"));
    EXPECT_TRUE(plain.contains("Width^^100"));
    EXPECT_TRUE(item.Output("Band").startsWith("Band&PAF_PrintKit.PrintText||"));
}

TEST_F(ItemBaseTest, PropertiesAreReadAndWrittenByName)
{
    PrintLine line(1, 2, 31, 6, &mCanvas);
    EXPECT_EQ(line.Property("width").toDouble(), 30);
    // Success is reported although the line's width does not change: it is worked out from the
    // ends, 31 - 1 = 30.
    EXPECT_TRUE(line.SetProperty("Width", 99));
    EXPECT_EQ(line.Width(), 30);
    EXPECT_TRUE(line.SetProperty("X2", 41));
    EXPECT_EQ(line.X2, 41);
    EXPECT_FALSE(line.SetProperty("Bottom", 3));
    EXPECT_FALSE(line.SetProperty("NoSuch", 3));
    EXPECT_FALSE(line.Property("NoSuch").isValid());
}

class IdentifierTest : public ItemBaseTest {
protected:
    // The first call creates the band on the canvas and later ones reuse it. Setting the name
    // unchecked lets a test plant a blank one without a prompt.
    std::shared_ptr<PrintOval> placed(const QString& uid)
    {
        if (mCanvas.bands.empty())
            mCanvas.bands.push_back(std::make_shared<PrintBand>(&mCanvas));
        auto item = std::make_shared<PrintOval>(&mCanvas);
        item->SetUIDUnchecked(uid);
        mCanvas.bands.front()->AppendItem(item);
        return item;
    }
};

TEST_F(IdentifierTest, AnotherItemsIdentifierInOtherCaseIsRefusedAndTheOldKept)
{
    placed("Title");
    auto item = placed("Oval1");
    item->UID("TITLE");
    EXPECT_EQ(item->UID(), "Oval1");
    ASSERT_EQ(mPrompts.shown().size(), 1);
    EXPECT_EQ(mPrompts.shown()[0].dialog.message, "UID is not Unique");
    EXPECT_EQ(mPrompts.shown()[0].dialog.explanation, "That UID is not unique.  Reverting to the old UID.");
    item->UID("OVAL1");
    EXPECT_EQ(item->UID(), "OVAL1") << "its own name in another case is never tested";
    item->UID("Fresh");
    EXPECT_EQ(item->UID(), "Fresh");
    EXPECT_EQ(mPrompts.shown().size(), 1);
}

TEST_F(IdentifierTest, AnEmptyIdentifierIsRefusedButABandsAndAWorkersAreStored)
{
    auto item = placed("Oval1");
    item->UID("");
    EXPECT_EQ(item->UID(), "Oval1");
    ASSERT_EQ(mPrompts.shown().size(), 1);
    EXPECT_EQ(mPrompts.shown()[0].dialog.message, "UID Cannot be Blank");
    EXPECT_EQ(mPrompts.shown()[0].dialog.explanation, "UID's must have a name.");
    PrintBand band(&mCanvas);
    band.SetUIDUnchecked("B");
    band.UID("");
    EXPECT_TRUE(band.UID().isEmpty());
    placed("Taken");
    // Off the main thread neither rule is applied and nothing is shown, so even a duplicate name
    // is stored as given. The immediate join keeps two threads from using the item at once and
    // makes the result visible to the checks below.
    std::thread([&] {
        item->UID("");
        item->UID("taken");
    }).join();
    EXPECT_EQ(item->UID(), "taken");
    EXPECT_EQ(mPrompts.shown().size(), 1);
}

struct CloneIdentifier {
    const char* source;
    const char* copy;
    const char* kept;
    const char* message; // empty: no box
};

void PrintTo(const CloneIdentifier& c, std::ostream* os) { *os << '"' << c.source << "\" into \"" << c.copy << '"'; }

class CloneIdentifierTest : public IdentifierTest, public ::testing::WithParamInterface<CloneIdentifier> {};

TEST_P(CloneIdentifierTest, TheIdentifierIsCopiedLastThroughTheIdentifierRules)
{
    const auto source = placed(QString::fromLatin1(GetParam().source));
    PrintOval copy(static_cast<IDesignCanvas*>(nullptr));
    copy.SetUIDUnchecked(QString::fromLatin1(GetParam().copy));
    // Clone hands over the canvas before the name, so the uniqueness check already sees the band
    // that holds the source. Oval1 into Mine is refused because the source itself owns the name. A
    // copy with a blank name, or the same name in another case, takes it unasked.
    copy.Clone(*source);
    EXPECT_EQ(copy.UID(), GetParam().kept);
    if (*GetParam().message == 0) {
        EXPECT_TRUE(mPrompts.shown().isEmpty());
    } else {
        ASSERT_EQ(mPrompts.shown().size(), 1);
        EXPECT_EQ(mPrompts.shown()[0].dialog.message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloneIdentifierTest,
                         ::testing::Values(CloneIdentifier{"", "", "", ""}, // blank stays blank, no box
                                           CloneIdentifier{"", "Mine", "Mine", "UID Cannot be Blank"},
                                           CloneIdentifier{"Oval1", "", "Oval1", ""},
                                           CloneIdentifier{"Oval1", "oval1", "Oval1", ""},
                                           CloneIdentifier{"Oval1", "Mine", "Mine", "UID is not Unique"}));

} // namespace
