/*
 * Checks address patterns, the dispatch of messages to delegates, and TCP sockets talking to a
 * real peer on the loopback interface. Deliver offers a message to the delegates whose pattern
 * matches, and MethodInvoked gets what none of them took. For TCP, a TcpLink joins an OSCTCPSocket
 * to a TcpPeer and the bytes travel in length or SLIP framing. The waits run Qt's event loop,
 * without which the sockets would make no progress.
 */
#include "platform/network/SocketErrors.h"
#include "platform/osc/OSCSockets.h"
#include "support/TcpPeer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace AduroOSC;

namespace {

QByteArray Message(const char* address) { return OSCMethod(QString::fromLatin1(address), {OSCParameter::Int32(1)}).Encode(); }

// A TCP link connected to the peer, writing down what reaches it as
// "delegate:name address" and "unhandled:address".
struct TcpLink {
    explicit TcpLink(TcpPeer& peer, bool slip)
    {
        // The framing and the callback are set before Connect, so the first bytes to arrive
        // already find both in place.
        socket->SetUseSLIP(slip);
        socket->MethodInvoked = [this](const QString& address, const QList<OSCParameter>&) { seen << "unhandled:" + address; };
        // The three steps run in turn and stop at the first failure, so connected is true only
        // when both ends are up. Tests assert it before they use the link.
        connected = socket->Connect(QHostAddress::LocalHost, peer.server.serverPort()) == SocketErrors::kNoError
                    && QTest::qWaitFor([&] { return socket->IsConnected(); }, 2000) && peer.Accept();
    }
    // Returns as soon as n or more entries are there, so a test that must rule out extra ones
    // compares the whole list afterwards.
    bool WaitFor(qsizetype n)
    {
        return QTest::qWaitFor([&] { return seen.size() >= n; }, 2000);
    }
    std::unique_ptr<OSCTCPSocket> socket = std::make_unique<OSCTCPSocket>();
    QStringList seen;
    bool connected = false;
};

} // namespace

