#pragma once

#include "platform/menus/MenuItem.h"

#include <functional>

// An entry of the Scripts menu. Its tag says what it is: "ManageScripts",
// "ScriptEditor", "ReloadScripts", the trigger switch
// ("ScriptTriggersEnabled"/"ScriptTriggersDisabled") or "Script:" and the
// script's index in the application's script list.
class ScriptMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;

    // What the entries reach of the application object, which installs it.
    struct Host {
        std::function<bool()> DocumentOpen;
        std::function<int()> ScriptCount;
        std::function<void(int index, bool quiet)> RunScriptByIndex;
        std::function<void()> ReloadScripts;
        std::function<void()> BuildScriptsMenu;
        std::function<void(bool enabled)> SetScriptTriggersEnabled;
        // Opens a window or dialog of the scripting subsystem by class name;
        // answers its result (invalid: nothing was shown).
        std::function<QVariant(const QString& windowClass)> OpenWindow;
    };
    static void SetHost(Host host);

    // Every entry can be chosen only while a show is open.
    void Event_EnableMenu();
    // Always true: the choice is handled.
    bool Event_Action();
};
