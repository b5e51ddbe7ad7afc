#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CIPCCommand;
class IPCSocket;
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
// window: the program folder, the console data format and the filling of
// the queue from the show are handed in.
//
// The helper's socket lies in the user's temporary folder, user-only, and
// serves one peer. Each read is one message of the unframed four-letter
// protocol; anything the helper sends that is not a known request is
// ignored, and an answer is always written at once, never queued.
//
// Main thread only. Failures reach the user through the prompt service and
// the debug log; nothing raises.
class CRemoteLinksController {
public:
    // The helper's process is made as a child of `processOwner`, so it goes
    // with the window at the latest.
    explicit CRemoteLinksController(QObject* processOwner);
    // Closes the link; the helper process goes with its owner.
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
    struct Host {
        // Queue one "riQL" per cue and one "riRD" per fixture of the show.
        std::function<void()> PrepareCueList;
        std::function<void()> PrepareRigData;
    };
    void SetHost(Host host) { mHost = std::move(host); }
    // Where the helper finds the link: "com.kelm.orvwebserver.socket" in the
    // user's runtime folder (a private one when the system has none).
    static QString WebServerSocketPath();
    // Makes a new socket (dropping one held) and listens at `path`.
    void StartWebServerConnection(const QString& path = WebServerSocketPath());
    // Says "RQIT" to a connected helper, then closes the socket (kept, closed).
    void CloseWebServerConnection();
    IPCSocket* IPCWebServerSocket() const;
    // Serves an already connected socket as the link (taken over).
    void SetIPCWebServerSocket(QLocalSocket* socket);
    void IPCEvent_Connected();
    void IPCEvent_DataAvailable();
    void IPCEvent_Error();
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
    // Lets the held one go, so the next creation follows a changed format.
    void ReleaseVirtualConsole() { mVirtualConsole.reset(); }
    std::shared_ptr<VirtualConsole::CVirtualConsole> GetVirtualConsole() const { return mVirtualConsole; }

private:
    QObject* mProcessOwner;
    QPointer<QProcess> mWebSeverShell;
    Host mHost;
    QPointer<IPCSocket> mIPCWebServerSocket;
    std::vector<std::shared_ptr<CIPCCommand>> mIPCCommandQueue;
    std::shared_ptr<VirtualConsole::CVirtualConsole> mVirtualConsole;
};