TEST(OSCPatterns, FieldsMatchOneByOne)
{
    const struct {
        const char* pattern;
        const char* address;
        bool matches;
    } cases[] = {
        {"/eos/out/cmd", "/eos/out/cmd", true},
        {"/eos/out/cmd", "/eos/out/cmd/x", false},
        {"/eos/out/cmd", "/EOS/out/cmd", false},
        {"/orv/presetdoc/select/fp/*", "/orv/presetdoc/select/fp/12", true},
        {"/orv/presetdoc/select/fp/*", "/orv/presetdoc/select/fp/12/chan/101", false},
        {"/orv/presetdoc/select/preset*", "/orv/presetdoc/select/preset", true},
        {"/orv/presetdoc/select/preset*", "/orv/presetdoc/select/presets", true},
        {"/orv/presetdoc/select/preset*", "/orv/*", false},
        {"/orv/*", "/orv/*", true},
        {"/orv/*", "/orv/anything", true},
        {"/a/?b", "/a/xb", true},
        {"/a/?b", "/a/b", false},
        {"/a/[0-9]x", "/a/5x", true},
        {"/a/[!0-9]x", "/a/5x", false},
        {"/a/[0-9", "/a/5", false},
        {"/a/{cue,macro}/*", "/a/macro/3", true},
        {"/a/{cue,macro}/*", "/a/chan/3", false},
        {"/a/*x*y", "/a/0x1y", true},
        {"/a/*x*y", "/a/0x1z", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternMatches(QString::fromLatin1(c.pattern), QString::fromLatin1(c.address)), c.matches)
            << c.pattern << " " << c.address;

    // A long hostile address against a starred pattern still answers at once.
    EXPECT_FALSE(PatternMatches(QStringLiteral("/a/*b*c*d"), QStringLiteral("/a/") + QString(20000, QLatin1Char('b'))));
}

TEST(OSCDelegates, MatchingDelegatesTakeTheMessageAndTheRestGoUnhandled)
{
    OSCUDPSocket socket;
    QStringList seen;
    // The handler copies tag, because that parameter is gone by the time a message arrives. What
    // it writes is the tag, the delegate's own pattern and the number of parameters.
    const auto record = [&](const char* tag) {
        return [&seen, tag](const OSCMethodDelegate& d, const QList<OSCParameter>& p) {
            seen << QString::fromLatin1(tag) + ':' + d.Name + ':' + QString::number(p.size());
        };
    };
    socket.AddMethodDelegate({QStringLiteral("/eos/out/cmd")}, record("cmd"));
    socket.AddMethodDelegate({QStringLiteral("/eos/out/*")}, record("any"));
    socket.AddMethodDelegate({QStringLiteral("/orv/presetdoc/select/fp/*")}, record("fp"));
    socket.AddMethodDelegate({QStringLiteral("/orv/*")}, record("orv"));
    socket.MethodInvoked = [&](const QString& address, const QList<OSCParameter>&) { seen << "unhandled:" + address; };

    socket.Deliver(
        {OSCMethod(QStringLiteral("/eos/out/cmd"), {OSCParameter::Nil()}), OSCMethod(QStringLiteral("/eos/out/other/1"), {})});
    EXPECT_EQ(seen, (QStringList{"cmd:/eos/out/cmd:1", "any:/eos/out/*:1", "unhandled:/eos/out/other/1"}));

    // "/orv/*" as an address has three fields: it takes the three-field
    // delegate and leaves the six-field one.
    EXPECT_EQ(socket.RemoveMethodDelegate(QStringLiteral("/orv/*")), 1);
    EXPECT_EQ(socket.MethodDelegateCount(), 3);

    // A handler that destroys its socket ends the packet there.
    auto doomed = std::make_unique<OSCUDPSocket>();
    int calls = 0;
    doomed->AddMethodDelegate({QStringLiteral("/close")}, [&](const OSCMethodDelegate&, const QList<OSCParameter>&) {
        ++calls;
        // This runs inside Deliver and destroys the socket together with its delegates. Deliver
        // must not touch its members afterwards, and the handler counts first because its own
        // captures may be gone after the reset.
        doomed.reset();
    });
    doomed->Deliver({OSCMethod(QStringLiteral("/close"), {}), OSCMethod(QStringLiteral("/close"), {})});
    // The packet holds two such messages, so a count of 2 would mean that Deliver went on after
    // the socket was gone.
    EXPECT_EQ(calls, 1);
}

TEST(OSCTCPSockets, PacketsTravelInTheirFramingBothWays)
{
    for (const bool slip : {false, true}) {
        TcpPeer peer;
        ASSERT_TRUE(peer.listening);
        TcpLink link(peer, slip);
        ASSERT_TRUE(link.connected) << slip;
        EXPECT_EQ(link.socket->Port(), peer.server.serverPort());
        EXPECT_TRUE(link.socket->RemoteAddress().isLoopback());

        // A payload holding the SLIP END and ESC bytes must come through whole.
        const QByteArray packet
            = OSCMethod(QStringLiteral("/b"), {OSCParameter::Blob(QByteArray("\xC0\xDB", 2)), OSCParameter::Int32(-64)}).Encode();
        ASSERT_TRUE(link.socket->SendPacket(packet));
        link.socket->Flush();
        // The framers build the expected bytes, and the checks below then test the frame's ends or
        // its size prefix without them.
        const QByteArray expected = slip ? OSCSLIPFramer::Frame(packet) : OSCLengthFramer::Frame(packet);
        EXPECT_EQ(peer.Received(expected.size()), expected) << slip;
        if (slip) {
            EXPECT_EQ(expected.front(), char(0xC0));
            EXPECT_EQ(expected.back(), char(0xC0));
        } else {
            EXPECT_EQ(qFromBigEndian<quint32>(expected.constData()), quint32(packet.size()));
        }

        // From the console: two frames in one write, the second split.
        const auto frame = [&](const char* address) {
            return slip ? OSCSLIPFramer::Frame(Message(address)) : OSCLengthFramer::Frame(Message(address));
        };
        const QByteArray two = frame("/one") + frame("/two");
        // Everything but the last 3 bytes goes first. The flush and the wait let the socket read
        // an incomplete second frame; without them both writes could arrive as one.
        peer.peer->write(two.left(two.size() - 3));
        peer.peer->flush();
        QTest::qWait(30);
        peer.peer->write(two.right(3));
        ASSERT_TRUE(link.WaitFor(2)) << slip;
        EXPECT_EQ(link.seen, (QStringList{"unhandled:/one", "unhandled:/two"})) << slip;

        link.socket->Close();
        EXPECT_FALSE(link.socket->IsConnected());
        EXPECT_FALSE(link.socket->SendPacket(packet));
    }
}

TEST(OSCTCPSockets, AHostileStreamIsDroppedAndTheLinkCarriesOn)
{
    // A length prefix of 0x7FFFFFFF: the buffer is dropped, not allocated.
    {
        TcpPeer peer;
        TcpLink link(peer, false);
        ASSERT_TRUE(link.connected);
        peer.peer->write(QByteArray("\x7F\xFF\xFF\xFF", 4) + QByteArray(1000, 'x'));
        peer.peer->flush();
        // Nothing is expected to arrive, so there is no condition to wait for, and a fixed time
        // lets the socket read.
        QTest::qWait(50);
        EXPECT_LE(link.socket->Buffered(), kMaxStreamFrame + 4);
        EXPECT_TRUE(link.seen.isEmpty());
    }
    // An endless SLIP frame: held at the cap, dropped at the next END, and
    // the next frame is read.
    {
        TcpPeer peer;
        TcpLink link(peer, true);
        ASSERT_TRUE(link.connected);
        const QByteArray chunk(256 * 1024, 'z');
        // Twelve chunks of 256 KiB make 3 MiB. Checking after each one also catches a buffer that
        // outgrows the cap only for a while.
        for (int i = 0; i < 12; ++i) {
            peer.peer->write(chunk);
            peer.peer->flush();
            QTest::qWait(5);
            ASSERT_LE(link.socket->Buffered(), kMaxStreamFrame);
        }
        peer.peer->write(QByteArray(1, char(0xC0)) + OSCSLIPFramer::Frame(Message("/after")));
        ASSERT_TRUE(link.WaitFor(1));
        EXPECT_EQ(link.seen, QStringList{"unhandled:/after"});
    }
}

TEST(OSCTCPSockets, ARefusedConnectionIsReportedLater)
{
    quint16 port = 0;
    {
        // Port 0 lets the system pick a free port. The probe closes at the end of the block, which
        // leaves a port number where nothing is expected to listen.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    OSCTCPSocket socket;
    QList<int> codes;
    socket.ErrorOccurred = [&](int code) { codes << code; };
    // Connect only starts the attempt, so kNoError says nothing about the peer. The refusal comes
    // through ErrorOccurred once the event loop runs.
    EXPECT_EQ(socket.Connect(QHostAddress::LocalHost, port), SocketErrors::kNoError);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !codes.isEmpty(); }, 2000));
    EXPECT_EQ(codes.front(), SocketErrors::kLostConnection);
    EXPECT_FALSE(socket.IsConnected());
}
