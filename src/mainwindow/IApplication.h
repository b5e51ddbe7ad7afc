#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class CScript;
class windMain;

// What the show window asks of the application object, so that the window
// layer never includes the application's own headers. The application
// implements it and registers itself when it is made. Until one is registered
// (tests that build a window alone) the default bodies act as a program that
// keeps no show list and has no scripts. Main thread only.
class IApplication {
public:
    virtual ~IApplication() = default;

    // The registered application, or the default one when none is.
    static IApplication& Current();
    // Registers the application; null goes back to the default.
    static void SetCurrent(IApplication* application);

    // The window became the open show.
    virtual void DocumentOpened(windMain& window);
    // The window is going; the application forgets it when it is its show.
    virtual void DocumentClosed(windMain& window);
    // The loaded scripts in list order (an entry may be empty), or none while
    // the application's script triggers are off.
    virtual QList<std::shared_ptr<CScript>> TriggerScripts() const;
    // Hands a run request to the script at that index; nothing outside the list.
    virtual void RunScriptByIndex(int64_t index, bool quiet);
    // The folder that holds the program.
    virtual QString ProgramFolder() const;
    // The recent show file preference now names another file.
    virtual void RecentShowFileChanged();
};
