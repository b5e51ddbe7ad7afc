/*
 * Drives the OSC setup dialog without showing it, with a socket, preferences and scripted prompts
 * behind it. Fill takes the socket's settings into the controls, the tests then change the widgets
 * directly, and Action_Connect passes the controls' values to the socket. A connect that succeeds
 * also stores them in modPreferences; one that fails leaves one message in the prompts and stores
 * nothing. Fill has to run before the controls are read or changed, and a link that opens or
 * closes later is looked at through a newly filled dialog.
 */
#include "common/preferences/modPreferences.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "devices/osc/dlogOSCSetup.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/network/SocketErrors.h"
#include "support/CaptionFit.h"
#include "support/FreePorts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QUdpSocket>
#include <gtest/gtest.h>

using ORV_OSC::COSCSocket;

namespace {

// Preferences and the local address list outlive a single test, so both are set on the way in and
// put back on the way out. gtest runs TearDown before it destroys the members, so the address list
// is still alive when its pointer is withdrawn.
class OSCSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        modPreferences::ResetToDefaults();
        COSCSocket::SetLocalAddressesForTests(&addresses);
    }
    void TearDown() override
    {
        COSCSocket::SetLocalAddressesForTests(nullptr);
        modPreferences::ResetToDefaults();
    }

    // The dialog filled from the socket, its controls' state in one line.
    static QString State(const dlogOSCSetup& d)
    {
        // The order is protocol, console type, local address, local port, console port,
        // Disconnect, ORV box. A disabled local port gets "(off)" after its text, so an emptied
        // and disabled one reads "|(off)|". The console's address is not in the row and has to be
        // checked separately.
        return d.popmSocketType->currentText() + '|' + d.popmConsoleType->currentText() + '|' + d.popmLocalAddress->currentText()
               + '|' + d.textLocalPort->text() + (d.textLocalPort->isEnabled() ? "" : "(off)") + '|' + d.textConsolePort->text()
               + '|' + (d.pushDisconnect->isEnabled() ? "disconnect" : "-") + '|'
               + (d.ckbxEnableORVOSC->isChecked() ? "orv" : "-");
    }

    QStringList addresses{QStringLiteral("127.0.0.1"), QStringLiteral("192.168.1.5")};
    COSCSocket socket;
    ScriptedPrompts prompts;
    // Built from prompts, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    ScopedPrompts scoped{prompts};
};

TEST_F(OSCSetup, OpensFromTheSocketsSettings)
{
    dlogOSCSetup fresh;
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("OSC Setup"));
    EXPECT_EQ(fresh.windowModality(), Qt::WindowModal);
    fresh.Fill(&socket);
    EXPECT_TRUE(CaptionsFit(&fresh));
    EXPECT_EQ(State(fresh), QStringLiteral("TCP (OSC 1.0)|None|127.0.0.1|(off)|8000|-|-"));
    EXPECT_FALSE(fresh.textConsoleAddress->text().isEmpty());

    // Under UDP the stored ports are shown as they are, 9100 and 8100. Under TCP the local port is
    // blanked and the console port follows the type: 3050 becomes 3032 for Eos, 9999 becomes 8000
    // for grandMA3. The type is matched without regard to case, an unlisted type shows as None,
    // and an empty or vanished local address shows the first one listed.
    const struct {
        const char* name;
        bool udp, slip, orv;
        const char* type;
        const char* localAddress;
        int64_t localPort, consolePort;
        const char* state;
    } cases[] = {
        {"udp", true, false, true, "Highend Whole Hog 4", "192.168.1.5", 9100, 8100,
         "UDP|Highend Whole Hog 4|192.168.1.5|9100|8100|-|orv"},
        {"udp eos keeps its ports", true, false, false, "ETC EOS Family", "", 9100, 8100,
         "UDP|ETC EOS Family|127.0.0.1|9100|8100|-|-"},
        {"tcp eos", false, false, false, "etc eos family", "", 3050, 3050,
         "TCP (OSC 1.0)|ETC EOS Family|127.0.0.1|(off)|3032|-|-"},
        {"slip ma3", false, true, false, "grandMA3", "", 9999, 9999, "TCP (OSC 1.1) SLIP|grandMA3|127.0.0.1|(off)|8000|-|-"},
        {"unknown type, gone address", true, false, false, "PRG Vx76 Console", "10.9.9.9", 1, 2, "UDP|None|127.0.0.1|1|2|-|-"},
    };
    for (const auto& c : cases) {
        // A new socket for each row, so no setting carries over from the row before.
        COSCSocket s;
        s.SetUseUDP(c.udp);
        s.SetUseTCPSLIP(c.slip);
        s.SetEnableORVOSC(c.orv);
        s.SetConsoleType(QString::fromLatin1(c.type));
        s.SetLocalAddress(QString::fromLatin1(c.localAddress));
        s.SetLocalPort(c.localPort);
        s.SetConsolePort(c.consolePort);
        dlogOSCSetup d;
        d.Fill(&s);
        EXPECT_EQ(State(d), QString::fromLatin1(c.state)) << c.name;
    }

    // No interfaces: the popup stays empty.
    const QStringList none;
    // An empty list stands for a machine without interfaces; the null pointer in TearDown instead
    // ends the override.
    COSCSocket::SetLocalAddressesForTests(&none);
    dlogOSCSetup bare;
    bare.Fill(&socket);
    EXPECT_EQ(bare.popmLocalAddress->count(), 0);
}

