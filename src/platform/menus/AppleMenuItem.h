#pragma once

#include "platform/menus/MenuItem.h"

// The About item of the application menu.
class AppleMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};
