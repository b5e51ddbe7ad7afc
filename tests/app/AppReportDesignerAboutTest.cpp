#include "AppTestFixture.h"

#include "reports/UserSteps.h"
#include "reports/kit/designer/winReportDesigner.h"

#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using AppReportDesignerAboutTest = AppTestFixture;

// The kit's own designer window, as File > New Window opens it from the
// program's designer: Help > About there shows the program's about box,
// whose entry start-up installs.
TEST_F(AppReportDesignerAboutTest, HelpAboutInTheKitDesignerShowsTheProgramsAboutBox)
{
    start();
    QPointer<winReportDesigner> designer = new winReportDesigner();
    designer->setAttribute(Qt::WA_DeleteOnClose);
    designer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.data()));
    QString shown;
    usersteps::WhenModal about([&](QWidget* window) {
        shown = window->objectName();
        // Escape leaves the box open (it has no cancel button); OK closes it.
        if (auto* ok = window->findChild<QPushButton*>("pushOK"))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    usersteps::ChooseFromMenuBar(designer.data(), *designer->Menus(), "HelpMenu", "HelpAbout");
    ASSERT_TRUE(about.done());
    EXPECT_EQ(shown, "dlogAbout");
    EXPECT_FALSE(about.leftOpen());
    delete designer.data();
}

} // namespace
