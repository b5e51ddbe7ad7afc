#pragma once

#include "platform/menus/MenuItem.h"

// The entry of the status bar's camera actions popup; recognised by its tag.
class StatusBarCameraMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};
