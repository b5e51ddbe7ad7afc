/*
 * Carries commands to a telnet console and turns its replies into terminal text and show actions.
 * ConnectTelnetSocket builds a fresh socket, wires its signals to the Handler_ methods and starts
 * connecting; SendTelnetSocket writes through it, and the handlers pass on what it raises through
 * the host's hooks. The socket pointer goes null when the socket is deleted or let go, so it is
 * tested before use, and again after calls that can run handlers. The last colour code outlives
 * both a received chunk and a connection.
 */
#include "devices/CTelnetLink.h"

#include "devices/CTelnetSocket.h"
#include "devices/ITelnetTerminal.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"

#include <QCoreApplication>
#include <QNetworkInterface>

namespace {

constexpr char16_t kESC = 27;

// The colours are written as 0xRRGGBB without an alpha byte; QColor::fromRgb ignores alpha, so
// they still come out opaque.
struct CodeColour {
    const char* code;
    QRgb colour;
};
// "[30m" is the light grey of "[37m": black text is unreadable on the
// terminal's dark ground.
constexpr CodeColour kColours[] = {
    {"[30m", 0xCBCCCD}, {"[31m", 0xC23621}, {"[32m", 0x25BC24}, {"[33m", 0xADAD27},
    {"[34m", 0x492EFF}, {"[35m", 0xD338D3}, {"[36m", 0x33BBC8}, {"[37m", 0xCBCCCD},
};

// The address of the local interface to leave from; none when no interface has it.
std::optional<QHostAddress> localInterface(const QString& localAddress)
{
    // Compares text, so the address must be spelled as Qt prints it: "::1" is found,
    // "0:0:0:0:0:0:0:1" is not.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.toString() == localAddress)
            return a;
    return std::nullopt;
}

} // namespace

CTelnetLink::CTelnetLink(Host host) : mHost(std::move(host)) {}

CTelnetLink::~CTelnetLink()
{
    // At program end the event loop may be gone; the process takes the socket.
    if (QCoreApplication::instance())
        DisconnectTelnetSocket();
}

bool CTelnetLink::ConnectTelnetSocket(const QString& address, int64_t port, const QString& localAddress)
{
    if (mTelnetSocket)
        DisconnectTelnetSocket();
    auto* socket = new CTelnetSocket();
    mTelnetSocket = socket;
    // The local address has to be bound before connectToHost, which would otherwise let the system
    // choose the interface.
    if (const std::optional<QHostAddress> local = localInterface(localAddress))
        socket->bind(*local);
    // The socket is its own context object in these connections, so they end with it, and one
    // disconnect call in DisconnectTelnetSocket removes them all.
    QObject::connect(socket, &CTelnetSocket::ReceivedData, socket,
                     EventGuard::Guarded(QStringLiteral("App.Handler_Telnet_ReceivedData"),
                                         [this](const QString& text) { Handler_Telnet_ReceivedData(text); }));
    QObject::connect(socket, &CTelnetSocket::ErrorOccured, socket,
                     EventGuard::Guarded(QStringLiteral("App.Handler_Telnet_ErrorOccured"),
                                         [this](int code) { Handler_Telnet_ErrorOccured(code); }));
    QObject::connect(socket, &CTelnetSocket::CommandProcessed, socket,
                     EventGuard::Guarded(QStringLiteral("App.Handler_Telnet_CommandProcessed"),
                                         [this] { Handler_Telnet_CommandProcessed(); }));
    QObject::connect(socket, &CTelnetSocket::ExecutedCommand, socket,
                     EventGuard::Guarded(QStringLiteral("App.Handler_Telnet_ExecutedCommand"),
                                         [this](const QString& command) { Handler_Telnet_ExecutedCommand(command); }));
    QObject::connect(
        socket, &CTelnetSocket::PatchCollision, socket,
        EventGuard::Guarded(QStringLiteral("App.Handler_Telnet_PatchCollision"), [this] { Handler_Telnet_PatchCollision(); }));
    // Checked before the narrowing to quint16, which would turn 65537 into port 1.
    if (port < 1 || port > 65535)
        return false;
    socket->connectToHost(address, quint16(port));
    // connectToHost only begins the attempt, so true means that lookup or connecting is under way,
    // not that the console has answered.
    return socket->LastErrorCode() == 0 && socket->state() != QAbstractSocket::UnconnectedState;
}

void CTelnetLink::DisconnectTelnetSocket()
{
    if (!mTelnetSocket)
        return;
    // The member is cleared before the socket is closed, so a nested call finds no link and
    // returns at once.
    CTelnetSocket* socket = mTelnetSocket;
    mTelnetSocket = nullptr;
    // Unbound first, so nothing the closing raises reaches the handlers.
    QObject::disconnect(socket, nullptr, socket, nullptr);
    socket->disconnectFromHost();
    socket->close();
    // Deleted later, not here, because this may run inside a handler called from one of the
    // socket's own signals.
    socket->deleteLater();
}

std::shared_ptr<const std::atomic<bool>> CTelnetLink::SendTelnetSocket(const QString& text, bool echo)
{
    if (!mTelnetSocket)
        return nullptr;
    if (echo && !text.isEmpty())
        append(text, EchoColour());
    if (!mTelnetSocket->WriteLine(text))
        DebugLog::write(QStringLiteral("SendTelnetSocket - Failed to send data."));
    // The flag is shared, so a waiting caller can still read it after the socket is gone. It is
    // handed out after a failed write too; null means there is no link.
    return mTelnetSocket ? mTelnetSocket->CommandProcessedFlag() : nullptr;
}

