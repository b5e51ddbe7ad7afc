/*
 * Checks how Qt socket errors become numeric codes, and how local sockets fail, connect, pass data
 * and clean up their socket file. The socket tests set a path, call Listen or Connect and then run
 * the event loop, because the signals are delivered from there, while LastErrorCode is already set
 * when a failed call returns. Each of them works in its own temporary folder, so paths do not
 * collide.
 */
#include "platform/network/IPCSocket.h"
#include "platform/network/SocketErrors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SocketErrorsTest, QtErrorsMapOntoTheFrameworkCodes)
{
    struct Case {
        QAbstractSocket::SocketError error;
        int code;
    };
    // Several Qt errors share one code: a closed and a refused connection are both 102, and 100
    // covers a timeout as well as an unknown error.
    const Case cases[] = {
        {QAbstractSocket::RemoteHostClosedError, 102}, {QAbstractSocket::ConnectionRefusedError, 102},
        {QAbstractSocket::HostNotFoundError, 103},     {QAbstractSocket::AddressInUseError, 105},
        {QAbstractSocket::OperationError, 106},        {QAbstractSocket::SocketResourceError, 108},
        {QAbstractSocket::SocketTimeoutError, 100},    {QAbstractSocket::UnknownSocketError, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SocketErrors::FrameworkCode(c.error), c.code) << int(c.error);
    EXPECT_EQ(SocketErrors::FrameworkCode(QLocalSocket::PeerClosedError), 102);
    EXPECT_EQ(SocketErrors::FrameworkCode(QLocalSocket::ServerNotFoundError), 103);
    EXPECT_EQ(SocketErrors::FrameworkCode(QLocalSocket::SocketResourceError), 108);
    // Both ends of the 16-bit range are tried from outside; the int64_t type keeps 65536 from
    // wrapping to 0 before the check.
    for (const int64_t port : {0, -1, 65536})
        EXPECT_FALSE(SocketErrors::IsValidPort(port)) << port;
    EXPECT_TRUE(SocketErrors::IsValidPort(1));
    EXPECT_TRUE(SocketErrors::IsValidPort(65535));
}

TEST(IPCSocketTest, AFailedListenReportsItsErrorLater)
{
    QTemporaryDir dir;
    IPCSocket socket;
    QList<int> errors;
    QObject::connect(&socket, &IPCSocket::Error, [&](int code) { errors << code; });
    // The parent folders do not exist in the fresh temporary folder, so the socket file cannot be
    // created.
    socket.SetPath(dir.filePath(QStringLiteral("missing/folder/x.socket")));
    socket.Listen();
    // Raised queued, as the framework does: the caller finishes first.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_NE(socket.LastErrorCode(), 0);
    QCoreApplication::processEvents();
    // Has to be an ASSERT, since first() below needs a non-empty list.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), socket.LastErrorCode());
    EXPECT_FALSE(socket.IsListening());
    // Nothing to read or write without a peer.
    EXPECT_TRUE(socket.ReadAll().isEmpty());
    socket.Write("x");
    EXPECT_EQ(socket.LastErrorCode(), SocketErrors::kInvalidState);
}

TEST(IPCSocketTest, ConnectAndListenReportTheirFailuresLater)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString path;
        bool listen;
        int code;
    };
    // The slash and 107 letters make 108 bytes. On Linux the address field has 108 bytes including
    // the closing null, which leaves 107 for the path.
    const Case cases[] = {
        // One byte more than a socket address holds.
        {"long path", QStringLiteral("/") + QString(107, QLatin1Char('p')), true, SocketErrors::kOther},
        {"long path", QStringLiteral("/") + QString(107, QLatin1Char('p')), false, SocketErrors::kOther},
        {"no server", dir.filePath(QStringLiteral("none.socket")), false, SocketErrors::kNameResolution},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new socket per row keeps one row's error code and pending signals out of the next.
        IPCSocket socket;
        QList<int> errors;
        QObject::connect(&socket, &IPCSocket::Error, [&](int code) { errors << code; });
        socket.SetPath(c.path);
        if (c.listen)
            socket.Listen();
        else
            socket.Connect();
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(socket.LastErrorCode(), c.code);
        QCoreApplication::processEvents();
        EXPECT_EQ(errors, QList<int>{c.code});
        EXPECT_FALSE(socket.IsConnected());
    }
}

TEST(IPCSocketTest, AClientJoinsAListeningSocketAndOnlyTheServerRemovesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("link.socket"));
    IPCSocket server;
    IPCSocket client;
    int serverConnected = 0;
    int clientConnected = 0;
    QByteArray received;
    QObject::connect(&server, &IPCSocket::Connected, [&] { ++serverConnected; });
    QObject::connect(&client, &IPCSocket::Connected, [&] { ++clientConnected; });
    QObject::connect(&server, &IPCSocket::DataAvailable, [&] { received += server.ReadAll(); });
    server.SetPath(path);
    client.SetPath(path);
    // The server has to listen first; a client that finds no server fails, as the "no server" row
    // above shows.
    server.Listen();
    client.Connect();
    // qWaitFor keeps the event loop running while it polls, which both sides need to notice the
    // connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return serverConnected == 1 && clientConnected == 1; }, 2000));
    EXPECT_TRUE(client.IsConnected());
    client.Write("ping\n");
    client.Flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 2000));
    EXPECT_EQ(received, QByteArray("ping\n"));

    // The served socket stopped accepting; a fresh listen makes the file again.
    server.Listen();
    ASSERT_TRUE(QFileInfo::exists(path));
    // The client was given the same path, so a Close that removed the file without regard to role
    // would take it from the listening server.
    client.Close();
    EXPECT_TRUE(QFileInfo::exists(path));
    server.Close();
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
