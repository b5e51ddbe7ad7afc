#pragma once

#include "platform/menus/MenuItem.h"

// The preferences item of the application menu.
class PrefsMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};
