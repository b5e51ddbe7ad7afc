/*
 * Checks a progress dialog that its opener shows, feeds and closes. ShowDialog sets the title,
 * waits and returns with the window still open, after which the caller drives the bar directly.
 */
#include "common/progress/dlogGenericProgress.h"
#include "platform/widgets/FwProgressBar.h"
#include "support/CaptionFit.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(dlogGenericProgressTest, ShowDialogTitlesWaitsAndStaysOpen)
{
    dlogGenericProgress keep;
    keep.ShowDialog("");
    EXPECT_EQ(keep.windowTitle(), "Progress");

    dlogGenericProgress d;
    QElapsedTimer t;
    t.start();
    d.ShowDialog("Exporting Cue Photos");
    // The wait happens inside ShowDialog, so a caller is held for at least half a second.
    EXPECT_GE(t.elapsed(), 500);
    EXPECT_EQ(d.windowTitle(), "Exporting Cue Photos");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.size(), QSize(317, 64));
    EXPECT_TRUE(CaptionsFit(&d));
    EXPECT_EQ(d.timrRefresh()->interval(), 500);
    EXPECT_TRUE(d.timrRefresh()->isActive());
}

TEST(dlogGenericProgressTest, BarAcceptsValuesAboveItsMaximum)
{
    dlogGenericProgress d;
    FwProgressBar* bar = d.progProgressBar();
    EXPECT_EQ(bar->Maximum(), 0);
    bar->SetValue(1234);
    bar->Refresh();
    EXPECT_EQ(bar->Value(), 1234);
    // The maximum is the last row index, not the row count: ten rows numbered 0 to 9 end on a full
    // bar.
    bar->SetMaximum(9);
    for (int row = 0; row <= 9; ++row)
        bar->SetValue(row);
    EXPECT_EQ(bar->value(), bar->maximum()) << "full at the last row";
}

TEST(dlogGenericProgressTest, OnlyTheOpenerClosesIt)
{
    dlogGenericProgress d;
    d.ShowDialog("Updating Show Document");
    // Escape normally rejects a QDialog and hides it; here only close() may do that.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible()) << "Escape leaves it standing";
    EXPECT_TRUE(d.close());
    EXPECT_FALSE(d.isVisible());
}

} // namespace
