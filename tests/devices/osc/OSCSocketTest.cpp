/*
 * Runs COSCSocket against real sockets on the loopback interface, over UDP and over TCP in both
 * framings. The tests look at the bytes the console's end receives, the code a connect returns,
 * and where incoming messages end up: the action sink, the command line sink, the virtual console
 * or a delegate of the console type. A UDP connect is usable as soon as it returns kNoError, while
 * over TCP that code means the attempt has started and IsConnected must be waited for. Network
 * traffic moves while Qt's event loop runs, so the tests wait with qWaitFor, and use a fixed qWait
 * where nothing more should come.
 */
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "platform/runtime/DebugLog.h"
#include "platform/network/SocketErrors.h"
#include "support/FreePorts.h"
#include "support/TcpPeer.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

using AduroOSC::OSCMethod;
using AduroOSC::OSCParameter;
using ORV_OSC::COSCSocket;
using ORV_OSC::LinkTarget;

namespace {

// The console's end: receives what the link sends, and sends to the link.
struct Peer {
    // Port 0 lets the system choose a free port. The outcome is kept because not every system lets
    // a socket bind to a loopback address other than 127.0.0.1.
    explicit Peer(const QHostAddress& address = QHostAddress::LocalHost) { bound = socket.bind(address, 0); }
    QString Port() const { return QString::number(socket.localPort()); }
    void Send(const QByteArray& packet, quint16 port) { socket.writeDatagram(packet, QHostAddress::LocalHost, port); }
    // Waits up to 500 ms for the given number of packets and returns what came, which may be fewer
    // or more. The result of the wait is dropped on purpose: the caller compares the lines, and a
    // shortfall shows there. A line is address, type tags and numeric values, such as "/i ,i 5".
    QStringList Received(int atLeast)
    {
        QStringList lines;
        (void)QTest::qWaitFor(
            [&] {
                // The condition is polled many times, so it empties the queue on each pass and
                // adds to the list outside the lambda.
                while (socket.hasPendingDatagrams()) {
                    // Sized from the waiting datagram, since a read into a smaller buffer would
                    // lose the rest of it.
                    QByteArray packet(int(socket.pendingDatagramSize()), Qt::Uninitialized);
                    socket.readDatagram(packet.data(), packet.size());
                    const auto m = OSCMethod::Decode(packet);
                    // A packet that does not decode still takes a line, so it counts and spoils
                    // the comparison instead of vanishing.
                    QString line = m ? m->Address + ' ' + m->TypeTags() : QStringLiteral("<malformed>");
                    if (m) {
                        for (const OSCParameter& p : m->Parameters) {
                            // Floats are printed with one decimal, so a key press reads 1.0. Types
                            // other than Float32 and Int32 show through their tag alone, as in "/n
                            // ,N".
                            if (p.Type() == AduroOSC::OSCType::Float32)
                                line += ' ' + QString::number(p.Float32Value(), 'f', 1);
                            if (p.Type() == AduroOSC::OSCType::Int32)
                                line += ' ' + QString::number(p.Int32Value());
                        }
                    }
                    lines << line;
                }
                return lines.size() >= atLeast;
            },
            500);
        return lines;
    }
    QUdpSocket socket;
    bool bound = false;
};

} // namespace

