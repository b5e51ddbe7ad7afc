/*
 * Tests a bar that divides a holder window and moves or resizes the controls registered on either
 * side. A move is either refused whole or announced through SplitterMoved and then carried out,
 * and releasing the mouse near an edge or double-clicking can dock the bar there. Drags measure
 * from the last accepted global pointer position, so a press must come before a drag. Holder
 * collects the raised events as text, which lets the tests check their order as well as the
 * geometry. Docking changes later behaviour too, since the next accepted move undocks.
 */
#include "reports/kit/dialogs/imSplitter.h"

#include "platform/graphics/RecordingGraphics.h"

#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The splitter of the worked example: a vertical bar in a holder 1000
// wide, a resized control before it and one after it.
struct Holder {
    QWidget parent;
    imSplitter* splitter = nullptr;
    QWidget* before = nullptr;
    QWidget* after = nullptr;
    QStringList events;

    explicit Holder(QSize bar = QSize(10, 600))
    {
        parent.resize(1000, 600);
        before = new QWidget(&parent);
        before->setGeometry(0, 0, 200, 600);
        after = new QWidget(&parent);
        after->setGeometry(240, 0, 760, 600);
        splitter = new imSplitter(&parent);
        splitter->setGeometry(QRect(QPoint(230, 0), bar));
        // Must be set before Event_Open, because the handler runs once, at the opening, and
        // registers the controls and limits used by all tests with this holder.
        splitter->Open = [this](imSplitter* s) {
            events << QStringLiteral("Open");
            s->AddControl(before, true);
            s->AddControl(after, false);
            s->MinBeforeArea(30);
            s->MinAfterArea(400);
        };
        splitter->Event_Open();
        // These handlers are installed after the opening, and the list is cleared at the end, so a
        // test starts with an empty record.
        splitter->SplitterMoved = [this](int64_t left, int64_t top) {
            // The controls still stand where they were when the move is told.
            events << QStringLiteral("SplitterMoved(%1,%2) before=%3").arg(left).arg(top).arg(before->width());
        };
        splitter->Docked = [this](bool b) { events << QStringLiteral("Docked(%1)").arg(b); };
        splitter->Undocked = [this](bool b) {
            events << QStringLiteral("Undocked(%1)").arg(b);
            // The position is still the docked one while the holder is told.
            EXPECT_EQ(splitter->IsDockedPosition(), b ? imSplitter::DockedBefore : imSplitter::DockedAfter);
        };
        splitter->DoubleClick = [this](int64_t, int64_t) { events << QStringLiteral("DoubleClick"); };
        splitter->MouseDrag = [this](int64_t, int64_t) { events << QStringLiteral("MouseDrag"); };
        splitter->MouseUp = [this](int64_t, int64_t) { events << QStringLiteral("MouseUp"); };
        events.clear();
    }

    // A press at the pointer's global position (500, 300), then the pointer moves to x, y.
    void press() { pointer(500, 300), splitter->Event_MouseDown(5, 5); }
    // Sets the global position that the splitter measures drags by. The x and y passed to the
    // event methods are separate local values.
    void pointer(int64_t x, int64_t y) { splitter->SetPointerPosition(x, y); }
};

} // namespace

TEST(Splitter, AnAcceptedMoveTellsFirstThenMovesTheControls)
{
    Holder h;
    h.splitter->MoveSplitter(50, 0);
    EXPECT_EQ(h.splitter->x(), 280);
    EXPECT_EQ(h.before->geometry(), QRect(0, 0, 250, 600));
    // The far edge stays at 1000: the left goes from 240 to 290 and the width from 760 to 710.
    EXPECT_EQ(h.after->geometry(), QRect(290, 0, 710, 600));
    EXPECT_EQ(h.events, QStringList{"SplitterMoved(280,0) before=200"});
    h.splitter->MoveSplitter(-300, 0);
    // 280 - 300 = -20 lies before the limit of 30, so the bar and both controls keep their places.
    EXPECT_EQ(h.splitter->x(), 280);
    EXPECT_EQ(h.before->width(), 250);
    h.splitter->MoveSplitter(-245, 0);
    EXPECT_EQ(h.splitter->x(), 35);
    // The width shrinks by the same 245 as the bar moved, 250 - 245 = 5. It follows the move and
    // is not computed from the bar's position.
    EXPECT_EQ(h.before->width(), 5);
    EXPECT_EQ(h.after->geometry(), QRect(45, 0, 955, 600));
}

