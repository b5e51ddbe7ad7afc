#include "platform/widgets/WindowSplitter.h"

#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace
