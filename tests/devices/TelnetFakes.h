#pragma once

#include "support/PumpUntil.h"

#include "devices/ITelnetTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

// A console's telnet service on the loopback interface: accepts one client,
// records what it receives and sends what a test asks.
class FakeConsole {
public:
    FakeConsole() { server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return server.serverPort(); }
    bool accept()
    {
        PumpUntil([this] { return server.hasPendingConnections(); });
        peer = server.nextPendingConnection();
        return peer != nullptr;
    }
    void send(const QByteArray& data)
    {
        peer->write(data);
        peer->flush();
    }
    // Everything received until `expected` bytes have come (or a short wait).
    QByteArray received(qsizetype expected = 1)
    {
        PumpUntil([&] { return peer && peer->bytesAvailable() >= expected; }, 1000);
        return peer ? peer->readAll() : QByteArray();
    }

    QTcpServer server;
    QPointer<QTcpSocket> peer;
};

// The terminal as a list of runs ("text|#rrggbb" or "text|none").
class RecordingTerminal : public ITelnetTerminal {
public:
    QStringList runs;
    void AppendRun(const QString& text, const std::optional<QColor>& colour) override
    {
        runs << text + QLatin1Char('|') + (colour ? colour->name().toUpper() : QStringLiteral("none"));
    }
};
