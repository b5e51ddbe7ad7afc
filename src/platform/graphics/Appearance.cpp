/*
 * Answers whether the desktop looks dark, from a process-wide atomic override when one is set and
 * otherwise from the application palette, read anew on each call.
 */
#include "platform/graphics/Appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <atomic>

namespace {
// -1 no override, 0 light, 1 dark
std::atomic<int> gOverride{-1};
} // namespace

bool Appearance::IsDarkMode()
{
    const int o = gOverride.load(std::memory_order_relaxed);
    if (o >= 0)
        return o == 1;
    // Without an application object there is no palette to judge, so the answer is light.
    if (!qApp)
        return false;
    const QPalette pal = QGuiApplication::palette();
    return pal.color(QPalette::Window).lightness() < pal.color(QPalette::WindowText).lightness();
}

void Appearance::SetDarkModeOverride(std::optional<bool> dark)
{
    gOverride.store(dark ? (*dark ? 1 : 0) : -1, std::memory_order_relaxed);
}
