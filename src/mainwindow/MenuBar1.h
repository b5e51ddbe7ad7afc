#pragma once

#include "platform/menus/MenuItem.h"

#include <QStringList>
#include <memory>

// The program's one application menu bar: File, Edit, View, Show, Setup,
// Manage, Console, Reports, Utilities and Help, every item under a name that
// is unique in the whole tree. Windows show it and find items by name.
class MenuBar1 : public MenuItem {
public:
    MenuBar1();

    // The shared instance, built on the first call.
    static std::shared_ptr<MenuBar1> ImplicitInstance();
    // Drops the shared instance so the next call builds a fresh bar (tests).
    static void ResetForTests();

    // One top-level menu each, appended in this order by the constructor.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();
    void Untitled8();
    void Untitled9();

    // Every item name of the bar in building order.
    static QStringList ItemNames();

private:
    void buildMenu(const char* topMenu);
};
