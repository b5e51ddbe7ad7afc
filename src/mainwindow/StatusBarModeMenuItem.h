#pragma once

#include "platform/menus/MenuItem.h"

// An entry of the status bar's script actions popup; recognised by its tag.
class StatusBarModeMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};
