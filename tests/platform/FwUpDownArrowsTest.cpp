/*
 * Checks that a click on either arrow raises only that arrow's signal on the owning widget, and
 * that the widget and its upper button refuse keyboard focus.
 */
#include "platform/widgets/FwUpDownArrows.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(FwUpDownArrows, EachArrowRaisesItsOwnStepAndTakesNoFocus)
{
    FwUpDownArrows arrows;
    arrows.setGeometry(0, 0, 13, 23);
    arrows.show();
    QSignalSpy up(&arrows, &FwUpDownArrows::Up);
    QSignalSpy down(&arrows, &FwUpDownArrows::Down);
    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.downButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(down.count(), 1);
    // The pair shares the control's rectangle, one arrow above the other.
    EXPECT_EQ(arrows.upButton()->geometry(), QRect(0, 0, 13, 11));
    // The odd height of 23 splits into 11 and 12; the lower arrow takes the spare pixel, leaving
    // no gap.
    EXPECT_EQ(arrows.downButton()->geometry(), QRect(0, 11, 13, 12));
    EXPECT_EQ(arrows.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(arrows.upButton()->focusPolicy(), Qt::NoFocus);
}
