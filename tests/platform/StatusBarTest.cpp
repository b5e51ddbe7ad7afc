/*
 * Checks the layout of a status bar split into parts by percentage, and its texts, icons and
 * signals. addMainWindowParts gives the bars their five parts; the tests then resize the bar and
 * compare PartRect with the same integer arithmetic. Out-of-range indexes must throw, clicks must
 * report the part under the pointer, and Open must be raised only once.
 */
#include "platform/runtime/OrvException.h"
#include "platform/widgets/StatusBar.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The shares add up to 100, so parts 0 to 4 fill the bar apart from the pixels lost in rounding.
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
        // Integer division drops the fraction: 801 pixels give 280 and 333 give 116. The last part
        // takes what is left over, so its right edge is the last pixel, width - 1.
        EXPECT_EQ(bar.PartRect(0).width(), width * 35 / 100);
        EXPECT_EQ(bar.PartRect(4).right(), width - 1) << width;
        EXPECT_EQ(bar.PartRect(1).left(), bar.PartRect(0).right() + 1);
    }
}

// The main window's texts and icons at its default width: "Console" with its
// icon needs more than 5 per cent of 992 pixels and is cut, and no part takes
// room from another, also after the bar is widened or narrowed.
TEST(StatusBarTest, ThePartsKeepTheirPercentagesWhateverTheirTexts)
{
    StatusBar bar;
    addMainWindowParts(bar);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    bar.resize(992, 24);
    bar.SetText("Camera Status : Disconnected", 2, 0);
    bar.SetIcon(icon, 2);
    bar.SetText("Console", 3, 0);
    bar.SetIcon(icon, 3);
    bar.SetText("1 Scripts running...", 4, 0);
    // 992 comes twice to show that widening leaves nothing behind in the layout.
    for (int width : {992, 1400, 992, 300}) {
        bar.resize(width, 24);
        const int widths[] = {width * 35 / 100, width * 25 / 100, width * 20 / 100, width * 5 / 100};
        int left = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bar.PartRect(i), QRect(left, 0, widths[i], 24)) << width << " part " << i;
            left += widths[i];
        }
        EXPECT_EQ(bar.PartRect(4), QRect(left, 0, width - left, 24)) << width;
    }
    bar.resize(992, 24);
    EXPECT_EQ(bar.PartRect(3).width(), 49);
    // The first four parts take 347, 248, 198 and 49, together 842. The last gets the other 150,
    // two more than its own 15 per cent.
    EXPECT_EQ(bar.PartRect(4).width(), 150);
    // Proves that the text really is too wide here; otherwise the width check above would show
    // nothing.
    EXPECT_GT(QFontMetrics(bar.font()).horizontalAdvance("Console") + icon.width(), bar.PartRect(3).width());
    EXPECT_EQ(bar.PartText(3), "Console") << "a cut text is still the part's text";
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
    // Parts 0 and 1 cover pixels 0 to 599, so 600 is the first pixel of part 2.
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
