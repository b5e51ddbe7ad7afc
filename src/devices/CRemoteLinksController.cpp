/*
 * Runs the web server helper process, talks to it over a local socket, and keeps the show's
 * virtual console. The link works by request and reply: incoming data reaches
 * IPCEvent_DataAvailable, which picks a branch by command and answers through WriteIPCCommand.
 * Commands added with AddIPCCommandToQueue wait until the helper asks for them and leave one per
 * request, while BroadcastGoCue writes at once. Process and socket are handled apart: launching or
 * killing the helper neither opens nor closes the link.
 */
#include "devices/CRemoteLinksController.h"

#include "common/webserver/CIPCCommand.h"
#include "common/modAppGlobals.h"
#include "common/webserver/modWebServer.h"
#include "devices/osc/CVirtualConsole.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/network/IPCSocket.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QStringList>

namespace {

// Which console the show's console data format names for the virtual console.
struct VirtualConsoleKind {
    int64_t format;
    int64_t consoleType;
    const char* logLine;
};
// CreateVirtualConsole looks the format up here: format 4, for example, gives console type 2, and
// a format outside 3 to 6 finds no row.
constexpr VirtualConsoleKind kVirtualConsoles[] = {
    {3, 1, "EOS Virtual Console created."},
    {4, 2, "MA2 Virtual Console created."},
    {5, 3, "Hog4 Virtual Console created."},
    {6, 4, "Vx76 Virtual Console created."},
};

} // namespace

CRemoteLinksController::CRemoteLinksController(QObject* processOwner) : mProcessOwner(processOwner) {}

CRemoteLinksController::~CRemoteLinksController()
{
    if (mIPCWebServerSocket) {
        // The handlers hold a reference to this object, so they are disconnected before Close can
        // emit anything, and the socket is deleted here instead of being left to its owner.
        IPCSocket* socket = mIPCWebServerSocket;
        mIPCWebServerSocket = nullptr;
        socket->disconnect();
        socket->Close();
        delete socket;
    }
}

// ===================================================================
// Web-server helper
// ===================================================================

void CRemoteLinksController::LaunchWebServer(const QString& programFolder)
{
    // An earlier helper is ended first, even when the search below then finds nothing to start.
    KillWebServer();
    // The log lines name the window operation the user's command runs under.
    try {
        const QString helper = modWebServer::FindWebServerApplication(programFolder);
        if (helper.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Web Server Application is not installed."));
            return;
        }
        // The helper runs beside the program; it is started by its path with
        // no arguments, never through a shell.
        mWebSeverShell = new QProcess(mProcessOwner);
        mWebSeverShell->start(helper, QStringList());
        // 0 is success; a failure reports the process error shifted by one,
        // so that "failed to start" is not read as success.
        const int code = mWebSeverShell->waitForStarted(5000) ? 0 : int(mWebSeverShell->error()) + 1;
        // QProcess::FailedToStart is 0 and so shows as 1; a start not finished within the 5
        // seconds, Timedout, is 2 and shows as 3. The QProcess stays in the member after a
        // failure, until the next KillWebServer.
        if (code != 0)
            Prompts::instance().MsgBox(QStringLiteral("Web Server Launch Error !") + fw::EndOfLine()
                                       + QStringLiteral("Error code: ") + QString::number(code));
        else
            modAppGlobals::WriteDebugLog(QStringLiteral("ORV Web Server Launched."), true);
    } catch (const OrvException& e) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to launch Web Server."));
        modAppGlobals::WriteDebugLog(QStringLiteral("windMain.LaunchWebServer Exception - ") + e.message(), true);
    } catch (const std::exception& e) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to launch Web Server."));
        modAppGlobals::WriteDebugLog(QStringLiteral("windMain.LaunchWebServer Exception - ") + QString::fromLocal8Bit(e.what()),
                                     true);
    }
}

QProcess* CRemoteLinksController::WebServerShell() const { return mWebSeverShell; }

void CRemoteLinksController::KillWebServer()
{
    if (!mWebSeverShell)
        return;
    QProcess* shell = mWebSeverShell;
    mWebSeverShell = nullptr;
    shell->close();
    delete shell;
}

// ===================================================================
// The link and its queue
// ===================================================================

QString CRemoteLinksController::WebServerSocketPath()
{
    // The helper looks for it in the user's temporary folder; only this user
    // may connect to it (the socket is made user-only).
    return QDir(QDir::tempPath()).filePath(QStringLiteral("com.kelm.orvwebserver.socket"));
}

namespace {

// Builds a socket whose three signals lead to the controller's IPCEvent methods. The socket is
// also the context object, so the connections end with it; the controller is held by reference and
// must disconnect the socket before it goes away itself.
IPCSocket* makeSocket(CRemoteLinksController& links, QObject* owner)
{
    auto* socket = new IPCSocket(owner);
    QObject::connect(
        socket, &IPCSocket::Connected, socket,
        EventGuard::Guarded(QStringLiteral("windMain.IPCEvent_Connected"), [&links] { links.IPCEvent_Connected(); }));
    QObject::connect(
        socket, &IPCSocket::DataAvailable, socket,
        EventGuard::Guarded(QStringLiteral("windMain.IPCEvent_DataAvailable"), [&links] { links.IPCEvent_DataAvailable(); }));
    QObject::connect(socket, &IPCSocket::Error, socket,
                     EventGuard::Guarded(QStringLiteral("windMain.IPCEvent_Error"), [&links] { links.IPCEvent_Error(); }));
    return socket;
}

} // namespace

