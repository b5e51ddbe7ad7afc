#include "platform/OrvException.h"
#include "platform/StatusBar.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void addMainWindowParts(StatusBar& bar)
{
    for (int w : {35, 25, 20, 5, 15})
        bar.AppendPart(w, true);
}

TEST(StatusBarTest, PartsKeepTheirPercentagesAndTheLastReachesTheEdge)
{
    StatusBar bar;
    addMainWindowParts(bar);
    for (int width : {1000, 801, 333}) {
        bar.resize(width, 22);
        EXPECT_EQ(bar.PartRect(0).width(), width * 35 / 100);
        EXPECT_EQ(bar.PartRect(4).right(), width - 1) << width;
        EXPECT_EQ(bar.PartRect(1).left(), bar.PartRect(0).right() + 1);
    }
}

TEST(StatusBarTest, TextAndIconBeyondTheLastPartThrow)
{
    StatusBar bar;
    addMainWindowParts(bar);
    bar.SetText("Console", 3, 0);
    EXPECT_EQ(bar.PartText(3), "Console");
    EXPECT_THROW(bar.SetText("x", 5, 0), OutOfBoundsException);
    EXPECT_THROW(bar.SetIcon(QImage(), 5), OutOfBoundsException);
    EXPECT_THROW(bar.SetText("x", -1, 0), OutOfBoundsException);
}

TEST(StatusBarTest, PressRaisesClickedPartWithTheIndexUnderThePointer)
{
    StatusBar bar;
    addMainWindowParts(bar);
    bar.resize(1000, 22);
    QSignalSpy spy(&bar, &StatusBar::ClickedPart);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(999, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(600, 10));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][0].toInt(), 0);
    EXPECT_EQ(spy[1][0].toInt(), 4);
    EXPECT_EQ(spy[2][0].toInt(), 2);
}

TEST(StatusBarTest, OpenIsRaisedOnce)
{
    StatusBar bar;
    QSignalSpy spy(&bar, &StatusBar::Open);
    bar.RaiseOpen();
    bar.show();
    bar.RaiseOpen();
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
