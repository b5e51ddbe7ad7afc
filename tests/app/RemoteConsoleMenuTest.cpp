// The consoles' remote windows as the program's start builds them: Console ▸
// grandMA 2... (the telnet terminal and its settings) and Setup ▸ OSC…, driven
// with the mouse against consoles on the loopback interface.

#include "AppTestFixture.h"
#include "MenuRoads.h"

#include "common/observers/IMessageObserver.h"
#include "devices/dlogTelnetSettings.h"
#include "devices/floatGrandMA2Telnet.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "devices/osc/OSCMessage.h"
#include "devices/osc/dlogOSCSetup.h"
#include "platform/runtime/DebugLog.h"
#include "scripting/CScript.h"
#include "support/TcpPeer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QUdpSocket>

namespace {

// What the show's console model tells its views.
struct ConsoleNotices : IMessageObserver {
    // Each notice is kept as one "key=value" string, so a test can compare the whole list and
    // would also notice an extra or repeated notice.
    void NotificationReceived(const QString& key, const QVariant& value) override { seen << key + '=' + value.toString(); }
    QStringList seen;
};

class RemoteConsoleMenu : public AppShowWindowFixture {
protected:
    // Also runs when a test ended early, so the console model and the terminal may be null. The
    // observer is a member of this fixture and is taken off the model before the fixture goes.
    // Scripts are stopped before the list that holds them is emptied, and the base fixture's
    // teardown comes last.
    void TearDown() override
    {
        if (mConsole)
            mConsole->RemoveObserver(&notices);
        app.StopAllScripts();
        app.mScriptArray.clear();
        app.DisconnectTelnetSocket();
        if (app.mFloatTelnetTerminal)
            app.mFloatTelnetTerminal->close();
        AppShowWindowFixture::TearDown();
    }
    // The show's data is of that console's format, so the show has its console model.
    void consoleShow(int64_t format)
    {
        // CreateVirtualConsole takes no format of its own, so the window must hold it before the
        // call.
        window->SetConsoleDataFormat(format);
        window->CreateVirtualConsole();
        mConsole = window->mVirtualConsole();
        ASSERT_TRUE(mConsole);
        mConsole->RegisterObserver(&notices);
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    ConsoleNotices notices;
    std::shared_ptr<VirtualConsole::CVirtualConsole> mConsole;
};

TEST_F(RemoteConsoleMenu, TheTerminalsSettingsLoginAndTheConsolesCommandsReachTheShow)
{
    TcpPeer console;
    ASSERT_TRUE(console.listening);
    consoleShow(4);
    // The trigger value 3 is what the echoed "Go Macro 3" has to match further down. The script
    // has no text, so its started flag is the thing to watch.
    auto macro = std::make_shared<CScript>();
    macro->Name = QStringLiteral("ma2 macro 3");
    macro->TriggerType = CScript::TriggerMA2Macro;
    macro->TriggerValue = 3;
    app.mScriptArray = {macro};

    ASSERT_TRUE(MenuRoads::Choose(window, {QStringLiteral("Console"), QStringLiteral("grandMA 2...")}));
    // A QPointer turns null if the window is deleted, so the checks below never touch a dead
    // terminal.
    QPointer<floatGrandMA2Telnet> terminal = app.mFloatTelnetTerminal;
    ASSERT_TRUE(terminal);
    ASSERT_TRUE(terminal->isVisible());

    // Settings changed and cancelled: nothing is kept.
    {
        // The step is registered before the click, because AllTaken is asked as soon as the click
        // returns.
        ShownSteps steps;
        steps.On<dlogTelnetSettings>([](dlogTelnetSettings* d) {
            d->textConsoleAddress->setText(QStringLiteral("10.9.9.9"));
            click(d->pushCancel);
        });
        click(terminal->bevlSettings());
        EXPECT_TRUE(steps.AllTaken());
        EXPECT_TRUE(modPreferences::pTelnet_ConsoleAddress.isEmpty());
    }
    // Settings confirmed: the console's address and the login are kept.
    {
        ShownSteps steps;
        steps.On<dlogTelnetSettings>([&console](dlogTelnetSettings* d) {
            d->textConsoleAddress->setText(QStringLiteral("127.0.0.1"));
            d->textConsolePort->setText(console.Port());
            // The loopback address has to be among the entries: findText gives -1 for a missing
            // text, which clears the selection, and the local address checked below would not
            // match.
            d->popmLocalAddress->setCurrentIndex(d->popmLocalAddress->findText(QStringLiteral("127.0.0.1")));
            d->textLoginName->setText(QStringLiteral("operator"));
            d->textLoginPassword->setText(QStringLiteral("s3cret"));
            click(d->pushOK);
        });
        click(terminal->bevlSettings());
        EXPECT_TRUE(steps.AllTaken());
        EXPECT_EQ(modPreferences::pTelnet_ConsoleAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(modPreferences::pTelnet_LocalAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(modPreferences::pTelnet_LoginName, QStringLiteral("operator"));
    }

    click(terminal->bevlConnect());
    ASSERT_TRUE(console.Accept());
    // Accept shows only the console's end of the connection. The program's socket learns of it
    // through the event loop, so its state is waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return app.Telnet_IsSocketConnected(); }, 2000));
    click(terminal->bevlLogin());
    // 23 is the full length of the line: 21 characters of text plus the carriage return and line
    // feed.
    EXPECT_EQ(console.Received(23), QByteArray("login operator s3cret\r\n"));

    // The console's echo of what it ran selects in the show and starts the macro's script.
    DebugLog::Capture log;
    // The echoed range is expanded on its way to the show: "1 Thru 3" has to arrive as the list
    // 1,2,3.
    console.peer->write("Executing : Channel 1 Thru 3\r\n[Channel]>");
    console.peer->flush();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !notices.seen.isEmpty(); }, 2000));
    EXPECT_EQ(notices.seen, QStringList{QStringLiteral("Console Select Channel List=1,2,3")});
    console.peer->write("Executing : Go Macro 3\r\n[Channel]>");
    console.peer->flush();
    EXPECT_TRUE(QTest::qWaitFor([&macro] { return macro->ScriptStarted; }, 2000));
    EXPECT_TRUE(terminal->textTerminal()->toPlainText().contains(QStringLiteral("Executing : Go Macro 3")));

