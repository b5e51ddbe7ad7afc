#include "devices/osc/COSCSocket.h"
#include "platform/DebugLog.h"
#include "platform/SocketErrors.h"

#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

using AduroOSC::OSCMethod;
using AduroOSC::OSCParameter;
using ORV_OSC::COSCSocket;
using ORV_OSC::LinkTarget;

namespace {

// A free local port: bound, noted and let go.
QString FreePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return QString::number(probe.localPort());
}

// The console's end: receives what the link sends, and sends to the link.
struct Peer {
    explicit Peer(const QHostAddress& address = QHostAddress::LocalHost) { bound = socket.bind(address, 0); }
    QString Port() const { return QString::number(socket.localPort()); }
    void Send(const QByteArray& packet, quint16 port) { socket.writeDatagram(packet, QHostAddress::LocalHost, port); }
    QStringList Received(int atLeast)
    {
        QStringList lines;
        (void)QTest::qWaitFor(
            [&] {
                while (socket.hasPendingDatagrams()) {
                    QByteArray packet(int(socket.pendingDatagramSize()), Qt::Uninitialized);
                    socket.readDatagram(packet.data(), packet.size());
                    const auto m = OSCMethod::Decode(packet);
                    QString line = m ? m->Address + ' ' + m->TypeTags() : QStringLiteral("<malformed>");
                    if (m) {
                        for (const OSCParameter& p : m->Parameters) {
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
    const QString local = FreePort();
    ASSERT_EQ(link.ConnectToConsoleUDP(QStringLiteral("127.0.0.1"), local, QStringLiteral("127.0.0.1"), console.Port(),
                                       QStringLiteral("ETC EOS Family")),
              SocketErrors::kNoError);
    EXPECT_TRUE(link.IsConnected());
    EXPECT_EQ(link.LocalPort(), local.toLongLong());
    EXPECT_EQ(link.ConsolePort(), console.Port().toLongLong());

    link.EOS_SendKey(QStringLiteral("GO"));
    link.SendInt32(QStringLiteral("/i"), 4294967301LL);
    link.SendNilParameter(QStringLiteral("/n"));
    EXPECT_EQ(console.Received(4), (QStringList{"/eos/key/GO ,f 1.0", "/eos/key/GO ,f 0.0", "/i ,i 5", "/n ,N"}));

    link.CloseSocket();
    link.CloseSocket();
    EXPECT_FALSE(link.IsConnected());
    link.SendNilParameter(QStringLiteral("/n"));
    EXPECT_TRUE(console.Received(1).isEmpty());
}

TEST(OSCSocketUDP, ConnectFailuresGiveTheFrameworkCodes)
{
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    const QString busy = QString::number(holder.localPort());
    const struct {
        const char* name;
        QString localPort, consoleAddress, consolePort;
        int code;
    } cases[] = {
        {"port in use", busy, "127.0.0.1", "8000", SocketErrors::kAddressInUse},
        {"unknown host", FreePort(), "no-such-host.invalid", "8000", SocketErrors::kNameResolution},
        {"console port no number", FreePort(), "127.0.0.1", "abc", SocketErrors::kInvalidPort},
        {"local port too large", "70000", "127.0.0.1", "8000", SocketErrors::kInvalidPort},
    };
    for (const auto& c : cases) {
        COSCSocket link;
        EXPECT_EQ(link.ConnectToConsoleUDP(QString(), c.localPort, c.consoleAddress, c.consolePort, QStringLiteral("None")),
                  c.code)
            << c.name;
        EXPECT_FALSE(link.IsConnected()) << c.name;
        EXPECT_EQ(link.ConsoleAddress(), c.consoleAddress) << c.name;
    }
}

TEST(OSCSocketUDP, TheConsolesMessagesAreTakenOnlyFromTheConsole)
{
    Peer console;
    Peer tablet(QHostAddress(QStringLiteral("127.0.0.2")));
    COSCSocket link;
    QStringList actions;
    link.SetActionSink([&](LinkTarget, const QString& action, const QString& value) { actions << action + '=' + value; });
    ASSERT_EQ(link.ConnectToConsoleUDP(QString(), FreePort(), QStringLiteral("127.0.0.1"), console.Port(),
                                       QStringLiteral("ETC EOS Family")),
              SocketErrors::kNoError);
    const quint16 port = quint16(link.LocalPort());
    const QByteArray fire = OSCMethod(QStringLiteral("/eos/out/event/cue/1/5/fire"), {}).Encode();
    const QByteArray orv = OSCMethod(QStringLiteral("/orv/cuelist/goto/cue/stop"), {}).Encode();

    console.Send(fire, port);
    (void)QTest::qWaitFor([&] { return actions.size() >= 2; }, 1000);
    EXPECT_EQ(actions, (QStringList{"Goto CueListCue=1\\5", "Goto Cue=5"}));

    actions.clear();
    DebugLog::Capture log;
    if (tablet.bound) {
        tablet.Send(fire, port);
        tablet.Send(fire, port);
        tablet.Send(orv, port);
        QTest::qWait(100);
        EXPECT_TRUE(actions.isEmpty());
        EXPECT_EQ(log.lines().size(), 1);
        link.EnableORVOSC();
        tablet.Send(orv, port);
        (void)QTest::qWaitFor([&] { return !actions.isEmpty(); }, 1000);
        EXPECT_EQ(actions, QStringList{"OSC Stop Cue="});
    }

    // Garbage and a bundle from the console: the bundle's messages in order.
    actions.clear();
    console.Send(QByteArray("\xFF\x00garbage", 9), port);
    console.Send(AduroOSC::EncodeBundle({OSCMethod(QStringLiteral("/eos/out/event/cue/2/7/stop"), {}),
                                         OSCMethod(QStringLiteral("/eos/out/event/cue/2/7/resume"), {})}),
                 port);
    (void)QTest::qWaitFor([&] { return actions.size() >= 2; }, 1000);
    EXPECT_EQ(actions, (QStringList{"Stop Cue=7", "Resume Cue=7"}));
}
