#include "platform/desktop/WindowFrame.h"

#include "platform/desktop/DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// What the window system is told when the window is shown.
Qt::WindowModality shownModality(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const Qt::WindowModality modality = window.windowHandle()->modality();
    window.hide();
    return modality;
}

// A text with a tag in it is shown as it stands; a format the code asked for stays.
TEST(WindowFrame, LabelsShowTheirTextAsItStands)
{
    QLabel taken(QStringLiteral("Pick <b>one</b> & go"));
    QLabel rich(QStringLiteral("<b>bold</b>"));
    rich.setTextFormat(Qt::RichText);
    taken.ensurePolished();
    rich.ensurePolished();
    EXPECT_EQ(taken.textFormat(), Qt::PlainText);
    EXPECT_EQ(rich.textFormat(), Qt::RichText);
}

TEST(WindowFrame, AWindowModalToItsParentIsModalToTheWholeProgramWhenShownOverNone)
{
    struct Case {
        WindowFrame::Kind kind;
        WindowFrame::Within within;
        bool parent;
        Qt::WindowModality shown;
    };
    const Case cases[] = {
        {WindowFrame::Kind::Sheet, WindowFrame::Within::Program, true, Qt::WindowModal},
        {WindowFrame::Kind::Sheet, WindowFrame::Within::Program, false, Qt::ApplicationModal},
        {WindowFrame::Kind::MovableModal, WindowFrame::Within::Parent, true, Qt::WindowModal},
        {WindowFrame::Kind::MovableModal, WindowFrame::Within::Parent, false, Qt::ApplicationModal},
        {WindowFrame::Kind::MovableModal, WindowFrame::Within::Program, true, Qt::ApplicationModal},
        {WindowFrame::Kind::Document, WindowFrame::Within::Program, false, Qt::NonModal},
        {WindowFrame::Kind::Floating, WindowFrame::Within::Program, true, Qt::NonModal},
    };
    for (const Case& c : cases) {
        QWidget owner;
        owner.resize(200, 200);
        owner.show();
        QDialog dialog(c.parent ? &owner : nullptr);
        WindowFrame::Apply(&dialog, c.kind, WindowFrame::CloseBox, c.within);
        EXPECT_EQ(shownModality(dialog), c.shown) << "kind " << int(c.kind) << ", parent " << c.parent;
    }
}

TEST(WindowFrame, CodeThatMakesTheWindowModelessOrProgramModalKeepsItSo)
{
    QDialog sheet;
    WindowFrame::Apply(&sheet, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    sheet.setWindowModality(Qt::NonModal);
    EXPECT_EQ(shownModality(sheet), Qt::NonModal);

    QWidget owner;
    QDialog dialog(&owner);
    WindowFrame::Apply(&dialog, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    dialog.setWindowModality(Qt::ApplicationModal);
    EXPECT_EQ(shownModality(dialog), Qt::ApplicationModal);
}

TEST(WindowFrame, TheTitleBarHasOnlyTheBoxesNamed)
{
    QDialog dialog;
    WindowFrame::Apply(&dialog, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    WindowFrame::Apply(&dialog, WindowFrame::Kind::PlainBox, WindowFrame::NoBoxes);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(WindowFrame, AWindowWithoutATitleBearsTheProgramsName)
{
    ASSERT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Orvane"));
    QDialog untitled;
    WindowFrame::Apply(&untitled, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    EXPECT_EQ(untitled.windowTitle(), QStringLiteral("Orvane"));

    QDialog titledFirst;
    titledFirst.setWindowTitle(QStringLiteral("Vx76"));
    WindowFrame::Apply(&titledFirst, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    EXPECT_EQ(titledFirst.windowTitle(), QStringLiteral("Vx76"));

    QDialog titledAfter;
    WindowFrame::Apply(&titledAfter, WindowFrame::Kind::Document, WindowFrame::CloseBox);
    titledAfter.setWindowTitle(QStringLiteral("Untitled"));
    EXPECT_EQ(titledAfter.windowTitle(), QStringLiteral("Untitled"));
}

// A document window that opens where the platform chooses: a step from the window the user
// works in, a step further while one of its kind stands there, and inside the screen.
TEST(WindowFrame, AStaggeredWindowOpensAStepFromTheActiveOneAndFromItsKind)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // As the program does at start-up, so that the window worked in is followed.
    DialogOwner::Install();
    struct Case {
        const char* what;
        QPoint opener; // none: no window is shown
        bool active;   // the opener is still active (else it was worked in, as under a dialog just closed)
        int alreadyOpen;
        QPoint expected;
    };
    const QPoint corner = screen.topLeft();
    const Case cases[] = {
        {"over the active window", {100, 80}, true, 0, {124, 104}},
        {"past two of its kind", {100, 80}, true, 2, {172, 152}},
        {"over the window worked in with none active", {100, 80}, false, 0, {124, 104}},
        {"with no window", {-1, -1}, false, 0, corner + QPoint(24, 24)},
        {"near the screen's edge", screen.bottomRight() - QPoint(50, 50), true, 0,
         screen.bottomRight() + QPoint(1, 1) - QPoint(200, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget opener;
        opener.resize(300, 200);
        if (c.opener != QPoint(-1, -1)) {
            opener.move(c.opener);
            opener.show();
            QApplication::setActiveWindow(&opener);
        }
        if (!c.active)
            QApplication::setActiveWindow(nullptr);
        std::vector<std::unique_ptr<QDialog>> open;
        for (int i = 0; i < c.alreadyOpen; ++i) {
            open.push_back(std::make_unique<QDialog>());
            open.back()->resize(200, 150);
            WindowFrame::PlaceStaggered(open.back().get());
            open.back()->show();
            QApplication::setActiveWindow(&opener);
        }
        QDialog window;
        window.resize(200, 150);
        WindowFrame::PlaceStaggered(&window);
        EXPECT_EQ(window.pos(), c.expected);
    }
}

// With a window manager the step from the opener's corner would put the new
// window's title bar on the opener's menu bar, and the next menu click would
// hit it: the window starts below the menu bar.
TEST(WindowFrame, AStaggeredWindowStartsBelowTheMenuBarOfTheWindowWorkedIn)
{
    DialogOwner::Install();
    QMainWindow opener;
    opener.menuBar()->addMenu(QStringLiteral("File"));
    opener.menuBar()->setFixedHeight(60);
    opener.resize(400, 300);
    opener.move(100, 80);
    opener.show();
    QApplication::setActiveWindow(&opener);
    QDialog window;
    window.resize(200, 150);
    WindowFrame::PlaceStaggered(&window);
    const int menuBottom = opener.menuBar()->mapToGlobal(QPoint(0, opener.menuBar()->height())).y();
    EXPECT_EQ(window.pos(), QPoint(opener.frameGeometry().left() + 24, menuBottom));
}

} // namespace