TEST(OSCSocketUDP, ConnectsAndSendsTheConsoleCommands)
{
    Peer console;
    COSCSocket link;
    const QString local = FreeUdpPort();
    ASSERT_EQ(link.ConnectToConsoleUDP(QStringLiteral("127.0.0.1"), local, QStringLiteral("127.0.0.1"), console.Port(),
                                       QStringLiteral("ETC EOS Family")),
              SocketErrors::kNoError);
    EXPECT_TRUE(link.IsConnected());
    EXPECT_EQ(link.LocalPort(), local.toLongLong());
    EXPECT_EQ(link.ConsolePort(), console.Port().toLongLong());

    // One call sends two packets, 1.0 for the press and 0.0 for the release, so the three calls
    // here make four lines.
    link.EOS_SendKey(QStringLiteral("GO"));
    // This is 2 to the power 32 plus 5. The parameter is 32 bits wide and the low bits are kept,
    // so 5 arrives.
    link.SendInt32(QStringLiteral("/i"), 4294967301LL);
    link.SendNilParameter(QStringLiteral("/n"));
    EXPECT_EQ(console.Received(4), (QStringList{"/eos/key/GO ,f 1.0", "/eos/key/GO ,f 0.0", "/i ,i 5", "/n ,N"}));

    link.CloseSocket();
    // Closing a link that is already closed must do no harm.
    link.CloseSocket();
    EXPECT_FALSE(link.IsConnected());
    // A send on a closed link goes nowhere and does not fail. The empty answer below takes the
    // full 500 ms, as no packet ends the wait early.
    link.SendNilParameter(QStringLiteral("/n"));
    EXPECT_TRUE(console.Received(1).isEmpty());
}

TEST(OSCSocketUDP, BothMacroFiresSendTheMacroAsText)
{
    Peer console;
    COSCSocket link;
    ASSERT_EQ(link.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), console.Port(), QString()),
              SocketErrors::kNoError);
    // A number and a text must give the same packet: 12 goes out as the string "12" without
    // decimals, while 5.5 keeps its fraction.
    link.EOS_FireMacro(12);
    link.EOS_SendMacroFire(QStringLiteral("12"));
    link.EOS_FireMacro(5.5);
    // Read here by hand because Peer::Received does not print string values.
    QStringList texts;
    (void)QTest::qWaitFor(
        [&] {
            while (console.socket.hasPendingDatagrams()) {
                QByteArray packet(int(console.socket.pendingDatagramSize()), Qt::Uninitialized);
                console.socket.readDatagram(packet.data(), packet.size());
                const auto m = OSCMethod::Decode(packet);
                // The count is checked first, since the next line reads parameter 0.
                if (m && m->Parameters.size() == 1)
                    texts << m->Address + ' ' + m->TypeTags() + ' ' + m->Parameters[0].StringValue();
            }
            return texts.size() >= 3;
        },
        500);
    EXPECT_EQ(texts, (QStringList{"/eos/macro/fire ,s 12", "/eos/macro/fire ,s 12", "/eos/macro/fire ,s 5.5"}));
}

TEST(OSCSocketUDP, ConnectFailuresGiveTheFrameworkCodes)
{
    // Held open for the whole test, so the connect in the first row finds its local port taken.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    const QString busy = QString::number(holder.localPort());
    const struct {
        const char* name;
        QString localPort, consoleAddress, consolePort;
        int code;
    } cases[] = {
        {"port in use", busy, "127.0.0.1", "8000", SocketErrors::kAddressInUse},
        {"unknown host", FreeUdpPort(), "no-such-host.invalid", "8000", SocketErrors::kNameResolution},
        {"console port no number", FreeUdpPort(), "127.0.0.1", "abc", SocketErrors::kInvalidPort},
        {"local port too large", "70000", "127.0.0.1", "8000", SocketErrors::kInvalidPort},
    };
    for (const auto& c : cases) {
        COSCSocket link;
        EXPECT_EQ(link.ConnectToConsoleUDP(QString(), c.localPort, c.consoleAddress, c.consolePort, QStringLiteral("None")),
                  c.code)
            << c.name;
        EXPECT_FALSE(link.IsConnected()) << c.name;
        // The address given is kept even when the connect fails, including a name that does not
        // resolve.
        EXPECT_EQ(link.ConsoleAddress(), c.consoleAddress) << c.name;
    }
}

