#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// What the main window asks of the application's scripts, console links,
// camera and shared library windows. Each subsystem installs its part when it
// lands; until then the defaults answer "none", "not connected" and do nothing.
namespace MainWindowServices {

struct Script {
    QString name;
    bool running = false; // a runtime exists and has not finished
};

struct Links {
    // The application's script list, in list order.
    std::function<QList<Script>()> Scripts;
    std::function<void()> StopAllScripts;
    // Stops every script and waits for their threads, as a closing show needs.
    std::function<void()> EndAllScripts;
    std::function<void(int index)> StopScriptByIndex;
    // Asks the script that runs right now to stop.
    std::function<void()> StopCurrentScript;
    std::function<bool()> OSCConnected;
    std::function<bool()> TelnetConnected;
    std::function<bool()> CameraConnected;
    std::function<void()> CaptureNewTestShot;
    // Sends a cue to the web-server helper ("BgoQ") while that link is up.
    std::function<void(const QString& cue)> BroadcastGoCue;
    // Closes the fixture and console profile library windows.
    std::function<void()> CloseSharedLibraryWindows;
    // Whether the system shows the dark appearance.
    std::function<bool()> IsDarkMode;
};

// The installed links; any member left empty acts as its default.
Links& Current();
void Reset();

QList<Script> Scripts();
bool OSCConnected();
bool TelnetConnected();
bool CameraConnected();
// The status bar's test shot; camera control's own unless a link replaces it.
void CaptureNewTestShot();
bool IsDarkMode();

} // namespace MainWindowServices
