#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CIPCCommand;
class QLocalSocket;
class QObject;
class QProcess;
namespace VirtualConsole {
class CVirtualConsole;
}

// The open show's links to the world outside the program: the web-server
// helper's process, the local socket to it with the messages waiting to be
// pulled over it (oldest first), and the virtual console that the console
// links feed. The show window holds one and forwards to it; it knows no
// window: the program folder and the console data format are handed in.
//
// Main thread only. Failures reach the user through the prompt service and
// the debug log; nothing raises.
class CRemoteLinksController {
public:
    // The helper's process is made as a child of `processOwner`, so it goes
    // with the window at the latest.
    explicit CRemoteLinksController(QObject* processOwner);
    ~CRemoteLinksController();
    CRemoteLinksController(const CRemoteLinksController&) = delete;
    CRemoteLinksController& operator=(const CRemoteLinksController&) = delete;

    // ---- Web-server helper ----
    // Stops a running helper, then starts "WebServer/ORV_WebServer" in the
    // program folder; tells the user when it is missing or does not start.
    void LaunchWebServer(const QString& programFolder);
    void KillWebServer();
    QProcess* WebServerShell() const;

    // ---- The link and its queue ----
    // Nothing in the program opens the link yet; whoever does hands it in.
    QLocalSocket* IPCWebServerSocket() const;
    void SetIPCWebServerSocket(QLocalSocket* socket);
    // Writes the command's four letters and its data at once; nothing without
    // a command or a socket.
    void WriteIPCCommand(const std::shared_ptr<CIPCCommand>& command);
    void AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command);
    const std::vector<std::shared_ptr<CIPCCommand>>& IPCCommandQueue() const { return mIPCCommandQueue; }
    // "BgoQ" with the cue while the link is connected.
    void BroadcastGoCue(const QString& cue);

    // ---- Virtual console ----
    // A virtual console for an Eos, grandMA2, Hog 4 or Vx76 show (formats 3
    // to 6); one already held is reset instead.
    void CreateVirtualConsole(int64_t consoleDataFormat);
    std::shared_ptr<VirtualConsole::CVirtualConsole> GetVirtualConsole() const { return mVirtualConsole; }

private:
    QObject* mProcessOwner;
    QPointer<QProcess> mWebSeverShell;
    QPointer<QLocalSocket> mIPCWebServerSocket;
    std::vector<std::shared_ptr<CIPCCommand>> mIPCCommandQueue;
    std::shared_ptr<VirtualConsole::CVirtualConsole> mVirtualConsole;
};