TEST(OSCSocketUDP, TheConsolesMessagesAreTakenOnlyFromTheConsole)
{
    Peer console;
    // Sends from a second loopback address, which lets the link tell it from the console at
    // 127.0.0.1. Where that address cannot be bound, the block that uses it is skipped.
    Peer tablet(QHostAddress(QStringLiteral("127.0.0.2")));
    COSCSocket link;
    QStringList actions;
    link.SetActionSink([&](LinkTarget, const QString& action, const QString& value) { actions << action + '=' + value; });
    ASSERT_EQ(link.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), console.Port(),
                                       QStringLiteral("ETC EOS Family")),
              SocketErrors::kNoError);
    const quint16 port = quint16(link.LocalPort());
    const QByteArray fire = OSCMethod(QStringLiteral("/eos/out/event/cue/1/5/fire"), {}).Encode();
    const QByteArray orv = OSCMethod(QStringLiteral("/orv/cuelist/goto/cue/stop"), {}).Encode();

    // One fire message makes two actions, in this order: cue 5 of list 1 first as "1\5", then the
    // cue number alone.
    console.Send(fire, port);
    (void)QTest::qWaitFor([&] { return actions.size() >= 2; }, 1000);
    EXPECT_EQ(actions, (QStringList{"Goto CueListCue=1\\5", "Goto Cue=5"}));

    actions.clear();
    // Starts after the connect, so the line logged by connecting is not counted below.
    DebugLog::Capture log;
    if (tablet.bound) {
        tablet.Send(fire, port);
        tablet.Send(fire, port);
        tablet.Send(orv, port);
        // Nothing should happen, so there is no condition to wait for; the event loop just gets
        // time to take in all three packets.
        QTest::qWait(100);
        EXPECT_TRUE(actions.isEmpty());
        // Three packets were turned away and one line was logged, so a chatty stranger does not
        // fill the log.
        EXPECT_EQ(log.lines().size(), 1);
        // With the switch on, the "/orv/" message that was dropped a moment ago is accepted from
        // the same sender.
        link.EnableORVOSC();
        tablet.Send(orv, port);
        (void)QTest::qWaitFor([&] { return !actions.isEmpty(); }, 1000);
        EXPECT_EQ(actions, QStringList{"OSC Stop Cue="});
    }

    // Garbage and a bundle from the console: the bundle's messages in order.
    actions.clear();
    // The length is given because the data holds a zero byte, at which a plain C string would end:
    // 2 bytes and 7 letters make 9. No action comes of it, and the bundle sent next is still
    // handled.
    console.Send(QByteArray("\xFF\x00garbage", 9), port);
    console.Send(AduroOSC::EncodeBundle({OSCMethod(QStringLiteral("/eos/out/event/cue/2/7/stop"), {}),
                                         OSCMethod(QStringLiteral("/eos/out/event/cue/2/7/resume"), {})}),
                 port);
    (void)QTest::qWaitFor([&] { return actions.size() >= 2; }, 1000);
    EXPECT_EQ(actions, (QStringList{"Stop Cue=7", "Resume Cue=7"}));
}

