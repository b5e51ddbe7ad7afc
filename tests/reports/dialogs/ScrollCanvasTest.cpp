/*
 * Tests a canvas that scrolls its content by code, wheel or two optional scroll bars. The canvas
 * keeps its position as a negative origin, so scrolling 100 right gives xOrigin -100, while the
 * bars hold the positive value. Control runs both ways: the canvas writes range and value to the
 * bars, and a user's move of a bar calls the canvas back. Opening finds the bars by name, so names
 * must be set before Event_Open. WatchedCanvas records the calls in between, and Window supplies a
 * 300 by 200 canvas with its bars.
 */
#include "reports/kit/SCScrollBar.h"
#include "reports/kit/ScrollCanvas.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A canvas that records its drawing steps and the calls the bars make back.
class WatchedCanvas : public ScrollCanvas {
public:
    using ScrollCanvas::hScrollBar;
    using ScrollCanvas::ScrollCanvas;
    using ScrollCanvas::vScrollBar;

    // Pixel shifts in call order; positive values move the picture right or down, the opposite of
    // the scroll direction.
    std::vector<std::pair<int64_t, int64_t>> shifts;
    int invalidations = 0;
    int valueCallbacks = 0;
    int opens = 0;
    // What the bars held when Open came.
    int hMaxAtOpen = -1;

    // Counts the call and then passes it on, so the canvas still scrolls as usual. The same goes
    // for the two drawing overrides below.
    void ScrollbarValueChanged() override
    {
        ++valueCallbacks;
        ScrollCanvas::ScrollbarValueChanged();
    }

protected:
    void HandleOpen() override
    {
        ++opens;
        // Without a horizontal bar hMaxAtOpen keeps its -1, which no bar with a range starting at
        // 0 can report.
        if (hScrollBar())
            hMaxAtOpen = hScrollBar()->maximum();
    }
    void ScrollPixels(int64_t dx, int64_t dy) override
    {
        shifts.emplace_back(dx, dy);
        ScrollCanvas::ScrollPixels(dx, dy);
    }
    void InvalidateAll() override
    {
        ++invalidations;
        ScrollCanvas::InvalidateAll();
    }
};

struct Window {
    // Parent of the canvas and the bars, which it deletes with itself; the pointers below own
    // nothing.
    QWidget window;
    WatchedCanvas* canvas = nullptr;
    SCScrollBar* h = nullptr;
    SCScrollBar* v = nullptr;

    explicit Window(bool withBars = true)
    {
        // The window is not shown here, because showing it would open the canvas before a test has
        // finished its setup.
        window.resize(400, 300);
        canvas = new WatchedCanvas(&window);
        canvas->setGeometry(0, 0, 300, 200);
        canvas->HScrollBarName = QStringLiteral("HScroll");
        canvas->VScrollBarName = QStringLiteral("VScroll");
        if (withBars) {
            h = bar(Qt::Horizontal, "HScroll");
            v = bar(Qt::Vertical, "VScroll");
        }
    }

    SCScrollBar* bar(Qt::Orientation o, const char* name)
    {
        auto* b = new SCScrollBar(o, &window);
        b->setObjectName(QString::fromLatin1(name));
        // Starts with an empty range, so a maximum seen later was written by the canvas. The steps
        // of 1 and 20 are checked again after SetValues, which must leave them alone.
        b->setRange(0, 0);
        b->setSingleStep(1);
        b->setPageStep(20);
        return b;
    }

    void open(int64_t w = 1000, int64_t hgt = 800)
    {
        // Opening comes first so that the bars are bound when the extent is set. The records are
        // cleared last, leaving only what the test itself causes.
        canvas->Event_Open();
        canvas->SetExtent(w, hgt);
        canvas->shifts.clear();
        canvas->invalidations = 0;
    }
};

} // namespace

