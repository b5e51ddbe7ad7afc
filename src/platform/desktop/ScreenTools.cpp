/*
 * Searches a list of rectangles for the first that holds a point; the window check and the
 * overload without a list both end in that search.
 */
#include "platform/desktop/ScreenTools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenTools {

int64_t GetScreenIndexAtPoint(const std::vector<QRect>& screens, int64_t x, int64_t y)
{
    // The first match wins: with screens 1920 wide at x = 0 and x = 1920, x = 1920 fits both and
    // gives index 0.
    for (size_t i = 0; i < screens.size(); ++i) {
        const QRect& s = screens[i];
        // QRect's right() is one short of left + width; the border itself counts here.
        if (x >= s.left() && x <= int64_t(s.left()) + s.width() && y >= s.top() && y <= int64_t(s.top()) + s.height())
            return int64_t(i);
    }
    return -1;
}

int64_t GetScreenIndexAtPoint(int64_t x, int64_t y)
{
    std::vector<QRect> screens;
    // The primary screen goes in first because IsWindowOnMainScreen relies on index 0 meaning it.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->geometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(screen->geometry());
    return GetScreenIndexAtPoint(screens, x, y);
}

bool IsWindowOnMainScreen(const QWidget* window)
{
    if (!window)
        return false;
    const QPoint corner = window->frameGeometry().topLeft();
    return GetScreenIndexAtPoint(corner.x(), corner.y()) == 0;
}

} // namespace ScreenTools
