#pragma once

#include "devices/CTelnetSocket.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class ITelnetTerminal;

// The application's telnet link to a grandMA2 console: at most one socket,
// made anew for each connection; sending with or without an echo in the
// terminal; the two queries; and the handling of the socket's events (the
// console's coloured output into the terminal, executed commands to the
// show's virtual console and the macro trigger, patch collisions answered,
// socket errors shown in red).
//
// It knows no window: the terminal and the show's two hooks are looked up
// through the host each time they are needed, so a closed terminal or show is
// simply skipped. Main thread only; nothing raises. The password of a login
// line is never logged: only the socket writes the text, and nothing logs
// what is sent.
class CTelnetLink {
public:
    struct Host {
        std::function<ITelnetTerminal*()> Terminal;
        // The show's virtual console, when a show with one is open.
        std::function<void(const QString& commandLine)> ProcessCommandLine;
        // Starts the macro's script in the open show.
        std::function<void(const QString& macro)> ScriptTrigger_MA2Macro;
        // "Confirm on Patch Collision".
        std::function<bool()> ConfirmPatchCollision;
    };

    explicit CTelnetLink(Host host);
    ~CTelnetLink();
    CTelnetLink(const CTelnetLink&) = delete;
    CTelnetLink& operator=(const CTelnetLink&) = delete;

    // Replaces any link by a new one that leaves from the interface with that
    // address (the default one when none has it). True when the attempt started.
    bool ConnectTelnetSocket(const QString& address, int64_t port, const QString& localAddress);
    void DisconnectTelnetSocket();
    // Nothing without a link. Answers the flag the console's prompt sets.
    std::shared_ptr<const std::atomic<bool>> SendTelnetSocket(const QString& text, bool echo);
    bool Telnet_IsSocketConnected() const;
    // Polls the socket first, so a caller waiting in a loop sees the reply.
    bool IsTelnetSocketCommandProcessed();
    CTelnetSocket* Socket() const { return mTelnetSocket.data(); }
    QString LastTerminalColourCode() const { return mLastTerminalColourCode; }

    // The socket's events.
    void Handler_Telnet_ReceivedData(const QString& text);
    void Handler_Telnet_ExecutedCommand(const QString& command);
    void Handler_Telnet_PatchCollision();
    void Handler_Telnet_ErrorOccured(int code);
    void Handler_Telnet_CommandProcessed();

    // The run colour of an ECMA-48 foreground code ("[31m"); none for others.
    static std::optional<QColor> ColourOfCode(const QString& code);
    static QColor EchoColour() { return QColor(203, 204, 205); }

private:
    void append(const QString& text, const std::optional<QColor>& colour);

    Host mHost;
    QPointer<CTelnetSocket> mTelnetSocket;
    QString mLastTerminalColourCode;
};