TEST(OSCSocketTCP, ConnectsInEitherFramingAndRoutesTheConsolesMessages)
{
    // Everything below is done once with length framing and once with SLIP, on a new peer and link
    // each time.
    for (const bool slip : {false, true}) {
        TcpPeer console;
        ASSERT_TRUE(console.listening);
        COSCSocket link;
        // Planted so that the checks below can tell a value left alone from one written by the
        // connect.
        link.SetConsoleAddress(QStringLiteral("earlier"));
        link.SetConsolePort(1);
        QStringList shown;
        link.SetCommandLineSink([&](const QString& line) { shown << line; });
        auto virtualConsole = std::make_shared<VirtualConsole::CVirtualConsole>(1);
        // Must be in place before the connect, which logs its line before it returns.
        DebugLog::Capture log;
        ASSERT_EQ(link.ConnectToConsoleTCP(QString(), QStringLiteral("127.0.0.1"), console.Port(),
                                           QStringLiteral("ETC EOS Family"), slip),
                  SocketErrors::kNoError);
        EXPECT_EQ(log.lines(), QStringList{slip ? "OSC v1.0 (TCP SLIP)" : "OSC v1.0"});
        EXPECT_FALSE(link.GetUseUDP());
        EXPECT_EQ(link.GetUseTCPSLIP(), slip);
        // A TCP link has no port of its own; the console's is shown, and
        // the console's address waits for the connection.
        EXPECT_EQ(link.GetLocalPort(), console.Port().toLongLong());
        EXPECT_EQ(link.GetConsoleAddress(), QStringLiteral("earlier"));
        // The connection completes in the event loop. Until then the old console address is still
        // reported, and afterwards the new one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.IsConnected(); }, 2000));
        ASSERT_TRUE(console.Accept());
        EXPECT_EQ(link.GetConsoleAddress(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(link.GetConsolePort(), console.Port().toLongLong());
        link.SetVirtualConsole(virtualConsole);

        link.EOS_SendKey(QStringLiteral("GO"));
        const QByteArray down = OSCMethod(QStringLiteral("/eos/key/GO"), {OSCParameter::Float32(1)}).Encode();
        const QByteArray up = OSCMethod(QStringLiteral("/eos/key/GO"), {OSCParameter::Float32(0)}).Encode();
        const auto frame
            = [&](const QByteArray& p) { return slip ? AduroOSC::OSCSLIPFramer::Frame(p) : AduroOSC::OSCLengthFramer::Frame(p); };
        // TCP is a stream without packet borders, so press and release are compared as one run of
        // bytes.
        const QByteArray expected = frame(down) + frame(up);
        EXPECT_EQ(console.Received(expected.size()), expected);

        // The registered command line and the routed active channels both
        // arrive over the stream.
        console.peer->write(
            frame(OSCMethod(QStringLiteral("/eos/out/cmd"), {OSCParameter::String(QStringLiteral("LIVE : Cmd: Chan 7 #"))})
                      .Encode())
            + frame(OSCMethod(QStringLiteral("/eos/out/active/chan"), {OSCParameter::String(QStringLiteral("2-4"))}).Encode()));
        // The range "2-4" is written out as single channels. It was sent after the command line,
        // and a stream keeps its order, so the command line has arrived too and needs no wait of
        // its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return virtualConsole->GetChannelSelectionText() == QLatin1String("2,3,4"); }, 2000))
            << slip;
        EXPECT_EQ(shown, QStringList{"LIVE : Cmd: Chan 7 #"});

        link.CloseSocket();
        EXPECT_FALSE(link.IsConnected());
        // Closing also lets go of the virtual console, so a link that is opened again needs it set
        // anew.
        EXPECT_EQ(link.GetVirtualConsole(), nullptr);
    }
}

TEST(OSCSocketTCP, ConnectFailuresComeAtOnceOrInTheLog)
{
    // These are found out before the call returns, unlike a refused connection, which shows up
    // later.
    const struct {
        const char* name;
        QString address, port;
        int code;
    } cases[] = {
        {"unknown host", "no-such-host.invalid", "3032", SocketErrors::kNameResolution},
        {"port zero", "127.0.0.1", "0", SocketErrors::kInvalidPort},
        {"port no number", "127.0.0.1", "abc", SocketErrors::kInvalidPort},
    };
    for (const auto& c : cases) {
        COSCSocket link;
        EXPECT_EQ(link.ConnectToConsoleTCP(QString(), c.address, c.port, QStringLiteral("None"), false), c.code) << c.name;
        EXPECT_FALSE(link.IsConnected()) << c.name;
        // After a failed connect there is no link to send on, and the call must simply do nothing.
        link.SendString(QStringLiteral("/a"), QStringLiteral("b"));
    }

    // Nobody listening: the connect is under way, the refusal is logged
    // with its code.
    QString closedPort;
    {
        // The peer lives just long enough to be given a port. Leaving the block closes it, which
        // gives a port number with no listener behind it.
        TcpPeer gone;
        closedPort = gone.Port();
    }
    DebugLog::Capture log;
    COSCSocket link;
    EXPECT_EQ(link.ConnectToConsoleTCP(QString(), QStringLiteral("127.0.0.1"), closedPort, QStringLiteral("None"), false),
              SocketErrors::kNoError);
    // The first line comes from the connect itself, the second from the refusal, hence the index 1
    // below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() >= 2; }, 2000));
    EXPECT_EQ(log.lines().at(1), QStringLiteral("OSC TCP error : 102"));
    EXPECT_FALSE(link.IsConnected());
}

TEST(OSCSocketRouting, EachConnectInstallsOneSetOfTheConsoleTypesDelegates)
{
    // An unknown type, "None" and an empty type install nothing; connecting must work for them all
    // the same.
    const struct {
        const char* consoleType;
        qsizetype delegates;
    } cases[] = {{"ETC EOS Family", 3}, {"Highend Whole Hog 4", 1}, {"PRG Vx76 Console", 0}, {"None", 0}, {"", 0}};
    for (const auto& c : cases) {
        COSCSocket link;
        // Connects twice on the same link: an Eos link must still have 3 delegates and not 6, or
        // its messages would be handled twice.
        for (int i = 0; i < 2; ++i)
            link.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), QStringLiteral("8000"),
                                     QString::fromLatin1(c.consoleType));
        ASSERT_TRUE(link.ActiveSocket()) << c.consoleType;
        EXPECT_EQ(link.ActiveSocket()->MethodDelegateCount(), c.delegates) << c.consoleType;
        // The "/orv/" space is never registered: removing it keeps the
        // console's delegates.
        link.RemoveORVDelegates();
        EXPECT_EQ(link.ActiveSocket()->MethodDelegateCount(), c.delegates) << c.consoleType;
    }

    // Unhandled messages reach the routing on every console type.
    COSCSocket link;
    QStringList actions;
    link.SetActionSink([&](LinkTarget, const QString& action, const QString&) { actions << action; });
    // Switched on before the connect, and still on after it, as the delivered message below shows.
    link.EnableORVOSC();
    ASSERT_EQ(link.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), QStringLiteral("8000"),
                                       QStringLiteral("PRG Vx76 Console")),
              SocketErrors::kNoError);
    ASSERT_TRUE(link.ActiveSocket());
    // Hands decoded messages straight to the socket without the network. The sink has run by the
    // time the call returns, so no wait is needed.
    link.ActiveSocket()->Deliver({OSCMethod(QStringLiteral("/orv/cuelist/goto/cue/stop"), {})});
    EXPECT_EQ(actions, QStringList{"OSC Stop Cue"});

    // An Eos link hands the console's version reply to its own delegate.
    COSCSocket eos;
    ASSERT_EQ(eos.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), QStringLiteral("8000"),
                                      QStringLiteral("ETC EOS Family")),
              SocketErrors::kNoError);
    ASSERT_TRUE(eos.ActiveSocket());
    eos.ActiveSocket()->Deliver(
        {OSCMethod(QStringLiteral("/eos/out/get/version"), {AduroOSC::OSCParameter::String(QStringLiteral("3.2.1"))})});
    EXPECT_EQ(eos.EOSConsoleVersion(), QStringLiteral("3.2.1"));

    // The flag names the transport: a UDP socket is no use once it says TCP.
    link.SetUseUDP(false);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(link.ActiveSocket(), nullptr);
}