TEST(ScrollCanvas, ScrollToClampsToTheExtentAndSetsTheBars)
{
    struct Case {
        int64_t x, y;
        int64_t xOrigin, yOrigin;
    };
    // The largest positions are 1000 - 300 = 700 across and 800 - 200 = 600 down, and the smallest
    // is 0. A request for 5000 therefore ends at 700 and 600, and -20 ends at 0.
    const Case cases[] = {
        {5000, 5000, -700, -600},
        {-20, 30, 0, -30},
        {700, 600, -700, -600},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Window w;
        w.open();
        w.canvas->ScrollTo(c.x, c.y);
        EXPECT_EQ(w.canvas->xOrigin, c.xOrigin) << c.x << "," << c.y;
        EXPECT_EQ(w.canvas->yOrigin, c.yOrigin) << c.x << "," << c.y;
        EXPECT_EQ(w.h->maximum(), 700);
        EXPECT_EQ(w.v->maximum(), 600);
        EXPECT_EQ(w.h->value(), -c.xOrigin);
        EXPECT_EQ(w.v->value(), -c.yOrigin);
        EXPECT_EQ(w.canvas->invalidations, 1);
    }
}

TEST(ScrollCanvas, ShiftsThePixelsByTheMoveAndAlwaysRepaints)
{
    Window w;
    w.open();
    w.canvas->ScrollTo(100, 50);
    w.canvas->ScrollBy(-30, 10);
    w.canvas->ScrollBy(0, 0);
    // Going to 100, 50 shifts the picture by -100, -50. Going back 30 and on 10 gives 30, -10. The
    // move by nothing still records a shift of zero and a repaint.
    const std::vector<std::pair<int64_t, int64_t>> expected{{-100, -50}, {30, -10}, {0, 0}};
    EXPECT_EQ(w.canvas->shifts, expected);
    EXPECT_EQ(w.canvas->invalidations, 3);
    EXPECT_EQ(w.canvas->xOrigin, -70);
    EXPECT_EQ(w.canvas->yOrigin, -60);
    EXPECT_EQ(w.h->value(), 70);
    EXPECT_EQ(w.v->value(), 60);
}

TEST(ScrollCanvas, ContentSmallerThanTheCanvasStaysAtZero)
{
    Window w;
    w.open(250, 800);
    w.canvas->ScrollTo(100, 100);
    EXPECT_EQ(w.canvas->xOrigin, 0);
    EXPECT_EQ(w.canvas->yOrigin, -100);
    // 250 - 300 would be negative, so the maximum is held at 0 and the content cannot leave the
    // left edge.
    EXPECT_EQ(w.h->maximum(), 0);
    EXPECT_EQ(w.h->value(), 0);
}

TEST(ScrollCanvas, ASmallerExtentPullsThePositionBackToTheNewEnd)
{
    Window w;
    w.open();
    w.canvas->ScrollTo(700, 600);
    w.canvas->shifts.clear();
    w.canvas->SetExtent(500, 300);
    EXPECT_EQ(w.canvas->xOrigin, -200);
    EXPECT_EQ(w.canvas->yOrigin, -100);
    ASSERT_EQ(w.canvas->shifts.size(), 1u);
    // The new ends are 500 - 300 = 200 and 300 - 200 = 100. From 700 to 200 and from 600 to 100
    // the picture moves back by 500 on both axes.
    EXPECT_EQ(w.canvas->shifts[0], std::make_pair(int64_t(500), int64_t(500)));
    EXPECT_EQ(w.h->maximum(), 200);
    EXPECT_EQ(w.h->value(), 200);
    EXPECT_EQ(w.v->maximum(), 100);
    EXPECT_EQ(w.v->value(), 100);
}

TEST(ScrollCanvas, SetValuesNeverCallsTheCanvasBack)
{
    Window w;
    w.open();
    w.canvas->ScrollTo(700, 600);
    w.canvas->valueCallbacks = 0;
    // A maximum below the old value makes Qt move the value too.
    w.h->SetValues(10, 5);
    w.v->SetValues(3, 600);
    EXPECT_EQ(w.canvas->valueCallbacks, 0);
    EXPECT_EQ(w.h->value(), 5);
    EXPECT_EQ(w.v->value(), 3);
    // The flag must be down again once SetValues is done, not only while it runs.
    EXPECT_FALSE(w.h->noReportChange);
    EXPECT_EQ(w.h->minimum(), 0);
    EXPECT_EQ(w.h->pageStep(), 20);
    EXPECT_EQ(w.h->singleStep(), 1);
}