TEST_F(OSCSetup, ProtocolAndConsoleTypeSetThePortControls)
{
    dlogOSCSetup d;
    d.Fill(&socket);
    // Index 0 is UDP, the protocol that has a local port of its own, so the field is enabled
    // again.
    d.popmSocketType->setCurrentIndex(0);
    EXPECT_TRUE(d.textLocalPort->isEnabled());
    // The emptied local port stays empty on the way back to UDP.
    EXPECT_EQ(d.textLocalPort->text(), QString());
    d.textLocalPort->setText(QStringLiteral("9001"));
    d.textConsoleAddress->setText(QStringLiteral("10.0.0.5"));
    // Under UDP the choice of Eos leaves the console port at 8000. The same type moves it to 3032
    // once the protocol below becomes TCP, which also drops the typed 9001.
    d.popmConsoleType->setCurrentIndex(1);
    EXPECT_EQ(State(d), QStringLiteral("UDP|ETC EOS Family|127.0.0.1|9001|8000|-|-"));
    d.popmSocketType->setCurrentIndex(2);
    EXPECT_EQ(State(d), QStringLiteral("TCP (OSC 1.1) SLIP|ETC EOS Family|127.0.0.1|(off)|3032|-|-"));
    // Leaving Eos under TCP takes the port from 3032 back to 8000.
    d.popmConsoleType->setCurrentIndex(3);
    EXPECT_EQ(d.textConsolePort->text(), QStringLiteral("8000"));
    // A port typed by hand survives a change between two types that are not Eos: 7000 is still
    // there after the switch from index 3 to index 2.
    d.textConsolePort->setText(QStringLiteral("7000"));
    d.popmConsoleType->setCurrentIndex(2);
    EXPECT_EQ(State(d), QStringLiteral("TCP (OSC 1.1) SLIP|Highend Whole Hog 4|127.0.0.1|(off)|7000|-|-"));
    // No choice of protocol or console type touches the console's address.
    EXPECT_EQ(d.textConsoleAddress->text(), QStringLiteral("10.0.0.5"));
}

TEST_F(OSCSetup, FailedConnectsShowTheirMessageAndKeepTheDialog)
{
    // Bound to port 0, so the system picks a free one. The socket lives to the end of the test,
    // which keeps that port taken for the "port in use" row.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    const QString busy = QString::number(holder.localPort());
    const QString invalidPort = QStringLiteral("Invalid Port Error.\nInvalid port number.");
    // The protocol is the index in the socket type popup. Ports are text, as a user types them, so
    // that empty, non-numeric and too large values (65536 is one past the last port) can be tried.
    const struct {
        const char* name;
        int protocol;
        QString localPort, address, consolePort, message;
    } cases[] = {
        {"unknown host", 0, FreeUdpPort(), "no-such-host.invalid", "8000",
         "Name Resolution Error.\nInvalid/unreachable address."},
        {"port in use", 0, busy, "127.0.0.1", "8000", "Port is already in use, probably by another application."},
        {"emptied local port", 0, "", "127.0.0.1", "8000", invalidPort},
        {"console port too large", 1, "", "127.0.0.1", "65536", invalidPort},
        {"console port no number", 2, "", "127.0.0.1", "x", invalidPort},
    };
    for (const auto& c : cases) {
        prompts.clear();
        // Makes the empty address checked at the end of the loop a result of this row alone.
        modPreferences::ResetToDefaults();
        dlogOSCSetup d;
        d.Fill(&socket);
        d.popmSocketType->setCurrentIndex(c.protocol);
        d.textLocalPort->setText(c.localPort);
        d.textConsoleAddress->setText(c.address);
        d.textConsolePort->setText(c.consolePort);
        // Ticked so that the check on the socket below proves something: the switch must not reach
        // the socket when the connect fails.
        d.ckbxEnableORVOSC->setChecked(true);
        EXPECT_FALSE(d.Action_Connect()) << c.name;
        EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.name;
        // A QDialog starts out with Rejected as its result, so this shows that the failed connect
        // did not accept it.
        EXPECT_EQ(d.result(), QDialog::Rejected) << c.name;
        EXPECT_FALSE(socket.GetEnableORVOSC()) << c.name;
        EXPECT_EQ(modPreferences::pOSC_ConsoleAddress, QString()) << c.name;
    }

    // A working link is closed by a connect that then fails on its port.
    ASSERT_EQ(socket.ConnectToConsoleUDP(QString(), FreeUdpPort(), QStringLiteral("127.0.0.1"), QStringLiteral("8000"),
                                         QStringLiteral("ETC EOS Family")),
              0);
    ASSERT_TRUE(socket.IsConnected());
    prompts.clear();
    dlogOSCSetup d;
    d.Fill(&socket);
    EXPECT_TRUE(d.pushDisconnect->isEnabled());
    // Port 0 is refused like 65536 above, yet the link that was up is gone afterwards.
    d.textConsolePort->setText(QStringLiteral("0"));
    EXPECT_FALSE(d.Action_Connect());
    EXPECT_EQ(prompts.messages(), QStringList{invalidPort});
    EXPECT_FALSE(socket.IsConnected());
    dlogOSCSetup reopened;
    reopened.Fill(&socket);
    EXPECT_FALSE(reopened.pushDisconnect->isEnabled());
}

