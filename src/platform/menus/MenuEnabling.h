#pragma once

#include "platform/menus/MenuItem.h"

#include <QString>
#include <functional>

// The enabling of the shared menu bar for whichever window is in front. Every
// window that shows the bar enables it the same way: each item as its
// definition has it, then the window's own step, then the application's step,
// which start-up registers (the application layer is above every window).
// Main thread only.
namespace MenuEnabling {

// Walks every item below the root, depth first.
void ForEachItem(const MenuItem::Ptr& root, const std::function<void(const MenuItem::Ptr&)>& f);

// The application's step; none until start-up registers it.
void SetApplicationStep(std::function<void()> step);

// Enables the bar for the window in front. Each step runs guarded under its
// own name, so a failing step reaches the unhandled-failure handling and the
// next step still runs.
void Refresh(const MenuItem::Ptr& bar, const QString& windowStepName, const std::function<void()>& windowStep);

} // namespace MenuEnabling