TEST(OSCSocketRouting, LocalAddressesAreTheInterfacesInTheSystemsOrder)
{
    // One row per interface that has an IPv4 address, its first, loopback
    // where the system lists it.
    QStringList expected;
    // Builds the expected list from Qt's own interface list, so the test holds on any machine.
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& entry : face.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                // The break leaves the inner loop: an interface with two IPv4 addresses adds its
                // first, and one with IPv6 addresses alone adds no row.
                expected << entry.ip().toString();
                break;
            }
    const QStringList addresses = COSCSocket::LocalIPv4Addresses();
    ASSERT_FALSE(addresses.isEmpty());
    EXPECT_EQ(addresses, expected);
    EXPECT_TRUE(addresses.contains(QStringLiteral("127.0.0.1")));

    // An address no interface has leaves from the default interface.
    COSCSocket link;
    ASSERT_EQ(link.ConnectToConsoleUDP(QStringLiteral("203.0.113.9"), FreeUdpPort(), QStringLiteral("127.0.0.1"),
                                       QStringLiteral("8000"), QStringLiteral("None")),
              SocketErrors::kNoError);
    EXPECT_EQ(link.GetLocalAddress(), QStringLiteral("0.0.0.0"));
    // The same link connects again, and this time the address exists and is kept.
    ASSERT_EQ(link.ConnectToConsoleUDP(QStringLiteral("127.0.0.1"), FreeUdpPort(), QStringLiteral("127.0.0.1"),
                                       QStringLiteral("8000"), QStringLiteral("None")),
              SocketErrors::kNoError);
    EXPECT_EQ(link.GetLocalAddress(), QStringLiteral("127.0.0.1"));
}

