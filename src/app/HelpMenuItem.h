#pragma once

#include "platform/menus/MenuItem.h"

// An entry of the Help submenu: the tag "web" opens the online user guide,
// any other tag is the path of a help file or folder opened with the
// application the system associates with it.
class HelpMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;

    // The choice: true when it was handled.
    bool Event_Action();

    static QString OnlineUserGuideAddress();
};
