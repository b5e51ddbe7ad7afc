/*
 * Checks scrolling and pointer feedback: wheel steps and their limits, the designer's scroll bars,
 * the cursor over handles and band bars, and the rubber band outline. Scrolling down or right
 * makes yOrigin or xOrigin negative, so a bar value of 100 goes with an origin of -100. Wheel
 * tests send real Qt events; pointer tests call Event_MouseMove with canvas pixels, usually from
 * CX and CY, and then read the hover state and cursor that the canvas is left with.
 */
#include "CanvasFixture.h"

#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/SCScrollBar.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/layout/PrintSelectionRect.h"

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>

namespace canvastest {
namespace {

class CanvasScrollCursorTest : public CanvasFixture {
protected:
    // Sends a wheel event of `angle` (eighths of a degree, Qt's sign) at `at`;
    // answers whether the event was taken as handled.
    bool Wheel(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPointF at = {300, 200})
    {
        // A Qt event starts out accepted, so a false answer means that it was ignored on its way.
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas.get(), &event);
        return event.isAccepted();
    }
};

// ---- the wheel ----

TEST_F(CanvasScrollCursorTest, TheWheelScrollsThePageThroughTheScrollBaseAndIsNotHandled)
{
    // 800 × 600 over a 612 × 792 page: 192 rows to scroll, nothing across.
    struct Case {
        const char* what;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        int64_t xOrigin, yOrigin;
    };
    // One notch is 120 units and scrolls 30 rows. Twenty notches would be 600 rows but stop at 792
    // - 600 = 192.
    const Case cases[] = {
        {"a notch down", {0, -120}, Qt::NoModifier, 0, -30},
        {"Shift changes nothing", {0, -120}, Qt::ShiftModifier, 0, -30},
        {"far down stops at the page end", {0, -120 * 20}, Qt::NoModifier, 0, -192},
        {"up from the top stays at 0", {0, 120}, Qt::NoModifier, 0, 0},
        {"across a page narrower than the canvas", {-120, 0}, Qt::NoModifier, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from the top; otherwise the origins would add up from one case to the
        // next.
        canvas->ScrollTo(0, 0);
        EXPECT_FALSE(Wheel(c.angle, c.modifiers)) << c.what;
        EXPECT_EQ(canvas->xOrigin, c.xOrigin) << c.what;
        EXPECT_EQ(canvas->yOrigin, c.yOrigin) << c.what;
    }
}

TEST_F(CanvasScrollCursorTest, AfterAWheelScrollThePointerFindsThePageRowsBelow)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    auto first = AddBand("Header", 100);
    auto body = AddBand("Body", 300);
    auto item = Put<PrintRect>(body, 100, 50, 40, 20, "Rect1");
    // Starts at -1, which is no page row, so a callback that is not made shows up.
    int64_t reportedY = -1;
    canvas->MouseCoordinates = [&](int64_t, int64_t y) { reportedY = y; };
    // Body's rows start at 110 (one 10-row strip below Header's 100); the item's at 160.
    const int64_t x = CX(110), y = CY(165);
    canvas->Event_MouseMove(x, y);
    ASSERT_EQ(reportedY, 165);
    ASSERT_EQ(canvas->oHoverOverItem, item);

    // Two notches of 30 rows. The same canvas pixel then shows page row 165 + 60 = 225, still in
    // Body (110..410) but below the item, which ends at 180.
    Wheel({0, -240}); // 60 rows
    canvas->Event_MouseMove(x, y);
    EXPECT_EQ(reportedY, 225);
    EXPECT_EQ(canvas->oMouseInBand, body);
    EXPECT_EQ(canvas->oHoverOverItem, nullptr);
    // CY includes the scrolled origin, so this is where row 105 lies now. That row is in the strip
    // below Header, which counts as Header's.
    canvas->Event_MouseMove(CX(110), CY(105));
    EXPECT_EQ(reportedY, 105);
    EXPECT_EQ(canvas->oMouseInBand, first);
}

TEST_F(CanvasScrollCursorTest, TheDesignersBarsAreBoundAtOpenAndFollowTheCanvasBothWays)
{
    ccPAF_Scroller scroller;
    scroller.resize(700, 400);
    // Showing the window is what opens the designer here; the checks below find it initialized and
    // bound to both bars.
    scroller.show();
    auto* designer = scroller.Designer();
    ASSERT_TRUE(designer->Initialized);
    ASSERT_EQ(scroller.VScroll()->client(), designer);
    ASSERT_EQ(scroller.HScroll()->client(), designer);

    designer->Reset(612, 792, 36, 36, 72, 36);
    // Taken from the designer's own height, which need not be the 400 of the window around it.
    const int64_t rows = 792 - designer->height();
    EXPECT_EQ(scroller.VScroll()->maximum(), rows);
    EXPECT_EQ(scroller.HScroll()->maximum(), 612 - designer->width());

    // Built by hand because the Wheel helper sends to the fixture's canvas, not to this designer.
    QWheelEvent wheel(QPointF(10, 10), designer->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(designer, &wheel);
    EXPECT_EQ(designer->yOrigin, -30);
    EXPECT_EQ(scroller.VScroll()->value(), 30);

    scroller.VScroll()->setValue(100);
    EXPECT_EQ(designer->yOrigin, -100);
    scroller.HScroll()->setValue(50);
    EXPECT_EQ(designer->xOrigin, -50);
    EXPECT_EQ(designer->yOrigin, -100) << "a move of one bar keeps the other axis";

    // A window taller than the page: the position is clamped on resize.
    scroller.resize(700, 900);
    EXPECT_EQ(designer->yOrigin, 0);
    EXPECT_EQ(scroller.VScroll()->value(), 0);
}

// ---- cursor shapes ----

TEST_F(CanvasScrollCursorTest, TheCursorShowsTheHandleOfASelectedItemAndTheBandBar)
{
    canvas->SetMargins(0, 0, 0, 0, true);
    auto band = AddBand("Body", 100); // rows 0..100, bar 99..110
    auto selected = Put<PrintRect>(band, 100, 20, 50, 30, "Rect1");
    auto unselected = Put<PrintRect>(band, 300, 10, 40, 20, "Rect2");
    auto line = PutLine(band, 10, 60, 80, 60);
    // Rect3 (rows 90..110) and Rect4 (rows 95..105) both reach over the band bar. Only Rect3 is
    // selected, which decides whether the item or the bar sets the cursor.
    auto overBar = Put<PrintRect>(band, 400, 90, 50, 20, "Rect3");
    auto underBar = Put<PrintRect>(band, 500, 95, 40, 10, "Rect4");
    selected->Selected = line->Selected = overBar->Selected = true;
    (void)unselected;
    (void)underBar;

    struct Case {
        const char* what;
        // Page positions; CX and CY turn them into canvas pixels in the loop.
        int64_t x, y;
        Qt::CursorShape shape;
    };
    // Neighbouring rows differ in shape, so a move that sets nothing shows.
    const Case cases[] = {
        {"upper left of a selected item", 100, 20, Qt::SizeFDiagCursor},
        {"inside it, off the handles", 125, 35, Qt::ArrowCursor},
        {"lower left", 100, 50, Qt::SizeBDiagCursor},
        {"lower right", 150, 50, Qt::SizeFDiagCursor},
        {"upper right, 3 px off", 153, 17, Qt::SizeBDiagCursor},
        {"a band bar", 300, 105, Qt::SizeVerCursor},
        {"corner of an unselected item", 300, 10, Qt::ArrowCursor},
        {"the start of a selected line", 10, 60, Qt::SizeAllCursor},
        {"outside the page area", 300, 500, Qt::ArrowCursor},
        {"the end of a selected line", 80, 60, Qt::SizeAllCursor},
        {"a bar under an unselected item", 520, 104, Qt::SizeVerCursor},
        {"a bar under a selected item, off its handles", 425, 105, Qt::ArrowCursor},
        {"a bar under a selected item's corner", 400, 110, Qt::SizeBDiagCursor},
    };
    // Rect1 spans 100..150 by 20..50, so 153, 17 is three pixels off its upper right corner and
    // still on the handle. At 425, 105 the pointer is on the bar but inside the selected Rect3,
    // away from its corners, so the arrow wins.
    for (const Case& c : cases) {
        canvas->Event_MouseMove(CX(c.x), CY(c.y));
        EXPECT_EQ(canvas->cursor().shape(), c.shape) << c.what;
    }

    // Leaving clears the hover but keeps the cursor and the bar.
    canvas->Event_MouseMove(CX(300), CY(105));
    canvas->Event_MouseExit();
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeVerCursor);
    // Index 0 of the band whose bar was last under the pointer; it is set by the move alone,
    // without a button pressed.
    EXPECT_EQ(canvas->DraggingBand, 0);
    EXPECT_EQ(canvas->oMouseInBand, nullptr);
}

// ---- the rubber band ----

TEST_F(CanvasScrollCursorTest, TheRubberBandIsABlackOutlineInTheCurrentPenWidth)
{
    PrintSelectionRect rubber(canvas.get());
    rubber.Left = 40;
    rubber.Top = 30;
    rubber.Width = -20; // dragged up and to the left
    rubber.Height = -10;
    RecordingGraphics g(800, 600);
    // A colour other than black, so the check below shows that Draw sets black itself.
    g.ForeColor(QColor(0x12, 0x34, 0x56));
    g.PenSize(3);
    // A scale of 2 doubles position and size: 40, 30 becomes 80, 60. The negative sizes go through
    // as -40 and -20 and are not turned into a normal rectangle.
    rubber.Draw(g, 2);
    ASSERT_EQ(g.Ops().size(), 1);
    EXPECT_EQ(g.Ops()[0].name, "DrawRect");
    EXPECT_EQ(g.Ops()[0].args, (QList<double>{80, 60, -40, -20}));
    EXPECT_EQ(g.Ops()[0].color, QColor(0, 0, 0));
    EXPECT_EQ(g.Ops()[0].penSize, 3);
    // The colour from before is not put back, so whatever is drawn next has to set its own.
    EXPECT_EQ(g.ForeColor(), QColor(0, 0, 0));

    // On the canvas it lies over the bands, also with boundaries switched off.
    AddBand("Body", 100);
    canvas->ShowBoundaries(false);
    canvas->SelectionRectItem = std::make_shared<PrintSelectionRect>(canvas.get());
    canvas->SelectionRectItem->Left = 5;
    canvas->SelectionRectItem->Top = 6;
    canvas->SelectionRectItem->Width = 7;
    canvas->SelectionRectItem->Height = 8;
    RecordingGraphics page(612, 792);
    canvas->Draw(page);
    const auto outlines = page.OpsNamed("DrawRect");
    ASSERT_FALSE(outlines.isEmpty());
    // The last outline recorded is the topmost one.
    EXPECT_EQ(outlines.back().args, (QList<double>{5, 6, 7, 8}));
    EXPECT_EQ(outlines.back().color, QColor(0, 0, 0));
}

} // namespace
} // namespace canvastest
