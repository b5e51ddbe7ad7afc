#pragma once

#include <QString>
#include <functional>

class CWheelLoad;
class cntGoboLibrary;
class cntWheelLoad;

// What the wheel load and gobo commands need of the open show's window: its wheel load
// view (with the gobo library pane inside it) and the update of the show's own copy of
// a library gobo. The main window implements it and registers itself while it is the
// current document; tests register a fake.
class IWheelLoadDocument {
public:
    virtual ~IWheelLoadDocument() = default;

    virtual cntWheelLoad* viewWheelLoad() const = 0;
    // Brings the show's copy (Gobo_GoboLib) of the library gobo of that manufacturer
    // holding that reference up to date from the library.
    virtual void UpdateGoboInShowDB(const QString& manufacturer, const QString& reference) = 0;
    // Brings every library item that the load's positions name into the show's gobos.
    virtual void CopyGobosForLoadToShowDB(const CWheelLoad* load) { (void)load; }
    // Brings the library gobos of that manufacturer and reference the show lacks into it;
    // with `rewrite` a copy already there is written again from the library.
    virtual void AddGoboToShowDB(const QString& manufacturer, const QString& reference, bool rewrite)
    {
        (void)manufacturer;
        (void)reference;
        (void)rewrite;
    }

    // The current document, or null when no show is open.
    static IWheelLoadDocument* Current();
    static void SetCurrent(IWheelLoadDocument* document);

    // Sends an action to the current document's wheel load view, or to the gobo library
    // pane inside it. With no show open there is nothing to refresh and nothing happens.
    static void DispatchToWheelLoadView(const QString& action);
    static void DispatchToGoboLibrary(const QString& action);
    // The same as refreshes for the commands.
    static std::function<void()> WheelLoadViewRefresh(const QString& action);
    static std::function<void()> GoboLibraryRefresh(const QString& action);
};