TEST(ScrollCanvas, AUserMoveOfABarScrollsOnceAndWritesTheClampedPositionBack)
{
    Window w;
    w.open();
    w.canvas->ScrollTo(0, 40);
    w.canvas->valueCallbacks = 0;
    w.h->setValue(250);
    // The canvas writes its position back to the bar after scrolling. That write must not raise a
    // second callback, so the count stays at one.
    EXPECT_EQ(w.canvas->valueCallbacks, 1);
    EXPECT_EQ(w.canvas->xOrigin, -250);
    EXPECT_EQ(w.canvas->yOrigin, -40);
}

TEST(ScrollCanvas, WithoutAVerticalBarTheHorizontalBarScrollsVerticallyBackToZero)
{
    Window w(false);
    w.h = w.bar(Qt::Horizontal, "HScroll");
    w.open();
    EXPECT_EQ(w.canvas->vScrollBar(), nullptr);
    w.canvas->ScrollTo(0, 300);
    EXPECT_EQ(w.canvas->yOrigin, -300);
    w.h->setValue(10);
    EXPECT_EQ(w.canvas->xOrigin, -10);
    // The callback takes the position of both axes from the bars, and an axis without a bar counts
    // as 0. The 300 scrolled by code is lost when the horizontal bar moves.
    EXPECT_EQ(w.canvas->yOrigin, 0);
}

TEST(ScrollCanvas, TheWheelScrollsByItsDeltasAndIsNotHandled)
{
    Window w;
    w.open();
    w.canvas->ScrollTo(0, 100);
    // The first two arguments are the pointer's place and the last two the deltas, so only the 3
    // is added: 100 + 3 = 103. The result is false although the canvas has scrolled.
    EXPECT_FALSE(w.canvas->Event_MouseWheel(5, 5, 0, 3));
    EXPECT_EQ(w.canvas->yOrigin, -103);
    EXPECT_EQ(w.canvas->xOrigin, 0);
}

TEST(ScrollCanvas, QtWheelEventsTurnIntoDownwardPositiveDeltas)
{
    struct Case {
        QPoint pixelDelta;
        QPoint angleDelta;
        int64_t xOrigin, yOrigin;
    };
    // Qt's positive angle means the wheel turned away from the user: scroll up.
    const Case cases[] = {
        {QPoint(), QPoint(0, -120), 0, -130},     // one notch down: 30 px
        {QPoint(), QPoint(0, 240), 0, -40},       // two notches up
        {QPoint(0, -7), QPoint(0, 120), 0, -107}, // pixel deltas win
        {QPoint(), QPoint(-120, 0), -30, -100},
    };
    for (const Case& c : cases) {
        Window w;
        w.open();
        w.canvas->ScrollTo(0, 100);
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), c.pixelDelta, c.angleDelta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent through Qt so that the conversion from the event to the deltas is covered, not just
        // Event_MouseWheel. A step of 120 becomes 30 pixels: one notch down from 100 gives 130,
        // two notches up give 40.
        QCoreApplication::sendEvent(w.canvas, &event);
        EXPECT_FALSE(event.isAccepted());
        EXPECT_EQ(w.canvas->xOrigin, c.xOrigin) << c.angleDelta.x() << "," << c.angleDelta.y();
        EXPECT_EQ(w.canvas->yOrigin, c.yOrigin) << c.angleDelta.x() << "," << c.angleDelta.y();
    }
}

TEST(ScrollCanvas, BindsBarsByNameIgnoringCaseTheLowerIndexFirst)
{
    QWidget window;
    auto* canvas = new WatchedCanvas(&window);
    canvas->resize(300, 200);
    canvas->HScrollBarName = QStringLiteral("hscroll");
    canvas->VScrollBarName = QStringLiteral("VScroll");
    auto* first = new SCScrollBar(Qt::Horizontal, &window);
    first->setObjectName(QStringLiteral("HScroll"));
    // Matches the name as well once case is ignored; only its later place among the window's
    // children makes it lose.
    auto* second = new SCScrollBar(Qt::Horizontal, &window);
    second->setObjectName(QStringLiteral("HSCROLL"));
    // Has the right name and orientation but is not an SCScrollBar, so it must not be bound.
    auto* plain = new QScrollBar(Qt::Vertical, &window);
    plain->setObjectName(QStringLiteral("VScroll"));
    canvas->Event_Open();
    EXPECT_EQ(canvas->hScrollBar(), first);
    EXPECT_EQ(first->client(), canvas);
    EXPECT_EQ(second->client(), nullptr);
    EXPECT_EQ(canvas->vScrollBar(), nullptr);
}

