/*
 * Checks that quitting asks a report designer with changes first: Cancel keeps it open and stops
 * the quit, Don't Save closes it and lets the quit go on.
 */
#include "AppTestFixture.h"

#include "app/App.h"
#include "reports/kit/designer/winReportDesigner.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

using AppDesignerQuitTest = AppTestFixture;

TEST_F(AppDesignerQuitTest, QuittingAsksEachReportDesignerAndOneKeptOpenStopsTheQuit)
{
    start();
    QPointer<winReportDesigner> designer = new winReportDesigner();
    designer->setAttribute(Qt::WA_DeleteOnClose);
    designer->show();
    designer->ContentsChanged(true);

    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_FALSE(app.Quit());
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(designer);
    EXPECT_TRUE(designer->isVisible());
    EXPECT_EQ(prompts.lastDialog().alternateCaption, "Don't Save");

    prompts.answerDialog(Prompts::Button::Alternate);
    EXPECT_TRUE(app.Quit());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(designer && designer->isVisible());
    // The designer may have deleted itself on closing; the QPointer is then null, and deleting
    // null does nothing.
    delete designer.data();
}

} // namespace
