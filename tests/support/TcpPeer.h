#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The far end of a TCP link in a test: accepts one connection on a free
// local port and keeps what arrives on it.
struct TcpPeer {
    TcpPeer() { listening = server.listen(QHostAddress::LocalHost, 0); }
    QString Port() const { return QString::number(server.serverPort()); }
    QTcpSocket* Accept()
    {
        // The event loop may have taken the connection in already.
        if (!peer && (server.hasPendingConnections() || server.waitForNewConnection(2000)))
            peer = server.nextPendingConnection();
        return peer;
    }
    QByteArray Received(qsizetype atLeast)
    {
        (void)QTest::qWaitFor(
            [&] {
                if (peer)
                    bytes += peer->readAll();
                return bytes.size() >= atLeast;
            },
            2000);
        return bytes;
    }
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray bytes;
    bool listening = false;
};