TEST(OSCSocketRouting, AHandlerThatClosesTheLinkEndsThePacketThere)
{
    // Over UDP: a bundle whose first message makes the show close the link.
    {
        Peer console;
        COSCSocket link;
        QStringList actions;
        // Closes the link from inside its own delivery, while the second message of the bundle is
        // already decoded or still waiting in the packet.
        link.SetActionSink([&](LinkTarget, const QString& action, const QString&) {
            actions << action;
            link.CloseSocket();
        });
        ASSERT_EQ(link.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), console.Port(),
                                           QStringLiteral("ETC EOS Family")),
                  SocketErrors::kNoError);
        // Both messages travel in one datagram, so closing the socket alone would not hold back
        // the second; the delivery itself has to stop.
        console.Send(AduroOSC::EncodeBundle({OSCMethod(QStringLiteral("/eos/out/event/cue/1/1/stop"), {}),
                                             OSCMethod(QStringLiteral("/eos/out/event/cue/1/2/stop"), {})}),
                     quint16(link.GetLocalPort()));
        (void)QTest::qWaitFor([&] { return !actions.isEmpty(); }, 1000);
        // The wait above ends with the first action. This gives a wrongly delivered second one
        // time to show.
        QTest::qWait(20);
        EXPECT_EQ(actions, QStringList{"Stop Cue"});
        EXPECT_FALSE(link.IsConnected());
    }
    // Over TCP: two frames in one read.
    {
        TcpPeer console;
        COSCSocket link;
        QStringList actions;
        link.SetActionSink([&](LinkTarget, const QString& action, const QString&) {
            actions << action;
            link.CloseSocket();
        });
        ASSERT_EQ(link.ConnectToConsoleTCP(QString(), QStringLiteral("127.0.0.1"), console.Port(),
                                           QStringLiteral("ETC EOS Family"), false),
                  SocketErrors::kNoError);
        // A TCP link must be up before the console can accept it and write to it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.IsConnected(); }, 2000));
        ASSERT_TRUE(console.Accept());
        const auto frame = [](const char* address) {
            return AduroOSC::OSCLengthFramer::Frame(OSCMethod(QString::fromLatin1(address), {}).Encode());
        };
        // Written in one call so that both frames can arrive together. The second may then already
        // be in the link's buffer when the first one closes it, and must be left there.
        console.peer->write(frame("/eos/out/event/cue/1/1/stop") + frame("/eos/out/event/cue/1/2/stop"));
        (void)QTest::qWaitFor([&] { return !actions.isEmpty(); }, 1000);
        QTest::qWait(20);
        EXPECT_EQ(actions, QStringList{"Stop Cue"});
        EXPECT_FALSE(link.IsConnected());
    }
}
