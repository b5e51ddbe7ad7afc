#pragma once

#include "support/PumpUntil.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QString>
#include <functional>

// The web-server helper program in a test: a client of the show window's
// link that sends one request at a time and reads the answer.
class WebServerPeer {
public:
    bool connect(const QString& path)
    {
        socket.connectToServer(path);
        return PumpUntil([this] { return socket.state() == QLocalSocket::ConnectedState; });
    }
    QByteArray ask(const QByteArray& request, int ms = 2000)
    {
        socket.write(request);
        socket.flush();
        PumpUntil([this] { return socket.bytesAvailable() > 0; }, ms);
        // The program answers each request with one write.
        PumpUntil([] { return false; }, 30);
        return socket.readAll();
    }
    // What the program sent unasked, once `atLeast` bytes have come.
    QByteArray received(qsizetype atLeast, int ms = 2000)
    {
        PumpUntil([&] { return socket.bytesAvailable() >= atLeast; }, ms);
        return socket.readAll();
    }
    QLocalSocket socket;
};
