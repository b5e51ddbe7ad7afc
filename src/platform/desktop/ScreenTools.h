#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

class QWidget;

// Which screen a point lies on, by the screens' geometry in the order the
// system lists them (index 0 is the primary screen). Both edges of a screen
// count, so a point on the border of two screens belongs to the lower index.
// Main thread only.
namespace ScreenTools {

// -1 when no screen holds the point.
int64_t GetScreenIndexAtPoint(const std::vector<QRect>& screens, int64_t x, int64_t y);
int64_t GetScreenIndexAtPoint(int64_t x, int64_t y);
// Whether the window's top-left corner lies on the primary screen.
bool IsWindowOnMainScreen(const QWidget* window);

} // namespace ScreenTools
