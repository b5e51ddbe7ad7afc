#pragma once

#include "platform/menus/MenuItem.h"

// The quit item: its own action quits the application; no menu handler takes it.
class QuitMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};