bool CTelnetLink::Telnet_IsSocketConnected() const
{
    return mTelnetSocket && mTelnetSocket->state() == QAbstractSocket::ConnectedState;
}

bool CTelnetLink::IsTelnetSocketCommandProcessed()
{
    if (!mTelnetSocket)
        return false;
    mTelnetSocket->Poll();
    // The poll can run handlers that drop the link, hence the second test of the pointer.
    return mTelnetSocket && mTelnetSocket->IsCommandProcessed();
}

std::optional<QColor> CTelnetLink::ColourOfCode(const QString& code)
{
    // The whole code must match apart from case: "[31M" gives red, while a combined code such as
    // "[1;31m" gives none.
    for (const CodeColour& c : kColours)
        if (code.compare(QLatin1String(c.code), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(c.colour);
    return std::nullopt;
}

void CTelnetLink::append(const QString& text, const std::optional<QColor>& colour)
{
    // Calling an empty std::function throws, so an unset hook is treated like a terminal that is
    // not there.
    if (ITelnetTerminal* terminal = mHost.Terminal ? mHost.Terminal() : nullptr)
        terminal->AppendRun(text, colour);
}

// ===================================================================
// The socket's events
// ===================================================================

void CTelnetLink::Handler_Telnet_ReceivedData(const QString& received)
{
    if (received.endsWith(QLatin1Char('>')))
        DebugLog::write(QStringLiteral("Prompt"));
    QString text = received;
    text.remove(QChar(0));

    // The text is cut so that each segment starts at an ESC, except perhaps the first, and so
    // holds one colour code at most. ESC"[31mBad"ESC"[0m ok" becomes two segments: "Bad" in red
    // and " ok" in the default colour.
    QStringList segments;
    QString current;
    for (const QChar c : std::as_const(text)) {
        if (c.unicode() == kESC) {
            if (!current.isEmpty())
                segments << current;
            current = QString(c);
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        segments << current;

    for (const QString& segment : std::as_const(segments)) {
        QString code;
        QString display;
        bool inCode = false;
        for (const QChar c : segment) {
            if (c.unicode() == kESC) {
                inCode = true;
            } else if (inCode) {
                code += c;
                const char16_t l = c.toLower().unicode();
                // A code ends at "m" or "j" in either case, so a clear-screen "[2J" is kept out of
                // the displayed text as well.
                if (l == u'm' || l == u'j')
                    inCode = false;
            } else {
                display += c;
            }
        }
        if (display.isEmpty())
            continue;
        // Text with no code of its own, such as the rest of a line arriving in a later chunk, goes
        // on in the colour last used.
        if (code.isEmpty())
            code = mLastTerminalColourCode;
        const std::optional<QColor> colour = ColourOfCode(code);
        mLastTerminalColourCode = code;
        append(display, colour);
    }
}

void CTelnetLink::Handler_Telnet_ExecutedCommand(const QString& command)
{
    DebugLog::write(QStringLiteral("Executed Command : ") + CTelnetSocket::RedactedForLog(command));
    if (mHost.ProcessCommandLine)
        mHost.ProcessCommandLine(command);
    // "Go Macro 5" and "Macro 5" both trigger macro "5"; "Go Macro" alone triggers nothing. The
    // split is at single spaces, so a doubled space makes an empty word and shifts the ones after
    // it.
    const QStringList words = command.split(QLatin1Char(' '));
    if (words.size() < 2)
        return;
    QString macro;
    const auto is
        = [](const QString& word, const char* text) { return word.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (is(words.at(0), "Go") && is(words.at(1), "Macro") && words.size() > 2)
        macro = words.at(2);
    else if (is(words.at(0), "Macro"))
        macro = words.at(1);
    else
        return;
    DebugLog::write(QStringLiteral("MA2 Macro Triggered : ") + macro);
    if (mHost.ScriptTrigger_MA2Macro)
        mHost.ScriptTrigger_MA2Macro(macro);
}

void CTelnetLink::Handler_Telnet_PatchCollision()
{
    DebugLog::write(QStringLiteral("Patch Collision"));
    const bool confirm = mHost.ConfirmPatchCollision && mHost.ConfirmPatchCollision();
    // Without the hook the answer is "2", as for a setting that is off. WriteLine sends the CR as
    // CR LF.
    SendTelnetSocket(confirm ? QStringLiteral("1\r") : QStringLiteral("2\r"), true);
}

void CTelnetLink::Handler_Telnet_ErrorOccured(int code)
{
    QString message;
    if (code == 102)
        message = QStringLiteral("Connection lost.");
    else if (code == 103)
        message = QStringLiteral("Unable to resolve address.");
    else
        message = QStringLiteral("Unknown socket error: ") + QString::number(code);
    // The same red as the "[31m" entry of the colour table.
    append(message + QStringLiteral("\n"), QColor(194, 54, 33));
}

void CTelnetLink::Handler_Telnet_CommandProcessed() { DebugLog::write(QStringLiteral("Command Processed")); }
