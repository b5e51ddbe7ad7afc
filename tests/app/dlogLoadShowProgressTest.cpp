/*
 * Checks that the load dialog shows a step text at once, writes it again on a timer tick, and
 * keeps its window caption apart from the title line.
 */
#include "app/dlogLoadShowProgress.h"
#include "platform/widgets/FwProgressBar.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(dlogLoadShowProgressTest, StepTextIsSetAtOnceAndRewrittenByTicks)
{
    dlogLoadShowProgress d;
    EXPECT_EQ(d.windowTitle(), "Load Show");
    EXPECT_EQ(d.textAction()->text(), "action 1");
    d.SetShowName("Hamlet.orv");
    d.SetAction("Opening Show Document.");
    EXPECT_EQ(d.textAction()->text(), "Opening Show Document.");
    EXPECT_TRUE(CaptionsFit(&d));
    // This bypasses SetAction, so the step text can only come back if a tick writes the stored
    // step again.
    d.textAction()->setText("stale");
    QTest::qWait(600);
    EXPECT_EQ(d.textAction()->text(), "Opening Show Document.");
    d.SetTitle("Busy");
    EXPECT_EQ(d.textTitle()->text(), "Busy");
    EXPECT_EQ(d.windowTitle(), "Load Show");
    EXPECT_EQ(d.progLoadProgress()->Maximum(), 0);
}

TEST(dlogLoadShowProgressTest, FirstTickBeforeAnyStepEmptiesTheStepLine)
{
    dlogLoadShowProgress d;
    // No step was set, so the tick must clear the initial "action 1".
    QTest::qWait(600);
    EXPECT_EQ(d.textAction()->text(), "");
}

} // namespace