TEST(ScrollCanvas, UnboundNamesLeaveTheAxisScrollingByCode)
{
    struct Case {
        const char* name;
        bool otherControl;
    };
    const Case cases[] = {{"", false}, {"Missing", false}, {"VScroll", true}};
    for (const Case& c : cases) {
        QWidget window;
        auto* canvas = new WatchedCanvas(&window);
        canvas->resize(300, 200);
        canvas->VScrollBarName = QString::fromLatin1(c.name);
        if (c.otherControl)
            (new QWidget(&window))->setObjectName(QStringLiteral("VScroll"));
        // An unnamed bar must not be taken for an empty name.
        new SCScrollBar(Qt::Vertical, &window);
        canvas->Event_Open();
        EXPECT_EQ(canvas->vScrollBar(), nullptr) << c.name;
        canvas->SetExtent(1000, 800);
        canvas->ScrollBy(0, 900);
        // The limit holds without a bar: 900 is cut to 800 - 200 = 600. The direct callback below
        // then reads the missing bar as 0 and returns to the top.
        EXPECT_EQ(canvas->yOrigin, -600) << c.name;
        canvas->ScrollbarValueChanged();
        EXPECT_EQ(canvas->yOrigin, 0) << c.name;
    }
}

TEST(ScrollCanvas, OpensOnceWithTheBarsAlreadySetAndIgnoresLaterRenames)
{
    Window w;
    // The extent fields are set directly and before opening, so the bars get their range from the
    // opening itself. The 700 read in HandleOpen shows that this happens before the handler runs.
    w.canvas->extentWidth = 1000;
    w.canvas->extentHeight = 800;
    w.canvas->Event_Open();
    EXPECT_EQ(w.canvas->opens, 1);
    EXPECT_EQ(w.canvas->hMaxAtOpen, 700);
    auto* other = w.bar(Qt::Horizontal, "Other");
    w.canvas->HScrollBarName = QStringLiteral("Other");
    w.window.show();
    // Both the show above and this call come after the first opening, so neither may open again or
    // look up the new name.
    w.canvas->Event_Open();
    EXPECT_EQ(w.canvas->opens, 1);
    EXPECT_EQ(w.canvas->hScrollBar(), w.h);
    EXPECT_EQ(other->client(), nullptr);
}

TEST(ScrollCanvas, ShowingTheWindowOpensTheCanvas)
{
    Window w;
    w.window.show();
    EXPECT_EQ(w.canvas->opens, 1);
    EXPECT_EQ(w.canvas->hScrollBar(), w.h);
}

TEST(ScrollCanvas, TheLinksDropWhenEitherSideGoes)
{
    Window w;
    w.open();
    delete w.v;
    EXPECT_EQ(w.canvas->vScrollBar(), nullptr);
    w.canvas->ScrollBy(0, 10); // must not touch the deleted bar
    // Copied out of the struct only for readability after the delete; the window still owns this
    // bar and removes it at the end.
    SCScrollBar* h = w.h;
    delete w.canvas;
    EXPECT_EQ(h->client(), nullptr);
    h->setValue(5); // must not call the deleted canvas
}

TEST(ScrollCanvas, HugeExtentsAreHeldToTheBarsRange)
{
    Window w;
    w.open(int64_t(1) << 40, 800);
    w.canvas->ScrollTo(int64_t(1) << 35, 0);
    EXPECT_EQ(w.canvas->xOrigin, -(int64_t(1) << 35));
    // A 64-bit extent does not fit the int range of a Qt scroll bar, so the bar stops at its
    // largest int while the origin keeps the exact position. If writing the bar called the canvas
    // back, the origin would be pulled down to that limit.
    EXPECT_EQ(w.h->maximum(), std::numeric_limits<int>::max());
    EXPECT_EQ(w.h->value(), std::numeric_limits<int>::max());
}
