#include "platform/IPCSocket.h"
#include "platform/SocketErrors.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SocketErrorsTest, QtErrorsMapOntoTheFrameworkCodes)
{
    struct Case {
        QAbstractSocket::SocketError error;
        int code;
    };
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
    socket.SetPath(dir.filePath(QStringLiteral("missing/folder/x.socket")));
    socket.Listen();
    // Raised queued, as the framework does: the caller finishes first.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_NE(socket.LastErrorCode(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), socket.LastErrorCode());
    EXPECT_FALSE(socket.IsListening());
    // Nothing to read or write without a peer.
    EXPECT_TRUE(socket.ReadAll().isEmpty());
    socket.Write("x");
    EXPECT_EQ(socket.LastErrorCode(), SocketErrors::kInvalidState);
}

} // namespace
