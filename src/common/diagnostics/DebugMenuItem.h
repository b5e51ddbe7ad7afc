#pragma once

#include "platform/menus/MenuItem.h"

#include <functional>

// An entry of the Debug menu: its tag names the diagnostic action it runs.
// The windows behind the actions register them when they land; a tag without
// an action does nothing.
class DebugMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;

    // Enables the entry.
    void Event_EnableMenu() { Enabled = true; }
    // Runs the tag's action; the choice is not reported as handled.
    bool Event_Action();

    // The twelve tags of the Debug menu, in menu order.
    static const QStringList& Tags();
    static void SetAction(const QString& tag, std::function<void()> action);
};