TEST(Splitter, MovesPastTheLimitsAreRefusedNotClamped)
{
    struct Case {
        int64_t dx;
        int64_t left;
    };
    // MinBeforeArea 30, holder 1000 less MinAfterArea 400: 30 to 600, both inclusive.
    const Case cases[] = {{-300, 230}, {-201, 230}, {-200, 30}, {-245, 230}, {-195, 35}, {370, 600}, {371, 230}};
    for (const Case& c : cases) {
        Holder h;
        h.splitter->MoveSplitter(c.dx, 0);
        EXPECT_EQ(h.splitter->x(), c.left) << c.dx;
        // Left still at its starting 230 marks a refused move, which may neither raise an event
        // nor touch a control.
        if (c.left == 230) {
            EXPECT_TRUE(h.events.isEmpty()) << c.dx;
            EXPECT_EQ(h.before->width(), 200) << c.dx;
            EXPECT_EQ(h.after->geometry(), QRect(240, 0, 760, 600)) << c.dx;
        }
    }
}

TEST(Splitter, AReleaseNearTheEdgeDocksAndTheNextAcceptedMoveUndocks)
{
    Holder h;
    h.splitter->MoveSplitter(-195, 0); // Left 35, within DockBeforeSize 40
    h.events.clear();
    h.splitter->Event_MouseUp(1, 1);
    // Docking goes to MinBeforeArea, 30, and not to the holder's edge at 0.
    EXPECT_EQ(h.splitter->x(), 30);
    EXPECT_TRUE(h.splitter->IsDocked());
    EXPECT_EQ(h.splitter->IsDockedPosition(), imSplitter::DockedBefore);
    // The recorded order is part of the contract: the release first, then the move while the
    // control is still 5 wide, and the docking last.
    EXPECT_EQ(h.events, (QStringList{"MouseUp", "SplitterMoved(30,0) before=5", "Docked(1)"}));

    h.events.clear();
    h.splitter->Dock(false); // docked already: nothing
    h.splitter->Event_MouseUp(1, 1);
    EXPECT_EQ(h.events, QStringList{"MouseUp"});
    EXPECT_EQ(h.splitter->x(), 30);

    // A drag straight across the axis: accepted in place, and it undocks.
    h.press();
    h.events.clear();
    // Only y changes. For a vertical bar this is a move of 0, which lies within the limits and so
    // counts as accepted.
    h.pointer(500, 340);
    h.splitter->Event_MouseDrag(5, 45);
    EXPECT_EQ(h.splitter->x(), 30);
    EXPECT_EQ(h.events, (QStringList{"SplitterMoved(30,0) before=0", "Undocked(1)", "MouseDrag"}));
    EXPECT_FALSE(h.splitter->IsDocked());
    EXPECT_EQ(h.splitter->IsDockedPosition(), imSplitter::NotDocked);
    // The accepted drag advances the remembered point even though the bar did not travel.
    EXPECT_EQ(h.splitter->lastY, 340);
    EXPECT_EQ(h.before->width(), 0);
}