void CRemoteLinksController::StartWebServerConnection(const QString& path)
{
    if (mIPCWebServerSocket) {
        // Disconnecting before Close keeps the old socket's last signals away from the handlers
        // while it is being replaced. deleteLater lets this run even from within one of that
        // socket's own signals.
        mIPCWebServerSocket->disconnect();
        mIPCWebServerSocket->Close();
        mIPCWebServerSocket->deleteLater();
    }
    mIPCWebServerSocket = makeSocket(*this, mProcessOwner);
    mIPCWebServerSocket->SetPath(path);
    mIPCWebServerSocket->Listen();
}

void CRemoteLinksController::CloseWebServerConnection()
{
    if (!mIPCWebServerSocket)
        return;
    // RQIT goes out only over a live connection, and WriteIPCCommand flushes it before the Close
    // below. The member keeps the closed, disconnected socket; StartWebServerConnection puts a new
    // one in its place.
    if (mIPCWebServerSocket->IsConnected())
        WriteIPCCommand(std::make_shared<CIPCCommand>(QStringLiteral("RQIT"), QString()));
    mIPCWebServerSocket->Close();
    mIPCWebServerSocket->disconnect();
}

void CRemoteLinksController::SetIPCWebServerSocket(QLocalSocket* socket)
{
    if (!mIPCWebServerSocket)
        mIPCWebServerSocket = makeSocket(*this, mProcessOwner);
    mIPCWebServerSocket->Adopt(socket);
}

IPCSocket* CRemoteLinksController::IPCWebServerSocket() const { return mIPCWebServerSocket.data(); }

void CRemoteLinksController::IPCEvent_Connected() {}

void CRemoteLinksController::IPCEvent_DataAvailable()
{
    if (!mIPCWebServerSocket)
        return;
    const QByteArray bytes = mIPCWebServerSocket->BytesAvailable() > 0 ? mIPCWebServerSocket->ReadAll() : QByteArray();
    const QString message = QString::fromUtf8(bytes);
    if (message.isEmpty())
        return;
    const CIPCCommand received(message);
    // Case is ignored, though some replies below differ from their requests only in case: an
    // incoming rPQL would be taken as RpQL.
    const auto is
        = [&received](const char* command) { return received.Command.compare(QLatin1String(command), Qt::CaseInsensitive) == 0; };
    const auto answer = [this](const char* command) {
        WriteIPCCommand(std::make_shared<CIPCCommand>(QString::fromLatin1(command), QString()));
    };
    // Serves one queued command per request, oldest first. RiQL and RiRD draw on the same queue,
    // so what is sent depends on the order of adding, not on which was asked. With two queued, a
    // third request gets the empty reply, rCQL or rCRD.
    const auto next = [this, &received, &answer](const char* logText, const char* empty) {
        DebugLog::write(QString::fromLatin1(logText) + received.Data);
        if (mIPCCommandQueue.empty()) {
            answer(empty);
            return;
        }
        const std::shared_ptr<CIPCCommand> first = mIPCCommandQueue.front();
        mIPCCommandQueue.erase(mIPCCommandQueue.begin());
        WriteIPCCommand(first);
    };
    // The host's callback returns before the answer goes out; with no callback set the answer is
    // sent all the same.
    if (is("RpQL")) {
        if (mHost.PrepareCueList)
            mHost.PrepareCueList();
        answer("rPQL");
    } else if (is("RpRD")) {
        if (mHost.PrepareRigData)
            mHost.PrepareRigData();
        answer("rPRD");
    } else if (is("RiQL")) {
        next("Cue List Request: ", "rCQL");
    } else if (is("RiRD")) {
        next("Rig Data Request: ", "rCRD");
    } else if (is("RXXX")) {
        // RXXX gets no reply: pending output is flushed and the socket listens again.
        mIPCWebServerSocket->Flush();
        mIPCWebServerSocket->Listen();
    }
}

void CRemoteLinksController::IPCEvent_Error()
{
    DebugLog::write(QStringLiteral("IPC Error ! Code : ")
                    + QString::number(mIPCWebServerSocket ? mIPCWebServerSocket->LastErrorCode() : 0));
}

void CRemoteLinksController::WriteIPCCommand(const std::shared_ptr<CIPCCommand>& command)
{
    if (!command || !mIPCWebServerSocket)
        return;
    mIPCWebServerSocket->Write(command->ToWireText().toUtf8());
    mIPCWebServerSocket->Flush();
}

void CRemoteLinksController::AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command)
{
    // Null is kept out because WriteIPCCommand drops it, and the request that took it from the
    // queue would go unanswered.
    if (command)
        mIPCCommandQueue.push_back(command);
}

void CRemoteLinksController::BroadcastGoCue(const QString& cue)
{
    // Without a connection the cue is dropped, not queued for later.
    if (!mIPCWebServerSocket || !mIPCWebServerSocket->IsConnected())
        return;
    WriteIPCCommand(std::make_shared<CIPCCommand>(QStringLiteral("BgoQ"), cue));
}

// ===================================================================
// Virtual console
// ===================================================================

void CRemoteLinksController::CreateVirtualConsole(int64_t consoleDataFormat)
{
    if (mVirtualConsole) {
        // An existing console is reset and keeps the type it was made with, whatever format is
        // passed now.
        mVirtualConsole->Reset();
        return;
    }
    for (const VirtualConsoleKind& kind : kVirtualConsoles)
        if (kind.format == consoleDataFormat) {
            mVirtualConsole = std::make_shared<VirtualConsole::CVirtualConsole>(kind.consoleType);
            modAppGlobals::WriteDebugLog(QString::fromLatin1(kind.logLine), true);
            return;
        }
    modAppGlobals::WriteDebugLog(QStringLiteral("Virtual Console not created."), true);
}