TEST_F(OSCSetup, ASuccessfulConnectStoresTheSettingsAndHandsOverTheConsole)
{
    QTcpServer console;
    ASSERT_TRUE(console.listen(QHostAddress::LocalHost, 0));
    auto virtualConsole = std::make_shared<VirtualConsole::CVirtualConsole>(1);
    dlogOSCSetup d;
    // Asked for the virtual console to hand to the socket. It captures by reference, so
    // virtualConsole is declared before the dialog and outlives it.
    d.ConsoleSource = [&] { return virtualConsole; };
    d.Fill(&socket);
    d.popmSocketType->setCurrentIndex(2);
    d.textConsoleAddress->setText(QStringLiteral("127.0.0.1"));
    // The fraction is cut off, not refused: "50000.9" connects to 50000, as the stored port shows
    // below.
    d.textConsolePort->setText(QString::number(console.serverPort()) + QStringLiteral(".9"));
    d.popmConsoleType->setCurrentIndex(2);
    d.ckbxEnableORVOSC->setChecked(true);
    ASSERT_TRUE(d.Action_Connect());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(socket.GetEnableORVOSC());
    EXPECT_TRUE(socket.GetUseTCPSLIP());
    EXPECT_EQ(socket.GetVirtualConsole(), virtualConsole);
    EXPECT_FALSE(modPreferences::pOSC_UseUDP);
    EXPECT_TRUE(modPreferences::pOSC_UseTCPSLIP);
    EXPECT_TRUE(modPreferences::pOSC_EnableORVOSC);
    EXPECT_EQ(modPreferences::pOSC_ConsoleAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(modPreferences::pOSC_ConsolePort, int64_t(console.serverPort()));
    EXPECT_EQ(modPreferences::pOSC_ConsoleType, QStringLiteral("Highend Whole Hog 4"));
    // A TCP link has no local port setting, so the console's port is stored in its place.
    EXPECT_EQ(modPreferences::pOSC_LocalPort, int64_t(console.serverPort()));

    // Over UDP with the box cleared: the switch goes off and is stored so.
    const QString local = FreeUdpPort();
    // Uses the same socket, so this connect replaces the TCP link made above.
    dlogOSCSetup udp;
    udp.Fill(&socket);
    udp.popmSocketType->setCurrentIndex(0);
    udp.textLocalPort->setText(local);
    udp.textConsoleAddress->setText(QStringLiteral("127.0.0.1"));
    udp.textConsolePort->setText(QStringLiteral("8000"));
    udp.ckbxEnableORVOSC->setChecked(false);
    ASSERT_TRUE(udp.Action_Connect());
    EXPECT_FALSE(socket.GetEnableORVOSC());
    EXPECT_FALSE(modPreferences::pOSC_EnableORVOSC);
    EXPECT_TRUE(modPreferences::pOSC_UseUDP);
    EXPECT_FALSE(modPreferences::pOSC_UseTCPSLIP);
    EXPECT_EQ(modPreferences::pOSC_LocalPort, local.toLongLong());
    // This dialog has no ConsoleSource, and the console handed over with the TCP link does not
    // stay behind.
    EXPECT_EQ(socket.GetVirtualConsole(), nullptr);
    ASSERT_TRUE(socket.IsConnected());

    // Reopened: Disconnect is offered and closes the link.
    dlogOSCSetup again;
    again.Fill(&socket);
    // The type was not chosen again for the UDP connect; it came through the socket from the first
    // one.
    EXPECT_EQ(State(again), QStringLiteral("UDP|Highend Whole Hog 4|127.0.0.1|") + local + QStringLiteral("|8000|disconnect|-"));
    again.Action_Disconnect();
    EXPECT_FALSE(socket.IsConnected());
    dlogOSCSetup closed;
    closed.Fill(&socket);
    EXPECT_FALSE(closed.pushDisconnect->isEnabled());
}

} // namespace