TEST(Splitter, ReleasesExactlyAtTheSnapZonesDoNotDock)
{
    struct Case {
        int64_t dx;
        bool docks;
        bool before;
    };
    // DockBeforeSize 40 and holder 1000 less DockAfterSize 40 = 960, strict on both.
    const Case cases[] = {{-190, false, false}, {-191, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        Holder h;
        // With the holder's usual limit of 400 the bar could not get past 600, far from the zone
        // at the far edge. A limit of 0 opens the way up to 1000.
        h.splitter->MinAfterArea(0);
        if (c.dx != 0)
            h.splitter->MoveSplitter(c.dx, 0);
        h.splitter->Event_MouseUp(1, 1);
        EXPECT_EQ(h.splitter->IsDocked(), c.docks) << c.dx;
    }
    Holder h;
    h.splitter->MinAfterArea(0);
    // Lands exactly on 960, which does not dock yet; one pixel more does, and the bar then jumps
    // to 1000 - 0 = 1000.
    h.splitter->MoveSplitter(960 - 230, 0);
    h.splitter->Event_MouseUp(1, 1);
    EXPECT_FALSE(h.splitter->IsDocked());
    h.splitter->MoveSplitter(1, 0);
    h.splitter->Event_MouseUp(1, 1);
    EXPECT_TRUE(h.splitter->IsDocked());
    EXPECT_EQ(h.splitter->IsDockedPosition(), imSplitter::DockedAfter);
    EXPECT_EQ(h.splitter->x(), 1000);

    h.events.clear();
    h.splitter->MoveSplitter(-10, 0);
    // The flag names the side being left: 0 for the after side, 1 for the before side.
    EXPECT_TRUE(h.events.contains("Undocked(0)")) << h.events.join('|').toStdString();
    EXPECT_EQ(h.splitter->IsDockedPosition(), imSplitter::NotDocked);
}

TEST(Splitter, ADragPastTheLimitKeepsThePointWhereTheBarWasGrabbed)
{
    Holder h;
    h.splitter->MoveSplitter(-195, 0); // Left 35
    h.press();
    h.events.clear();
    h.pointer(490, 300); // 10 left: 25 would pass MinBeforeArea
    h.splitter->Event_MouseDrag(-5, 5);
    EXPECT_EQ(h.splitter->x(), 35);
    EXPECT_EQ(h.events, QStringList{"MouseDrag"});
    // A refused move must leave the grab point at 500. Had it advanced to 490, the pointer at 497
    // would read as 7 to the right instead of 3 to the left.
    EXPECT_EQ(h.splitter->lastX, 500);
    h.pointer(497, 300); // now 3 left of the grab: 32
    h.splitter->Event_MouseDrag(2, 5);
    EXPECT_EQ(h.splitter->x(), 32);
    EXPECT_EQ(h.splitter->lastX, 497);
    // An unmoved pointer raises the drag and nothing else.
    h.events.clear();
    h.splitter->Event_MouseDrag(2, 5);
    EXPECT_EQ(h.events, QStringList{"MouseDrag"});
}

TEST(Splitter, DoubleClickDocksByItsActionOnlyWhenNotDocked)
{
    struct Case {
        int64_t action;
        int64_t left;
        bool docked;
    };
    // Action 1 docks before at 30 and action 2 docks after at 1000 - 400 = 600. The values 0 and 3
    // dock nowhere and only raise the event.
    const Case cases[] = {{0, 35, false}, {1, 30, true}, {2, 600, true}, {3, 35, false}};
    for (const Case& c : cases) {
        Holder h;
        h.splitter->MoveSplitter(-195, 0); // Left 35
        h.splitter->DoubleClickAction = c.action;
        h.events.clear();
        h.splitter->Event_DoubleClick(3, 3);
        EXPECT_EQ(h.splitter->x(), c.left) << c.action;
        EXPECT_EQ(h.splitter->IsDocked(), c.docked) << c.action;
        EXPECT_EQ(h.events.last(), "DoubleClick") << c.action;
        if (c.action == 1) {
            EXPECT_EQ(h.events, (QStringList{"SplitterMoved(30,0) before=5", "Docked(1)", "DoubleClick"}));
        }
        h.events.clear();
        if (c.docked) {
            h.splitter->Event_DoubleClick(3, 3);
            // On a docked bar the double-click is dropped entirely, with neither a move nor the
            // DoubleClick event.
            EXPECT_TRUE(h.events.isEmpty()) << c.action;
        }
    }
}

TEST(Splitter, ARefusedDockStillCountsAsDocked)
{
    Holder h;
    h.splitter->MinBeforeArea(700); // above 1000 - 400: no place is allowed
    h.splitter->Dock(true);
    // The docking target of 700 exceeds the upper limit of 600, so the move is refused. The docked
    // state and the Docked event follow regardless, without any SplitterMoved.
    EXPECT_EQ(h.splitter->x(), 230);
    EXPECT_TRUE(h.splitter->IsDocked());
    EXPECT_EQ(h.events, QStringList{"Docked(1)"});
}

TEST(Splitter, OrientationIsFixedWhenItOpens)
{
    struct Case {
        QSize size;
        bool horizontal;
        Qt::CursorShape cursor;
    };
    // Only a bar wider than it is high is horizontal; the 50 by 50 square counts as vertical.
    const Case cases[]
        = {{{10, 600}, false, Qt::SplitHCursor}, {{50, 50}, false, Qt::SplitHCursor}, {{600, 10}, true, Qt::SplitVCursor}};
    for (const Case& c : cases) {
        QWidget parent;
        parent.resize(1000, 1000);
        // Declared after its parent so that it is destroyed first and leaves the parent's child
        // list. In the other order the parent would try to delete an object on the stack.
        imSplitter splitter(&parent);
        splitter.resize(c.size);
        int opened = 0;
        splitter.Open = [&](imSplitter* s) {
            ++opened;
            EXPECT_EQ(s->IsHorizontalSplitter, c.horizontal);
            EXPECT_EQ(s->IsDockedPosition(), imSplitter::NotDocked);
        };
        EXPECT_EQ(splitter.IsDockedPosition(), 0);
        splitter.Event_Open();
        // A second opening must not run the handler again, hence the count of 1.
        splitter.Event_Open();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(splitter.IsHorizontalSplitter, c.horizontal);
        EXPECT_EQ(splitter.cursor().shape(), c.cursor);
        // Swapping width and height afterwards would give the other orientation if it were worked
        // out anew.
        splitter.resize(c.size.transposed());
        EXPECT_EQ(splitter.IsHorizontalSplitter, c.horizontal);
    }
}

TEST(Splitter, AHorizontalBarMovesTopsAndHeights)
{
    QWidget parent;
    parent.resize(800, 500);
    auto* above = new QWidget(&parent);
    above->setGeometry(0, 0, 800, 100);
    auto* below = new QWidget(&parent);
    below->setGeometry(0, 110, 800, 390);
    auto* riderAbove = new QWidget(&parent);
    riderAbove->setGeometry(10, 80, 20, 20);
    auto* riderBelow = new QWidget(&parent);
    riderBelow->setGeometry(10, 120, 20, 20);
    imSplitter splitter(&parent);
    splitter.setGeometry(0, 100, 800, 10);
    splitter.Event_Open();
    splitter.AddControl(above, true);
    splitter.AddControl(below, false);
    // Riders keep their size and are only shifted along with the bar.
    splitter.AddControlNoResize(riderAbove, true);
    splitter.AddControlNoResize(riderBelow, false);
    splitter.AddControlNoResize(riderBelow, false); // twice: moved twice
    splitter.MoveSplitter(0, 40);
    EXPECT_EQ(splitter.y(), 140);
    EXPECT_EQ(above->geometry(), QRect(0, 0, 800, 140));
    EXPECT_EQ(below->geometry(), QRect(0, 150, 800, 350));
    EXPECT_EQ(riderAbove->geometry(), QRect(10, 120, 20, 20));
    // Registered twice, it moves by 40 for each entry: 120 + 80 = 200. The list does not filter
    // out duplicates.
    EXPECT_EQ(riderBelow->geometry(), QRect(10, 200, 20, 20));
    // Moves along the other axis count for nothing.
    splitter.MoveSplitter(25, 0);
    EXPECT_EQ(splitter.geometry(), QRect(0, 140, 800, 10));
    delete riderBelow; // a registered control that goes is skipped
    // Also proves that a deleted entry does not stop the others: the control above still shrinks
    // from 140 to 130.
    splitter.MoveSplitter(0, -10);
    EXPECT_EQ(above->height(), 130);
}

TEST(Splitter, MouseEventsGiveTheGlobalPointerNotTheLocalOne)
{
    Holder h;
    h.parent.show();
    // The handler's false does not turn the press down: the event is accepted, and the direct call
    // below returns true as well.
    h.splitter->MouseDown = [](int64_t, int64_t) { return false; };
    const QPoint local(4, 7);
    const QPoint global = h.splitter->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.splitter, &press);
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(h.splitter->lastX, global.x());
    EXPECT_EQ(h.splitter->lastY, global.y());
    // The local 1, 1 must not become the grab point. The drag that follows still measures from the
    // global press and moves the bar by exactly 20.
    EXPECT_TRUE(h.splitter->Event_MouseDown(1, 1));
    QMouseEvent drag(QEvent::MouseMove, QPointF(local + QPoint(20, 0)), QPointF(global + QPoint(20, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.splitter, &drag);
    EXPECT_EQ(h.splitter->x(), 250);
    EXPECT_EQ(h.before->width(), 220);
}

TEST(Splitter, PaintFillsOnlyWithABackColourThenRaisesPaint)
{
    Holder h;
    int painted = 0;
    h.splitter->Paint = [&](FwGraphics&) { ++painted; };
    RecordingGraphics plain(10, 600);
    // Setting the colour alone does not switch the fill on; HasBackColor decides, as the empty
    // list of fills shows.
    h.splitter->BackColor(QColor(10, 20, 30));
    h.splitter->Event_Paint(plain);
    EXPECT_TRUE(plain.OpsNamed("FillRect").isEmpty());
    h.splitter->HasBackColor = true;
    RecordingGraphics filled(10, 600);
    h.splitter->Event_Paint(filled);
    const auto fills = filled.OpsNamed("FillRect");
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills[0].color, QColor(10, 20, 30));
    // The fill covers the bar's whole area, from its own corner at 0, 0 to 10 wide and 600 high.
    EXPECT_EQ(fills[0].args, (QList<double>{0, 0, 10, 600}));
    // Paint is raised on both passes, with and without a fill.
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(imSplitter(nullptr).BackColor(), QColor(192, 192, 192));
}
