#include "platform/desktop/ScreenTools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window is on the main screen when its frame's top-left corner is; a point on no
// screen belongs to none.
TEST(ScreenTools, AWindowIsOnTheMainScreenByItsTopLeftCorner)
{
    const QRect main = QGuiApplication::primaryScreen()->geometry();
    QWidget window;
    window.setGeometry(main.left() + 40, main.top() + 30, 200, 100);
    EXPECT_TRUE(ScreenTools::IsWindowOnMainScreen(&window));
    EXPECT_EQ(ScreenTools::GetScreenIndexAtPoint(main.left() + 1, main.top() + 1), 0);
    window.move(main.right() + 5000, main.bottom() + 5000);
    EXPECT_FALSE(ScreenTools::IsWindowOnMainScreen(&window));
    EXPECT_EQ(ScreenTools::GetScreenIndexAtPoint(main.right() + 5000, main.bottom() + 5000), -1);
}

} // namespace
