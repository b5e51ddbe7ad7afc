#include "platform/widgets/WindowSplitter.h"

#include <QRubberBand>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A 400 by 300 area with a lying bar at y 100 and one control of each kind.
struct LyingBar : ::testing::Test {
    LyingBar()
    {
        area.resize(400, 300);
        above.setGeometry(10, 10, 100, 90);
        below.setGeometry(10, 114, 100, 150);
        moved.setGeometry(200, 120, 50, 20);
        bar.setGeometry(0, 100, 400, 14);
        bar.MinBeforeArea(60);
        bar.MinAfterArea(100);
        bar.AddControl(&above, true);
        bar.AddControl(&below, false);
        bar.AddControlNoResize(&moved, false);
        bar.SplitterMoved = [this](WindowSplitter*, int position, int travel) { events.push_back({position, travel}); };
    }
    QWidget area;
    QWidget above{&area}, below{&area}, moved{&area};
    WindowSplitter bar{WindowSplitter::Bar::Lying, &area};
    std::vector<std::pair<int, int>> events;
};

TEST_F(LyingBar, ControlsFollowTheBarByTheirKind)
{
    EXPECT_EQ(bar.MoveBy(30), 30);
    EXPECT_EQ(above.geometry(), QRect(10, 10, 100, 120));
    EXPECT_EQ(below.geometry(), QRect(10, 144, 100, 120));
    EXPECT_EQ(moved.geometry(), QRect(200, 150, 50, 20));
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{130, 30}}));
}

TEST_F(LyingBar, TheMinimumRoomsStopTheBarAndAStoppedBarReportsNoMove)
{
    EXPECT_EQ(bar.MoveBy(-100), -40); // 60 above it at least
    EXPECT_EQ(bar.MoveBy(1000), 126); // 100 below its far edge at least
    EXPECT_EQ(bar.y(), 186);
    EXPECT_EQ(bar.MoveBy(5), 0);
    EXPECT_EQ(events.size(), 2u);
}

// A user's drag on the bar: press at its middle, moves by each step along the bar's
// axis, release at the last; `during` runs before the release. The steps are counted from
// where the press was on the screen, also while a live bar moves under the pointer.
void dragBar(WindowSplitter& bar, const std::vector<int>& steps, const std::function<void()>& during = {})
{
    const QPoint start = bar.rect().center();
    const QPoint pressed = bar.mapToGlobal(start);
    const bool upright = bar.height() > bar.width();
    auto at = [&](int along) { return bar.mapFromGlobal(pressed + (upright ? QPoint(along, 0) : QPoint(0, along))); };
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    for (int step : steps)
        QTest::mouseMove(&bar, at(step));
    if (during)
        during();
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, at(steps.empty() ? 0 : steps.back()));
}

TEST_F(LyingBar, ADragMovesAnOutlineAndTheControlsOnceOnReleaseUnlessLive)
{
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const QRect aboveAt = above.geometry(), belowAt = below.geometry(), movedAt = moved.geometry();
    const struct {
        bool live;
        std::vector<int> steps;
        int travel; // of the bar, as the rooms allow
        size_t eventsDuring;
    } cases[] = {
        {false, {10, 20, 30}, 30, 0}, {false, {-20, -200}, -40, 0}, // stopped by the room above
        {false, {100, 400}, 86, 0},                                 // and by the room below
        {false, {40, -5, 0}, 0, 0},                                 // back where it started: no move at all
        {true, {10, 20, 30}, 30, 3},  {true, {10, -200}, -40, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.live ? "live " : "outline ") << c.steps.size() << " steps to " << c.travel);
        bar.WinLiveMove(c.live);
        bar.setGeometry(0, 100, 400, 14);
        above.setGeometry(aboveAt);
        below.setGeometry(belowAt);
        moved.setGeometry(movedAt);
        events.clear();
        dragBar(bar, c.steps, [&] {
            EXPECT_EQ(events.size(), c.eventsDuring);
            auto* outline = area.findChild<QRubberBand*>();
            if (c.live) {
                EXPECT_EQ(bar.y(), 100 + c.travel);
                EXPECT_TRUE(!outline || !outline->isVisible());
            } else {
                EXPECT_EQ(bar.y(), 100);
                EXPECT_EQ(above.geometry(), aboveAt);
                EXPECT_EQ(below.geometry(), belowAt);
                ASSERT_TRUE(outline);
                EXPECT_TRUE(outline->isVisible());
                EXPECT_EQ(outline->geometry(), QRect(0, 100 + c.travel, 400, 14));
            }
        });
        EXPECT_EQ(bar.y(), 100 + c.travel);
        EXPECT_EQ(above.geometry(), aboveAt.adjusted(0, 0, 0, c.travel));
        EXPECT_EQ(below.geometry(), belowAt.adjusted(0, c.travel, 0, 0));
        EXPECT_EQ(moved.geometry(), movedAt.translated(0, c.travel));
        if (!c.live) {
            EXPECT_EQ(events, (c.travel ? std::vector<std::pair<int, int>>{{100 + c.travel, c.travel}}
                                        : std::vector<std::pair<int, int>>{}));
        }
        if (auto* outline = area.findChild<QRubberBand*>()) {
            EXPECT_FALSE(outline->isVisible());
        }
    }
}

// Two upright bars in a 1000 pixel area: the room between them belongs to both.
TEST(NeighbouringBars, KeepTheRoomBetweenThemWhicheverIsDragged)
{
    QWidget area;
    area.resize(1000, 300);
    WindowSplitter first(WindowSplitter::Bar::Upright, &area), second(WindowSplitter::Bar::Upright, &area);
    first.MinBeforeArea(300);
    first.MinAfterArea(400);
    first.NeighbourAfter(&second);
    second.MinBeforeArea(400);
    second.MinAfterArea(100);
    second.NeighbourBefore(&first);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const struct {
        const char* bar;
        int from1, from2, drag;
        int at1, at2;
    } cases[] = {
        {"first", 350, 800, 1000, 386, 800},   // stops 400 before the second
        {"first", 350, 800, -1000, 300, 800},  // and 300 after the area's edge
        {"second", 350, 800, -1000, 350, 764}, // stops 400 after the first
        {"second", 350, 800, 1000, 350, 886},  // the area's edge still counts on its far side
        {"first", 300, 700, -20, 300, 700},    // squeezed already: neither goes further in
        {"second", 300, 700, -20, 300, 700},   // (the same squeeze from the other bar)
        {"second", 300, 700, 30, 300, 730},    // but it may move out of it
        {"second", 300, 700, 0, 300, 700},     // a click is no drag out of the squeeze
        {"second", 300, 700, 5, 300, 705},     // nor goes further than the pointer went
        {"second", 350, 890, -30, 350, 860},   // too near the area's edge: it may leave it
        {"second", 350, 890, 30, 350, 890},    // but not go nearer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bar << " from " << c.from1 << "/" << c.from2 << " by " << c.drag);
        first.setGeometry(c.from1, 0, 14, 300);
        second.setGeometry(c.from2, 0, 14, 300);
        dragBar(QLatin1String(c.bar) == QLatin1String("first") ? first : second, {c.drag / 2, c.drag});
        EXPECT_EQ(first.x(), c.at1);
        EXPECT_EQ(second.x(), c.at2);
    }
}

} // namespace
