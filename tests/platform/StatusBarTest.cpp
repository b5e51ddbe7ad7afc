#include "platform/runtime/OrvException.h"
#include "platform/widgets/StatusBar.h"
#include "support/CaptionFit.h"

#include <QFontMetrics>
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

// The main window's first texts at its default width: "Console" with its icon
// needs more than 5 per cent of 992 pixels.
TEST(StatusBarTest, APartKeepsRoomForItsFirstTextTakenFromThePartsWithRoomToSpare)
{
    StatusBar bar;
    addMainWindowParts(bar);
    bar.resize(992, 24);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    bar.SetText("Camera Status : Disconnected", 2, 0);
    bar.SetIcon(icon, 2);
    bar.SetText("Console", 3, 0);
    bar.SetIcon(icon, 3);
    EXPECT_TRUE(CaptionsFit(&bar));
    EXPECT_GT(bar.PartRect(3).width(), 992 * 5 / 100);
    EXPECT_LT(bar.PartRect(0).width(), 992 * 35 / 100);
    EXPECT_EQ(bar.PartRect(4).right(), 991);
    for (int i = 1; i < bar.PartCount(); ++i)
        EXPECT_EQ(bar.PartRect(i).left(), bar.PartRect(i - 1).right() + 1) << i;

    // A later, longer text is drawn in the room kept for the first one.
    const QRect kept = bar.PartRect(3);
    bar.SetText("Console link lost, reconnecting", 3, 0);
    EXPECT_EQ(bar.PartRect(3), kept);
    EXPECT_FALSE(CaptionsFit(&bar));

    // Too narrow for every first text: the parts still tile the bar.
    bar.resize(120, 24);
    int total = 0;
    for (int i = 0; i < bar.PartCount(); ++i) {
        EXPECT_GE(bar.PartRect(i).width(), 0) << i;
        total += bar.PartRect(i).width();
    }
    EXPECT_EQ(total, 120);
    EXPECT_EQ(bar.PartRect(4).right(), 119);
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