    // The login line is dropped from the record first, so the 8 bytes read next can only be
    // "Logout" and its line end.
    console.bytes.clear();
    click(terminal->bevlDisconnect());
    EXPECT_EQ(console.Received(8), QByteArray("Logout\r\n"));
    EXPECT_FALSE(app.Telnet_IsSocketConnected());
}

TEST_F(RemoteConsoleMenu, TheOscSetupConnectsToTheConsoleAndDisconnectsAgain)
{
    ASSERT_TRUE(app.mOSCSocket);
    consoleShow(3);
    QUdpSocket console;
    // Port 0 lets the system pick a free port, which the dialog is then given as the console's
    // port.
    ASSERT_TRUE(console.bind(QHostAddress::LocalHost, 0));
    QUdpSocket probe;
    // Finds a free port for the program's own end. The number is read while the probe is still
    // bound, and the probe is closed so that the program can bind the same port.
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const QString local = QString::number(probe.localPort());
    probe.close();

    ShownSteps steps;
    steps.On<dlogOSCSetup>([&](dlogOSCSetup* d) {
        d->popmSocketType->setCurrentIndex(0);
        d->textLocalPort->setText(local);
        d->textConsoleAddress->setText(QStringLiteral("127.0.0.1"));
        d->textConsolePort->setText(QString::number(console.localPort()));
        d->popmConsoleType->setCurrentIndex(d->popmConsoleType->findText(QStringLiteral("ETC EOS Family")));
        click(d->pushConnect);
    });
    ASSERT_TRUE(MenuRoads::Choose(window, {QStringLiteral("Setup"), QStringLiteral("OSC…")}));
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    ASSERT_TRUE(app.mOSCSocket->IsConnected());
    EXPECT_EQ(modPreferences::pOSC_ConsolePort, int64_t(console.localPort()));

    // The console's selection reaches the show's console model.
    const QByteArray packet
        = ORV_OSC::OSCMessage(QStringLiteral("/eos/out/active/chan"), {ORV_OSC::OSCMessage::Argument::String("5,7")}).Encode();
    // Sent from the socket whose address and port were entered as the console's, to the local port
    // the program was told to bind.
    console.writeDatagram(packet, QHostAddress::LocalHost, quint16(local.toUInt()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !notices.seen.isEmpty(); }, 2000));
    EXPECT_EQ(notices.seen, QStringList{QStringLiteral("Console Select Channel List=5,7")});

    ShownSteps again;
    // Starts as false and is read before the click, so the check below holds only if the dialog
    // came up with Disconnect enabled while the socket was connected.
    bool offered = false;
    again.On<dlogOSCSetup>([&offered](dlogOSCSetup* d) {
        offered = d->pushDisconnect->isEnabled();
        click(d->pushDisconnect);
    });
    ASSERT_TRUE(MenuRoads::Choose(window, {QStringLiteral("Setup"), QStringLiteral("OSC…")}));
    EXPECT_TRUE(again.AllTaken());
    EXPECT_TRUE(offered);
    EXPECT_FALSE(app.mOSCSocket->IsConnected());
}

} // namespace
