#include "platform/desktop/DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// With no window manager nothing gives the keyboard back once a modal window
// has closed: the program does, to the window the user worked in before.
class KeyboardAfterModal : public ::testing::Test {
protected:
    QWidget main;

    void SetUp() override
    {
        DialogOwner::Install();
        main.setWindowTitle(QStringLiteral("Main"));
        main.resize(300, 200);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    // Runs a modal dialog over the main window until `whileOpen` closes it.
    void runDialog(const std::function<void(QDialog&)>& whileOpen)
    {
        QDialog dialog(&main);
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            whileOpen(dialog);
        });
        dialog.exec();
    }
};

TEST_F(KeyboardAfterModal, TheWindowUnderTheClosedDialogIsActiveAgain)
{
    for (const char* road : {"Escape", "accept"}) {
        SCOPED_TRACE(road);
        runDialog([road](QDialog& d) {
            if (QLatin1String(road) == QLatin1String("Escape"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.accept();
        });
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        EXPECT_EQ(QApplication::activeWindow(), &main);
    }
}

TEST_F(KeyboardAfterModal, AWindowShownAsTheDialogClosesKeepsTheKeyboard)
{
    QWidget next;
    next.resize(200, 100);
    runDialog([&next](QDialog& d) {
        d.reject();
        next.show();
        next.activateWindow();
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&next));
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &next);
}

TEST_F(KeyboardAfterModal, ANewWindowToWorkInIsMadeActiveWhenNoneIs)
{
    main.hide();
    QTest::qWait(20);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget show;
    show.resize(200, 100);
    show.show();
    DialogOwner::WorkIn(&show);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&show));
    // The window worked in last is the one dialogs stand over.
    EXPECT_EQ(DialogOwner::Current(), &show);
}

} // namespace
