/*
 * Recomputes the Enabled flags of a menu tree: every item first goes back to its AutoEnable value,
 * then the window's step and the application's step adjust that, so the application's step has the
 * last word.
 */
#include "platform/menus/MenuEnabling.h"

#include "platform/runtime/EventGuard.h"

namespace MenuEnabling {
namespace {
std::function<void()>& applicationStep()
{
    static std::function<void()> step;
    return step;
}
} // namespace

void ForEachItem(const MenuItem::Ptr& root, const std::function<void(const MenuItem::Ptr&)>& f)
{
    if (!root)
        return;
    for (const MenuItem::Ptr& c : root->Children()) {
        f(c);
        // Runs after f, so children that f gives the item are visited too.
        ForEachItem(c, f);
    }
}

void SetApplicationStep(std::function<void()> step) { applicationStep() = std::move(step); }

void Refresh(const MenuItem::Ptr& bar, const QString& windowStepName, const std::function<void()>& windowStep)
{
    if (!bar)
        return;
    ForEachItem(bar, [](const MenuItem::Ptr& item) { item->Enabled = item->AutoEnable; });
    if (windowStep)
        EventGuard::Run(windowStepName, windowStep);
    if (const std::function<void()>& step = applicationStep())
        EventGuard::Run(QStringLiteral("App.Event_EnableMenuItems"), step);
}

} // namespace MenuEnabling
