#include "devices/CRemoteLinksController.h"

#include "common/CIPCCommand.h"
#include "common/modAppGlobals.h"
#include "common/modWebServer.h"
#include "devices/CVirtualConsole.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"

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
constexpr VirtualConsoleKind kVirtualConsoles[] = {
    {3, 1, "EOS Virtual Console created."},
    {4, 2, "MA2 Virtual Console created."},
    {5, 3, "Hog4 Virtual Console created."},
    {6, 4, "Vx76 Virtual Console created."},
};

} // namespace

CRemoteLinksController::CRemoteLinksController(QObject* processOwner) : mProcessOwner(processOwner) {}

CRemoteLinksController::~CRemoteLinksController() = default;

// ===================================================================
// Web-server helper
// ===================================================================

void CRemoteLinksController::LaunchWebServer(const QString& programFolder)
{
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

QLocalSocket* CRemoteLinksController::IPCWebServerSocket() const { return mIPCWebServerSocket; }

void CRemoteLinksController::SetIPCWebServerSocket(QLocalSocket* socket) { mIPCWebServerSocket = socket; }

void CRemoteLinksController::WriteIPCCommand(const std::shared_ptr<CIPCCommand>& command)
{
    if (!command || !mIPCWebServerSocket)
        return;
    mIPCWebServerSocket->write(command->ToWireText().toUtf8());
    mIPCWebServerSocket->flush();
}

void CRemoteLinksController::AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command)
{
    if (command)
        mIPCCommandQueue.push_back(command);
}

void CRemoteLinksController::BroadcastGoCue(const QString& cue)
{
    if (!mIPCWebServerSocket || mIPCWebServerSocket->state() != QLocalSocket::ConnectedState)
        return;
    WriteIPCCommand(std::make_shared<CIPCCommand>(QStringLiteral("BgoQ"), cue));
}

// ===================================================================
// Virtual console
// ===================================================================

void CRemoteLinksController::CreateVirtualConsole(int64_t consoleDataFormat)
{
    if (mVirtualConsole) {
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
