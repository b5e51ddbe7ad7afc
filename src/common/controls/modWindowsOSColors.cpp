/*
 * Holds the colour set in a function-local shared pointer. Replacing it drops this hold, so a
 * reference taken earlier lasts only while someone else keeps the old set.
 */
#include "common/controls/modWindowsOSColors.h"

#include "common/controls/CWindowsColors.h"

namespace {
std::shared_ptr<const CWindowsColors>& instance()
{
    static std::shared_ptr<const CWindowsColors> colors;
    return colors;
}
} // namespace

const CWindowsColors& modWindowsOSColors::WindowsOSColors()
{
    auto& colors = instance();
    if (!colors)
        colors = std::make_shared<CWindowsColors>();
    return *colors;
}

void modWindowsOSColors::SetWindowsOSColors(std::shared_ptr<const CWindowsColors> colors) { instance() = std::move(colors); }
