/*
 * Drives the telnet terminal window and the settings dialogs for telnet and MIDI Show Control with
 * clicks, key strokes and direct calls of their handlers. The dialogs write into modPreferences
 * when confirmed; the terminal reads its connection and login from there and sends through the
 * link it was given. The tests compare the stored preferences, the recorded prompts and the bytes
 * that reach a fake console. Preferences, MIDI modules and the replaced backends are shared by the
 * whole process, so the fixtures reset them before or after each test. A dialog is filled from the
 * preferences before a test edits its fields.
 */
#include "TelnetFakes.h"

#include "common/preferences/modPreferences.h"
#include "devices/CTelnetLink.h"
#include "devices/dlogSetupMSC.h"
#include "devices/dlogTelnetSettings.h"
#include "devices/floatGrandMA2Telnet.h"
#include "devices/modMSC_EthernetGMA.h"
#include "devices/modMSC_MIDI.h"
#include "devices/modMSC_WinOS.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/CaptionFit.h"
#include "support/FreePorts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

class TelnetWindows : public ::testing::Test {
protected:
    void SetUp() override { modPreferences::ResetToDefaults(); }
    // The interface list is given by the address of a test's local variable, which is gone by now,
    // so that address must not stay installed for the next test.
    void TearDown() override
    {
        modPreferences::ResetToDefaults();
        dlogTelnetSettings::SetInterfaceAddressesForTests(nullptr);
    }

    FakeConsole console;
    // None of the link's callbacks is set; these tests watch the window and the console instead.
    CTelnetLink link{CTelnetLink::Host{}};
    ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed first.
    ScopedPrompts scoped{prompts};
};

TEST_F(TelnetWindows, TheTerminalConnectsOnlyWithItsSettings)
{
    floatGrandMA2Telnet terminal(link);
    EXPECT_EQ(terminal.windowTitle(), QStringLiteral("grandMA2 Telnet Terminal"));
    EXPECT_TRUE(CaptionsFit(&terminal));
    // The default preferences hold no console address, so the click ends in a prompt and no socket
    // is made.
    QTest::mouseClick(terminal.bevlConnect(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("The IP address or port settings are not set in the Settings dialog.")});
    EXPECT_EQ(link.Socket(), nullptr);
    // Disconnect without a link changes nothing and says nothing.
    prompts.clear();
    QTest::mouseClick(terminal.bevlDisconnect(), Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(TelnetWindows, TypedLinesGoOutWithoutEchoAndLoginWithThePassword)
{
    // The connection settings must be stored before Action_Connect. The port comes from the fake
    // console, which lets the system choose a free one.
    modPreferences::pTelnet_ConsoleAddress = QStringLiteral("127.0.0.1");
    modPreferences::pTelnet_ConsolePort = console.port();
    modPreferences::pTelnet_LocalAddress = QStringLiteral("127.0.0.1");
    floatGrandMA2Telnet terminal(link);
    terminal.Action_Connect();
    ASSERT_TRUE(console.accept());
    ASSERT_TRUE(PumpUntil([this] { return link.Telnet_IsSocketConnected(); }));

    // Keys are collected until Return: "abc" less one backspace leaves "ab", sent with CRLF as 4
    // bytes. The buffer is empty afterwards, ready for the next line.
    QTest::keyClicks(terminal.textTerminal(), QStringLiteral("abc"));
    QTest::keyClick(terminal.textTerminal(), Qt::Key_Backspace);
    QTest::keyClick(terminal.textTerminal(), Qt::Key_Return);
    EXPECT_EQ(console.received(4), QByteArray("ab\r\n"));
    EXPECT_TRUE(terminal.KeyBuffer().isEmpty());
    // The keys have already put the text on the screen. Sending it with an echo would show the
    // line twice.
    EXPECT_EQ(terminal.textTerminal()->toPlainText(), QStringLiteral("ab\n"));

    terminal.Action_Login();
    // The byte count covers the whole line with its CRLF; a smaller one could return before
    // everything has arrived. The window's text stays as it was, so the password is never
    // displayed.
    EXPECT_EQ(console.received(27), QByteArray("login administrator pelto\r\n"));
    EXPECT_EQ(terminal.textTerminal()->toPlainText(), QStringLiteral("ab\n"));

    // An empty password stops the login with a prompt. The next bytes the console sees are exactly
    // the logout line, which shows that nothing was sent here.
    modPreferences::pTelnet_LoginPassword.clear();
    terminal.Action_Login();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("The login name or password are not set in the Settings dialog.")});

    // Disconnecting sends the logout line before the link lets its socket go, and the line still
    // arrives.
    terminal.Action_Disconnect();
    EXPECT_EQ(console.received(8), QByteArray("Logout\r\n"));
    EXPECT_EQ(link.Socket(), nullptr);
}

TEST_F(TelnetWindows, WithoutACredentialStoreTheLoginSendsThePasswordOfTheSettingsAndAsksNothing)
{
    MemoryCredentialStore none;
    none.setAvailable(false);
    // Puts the unavailable store in place for this test only; it is declared after the store so
    // that it ends before it.
    ScopedCredentialStore scopedStore(none);
    ASSERT_TRUE(link.ConnectTelnetSocket(QStringLiteral("127.0.0.1"), console.port(), QString()));
    ASSERT_TRUE(console.accept());
    ASSERT_TRUE(PumpUntil([this] { return link.Telnet_IsSocketConnected(); }));
    // The window is made after the link is up and uses the existing connection.
    floatGrandMA2Telnet terminal(link);

    terminal.Action_Login();
    EXPECT_EQ(console.received(27), QByteArray("login administrator pelto\r\n"));
    // The password is read from the preferences at each login, so a change takes effect without a
    // new window or connection.
    modPreferences::pTelnet_LoginPassword = QStringLiteral("typed");
    terminal.Action_Login();
    EXPECT_EQ(console.received(27), QByteArray("login administrator typed\r\n"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(TelnetWindows, TheTerminalKeepsEveryLine)
{
    floatGrandMA2Telnet terminal(link);
    // There is no upper limit on lines: after 6000 the first one is still there. Each CRLF becomes
    // a single line break in the text.
    for (int i = 0; i < 6000; ++i)
        terminal.AppendRun(QString::number(i) + QStringLiteral("\r\n"), std::nullopt);
    EXPECT_TRUE(terminal.textTerminal()->toPlainText().startsWith(QStringLiteral("0\n1\n")));
    EXPECT_TRUE(terminal.textTerminal()->toPlainText().endsWith(QStringLiteral("5999\n")));
}

TEST_F(TelnetWindows, TheSettingsDialogStoresWhatOkConfirms)
{
    const QStringList addresses{QStringLiteral("10.0.0.2"), QStringLiteral("192.168.1.5")};
    // A fixed list makes the address popup independent of the network interfaces of the machine
    // that runs the test.
    dlogTelnetSettings::SetInterfaceAddressesForTests(&addresses);
    modPreferences::pTelnet_LocalAddress = QStringLiteral("192.168.1.5");
    dlogTelnetSettings dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Telnet Settings"));
    dialog.Fill();
    EXPECT_TRUE(CaptionsFit(&dialog));
    EXPECT_EQ(dialog.textConsolePort->text(), QStringLiteral("30000"));
    EXPECT_EQ(dialog.popmLocalAddress->currentText(), QStringLiteral("192.168.1.5"));
    EXPECT_EQ(dialog.textLoginPassword->echoMode(), QLineEdit::Password);
    EXPECT_LT(dialog.pushOK->x(), dialog.pushCancel->x());

    struct Case {
        const char* port;
        int64_t stored;
    };
    // The number at the start of the text counts and its fraction is cut off, so "30000.7" gives
    // 30000. Text without a number gives 0, and a negative number is stored as typed.
    for (const Case& c : {Case{"30000.7", 30000}, Case{"abc", 0}, Case{"", 0}, Case{"-5", -5}}) {
        dlogTelnetSettings d;
        d.Fill();
        d.textConsolePort->setText(QString::fromLatin1(c.port));
        d.Dialog_Confirmed();
        EXPECT_EQ(modPreferences::pTelnet_ConsolePort, c.stored) << c.port;
        EXPECT_TRUE(d.Confirmed());
    }

    // Cancel changes nothing.
    dlogTelnetSettings cancelled;
    cancelled.Fill();
    cancelled.textConsoleAddress->setText(QStringLiteral("1.2.3.4"));
    cancelled.ckbxPatchCollision->setChecked(true);
    // The fields are copied to the preferences only on confirming, so both edits are lost and the
    // defaults from the reset remain.
    cancelled.Dialog_Cancelled();
    EXPECT_TRUE(modPreferences::pTelnet_ConsoleAddress.isEmpty());
    EXPECT_FALSE(modPreferences::pTelnet_Action_PatchCollision);
    EXPECT_FALSE(cancelled.ShowDialog(nullptr));

    // A stored address the machine no longer has is cleared by OK.
    modPreferences::pTelnet_LocalAddress = QStringLiteral("172.16.0.9");
    dlogTelnetSettings gone;
    // The stored address is not in the list, so the popup selects nothing. Confirming then stores
    // that empty choice in place of the old address.
    gone.Fill();
    EXPECT_EQ(gone.popmLocalAddress->currentIndex(), -1);
    gone.textLoginPassword->setText(QStringLiteral("s3cret-word"));
    gone.Dialog_Confirmed();
    EXPECT_TRUE(modPreferences::pTelnet_LocalAddress.isEmpty());

    // The password goes to the credential store, never into the file.
    modPreferences::SavePreferences();
    QFile file(modPreferences::PreferencesFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret-word"));
}

// ---- MSC setup ----

class FakePorts : public IMidiInputBackend {
public:
    // This one name becomes row 1 of the MIDI popup, after "None".
    QStringList InputPortNames() override { return {QStringLiteral("A")}; }
    bool OpenPort(int, QString&) override { return true; }
    bool StartPort(QString&) override { return true; }
    void ClosePort() override {}
    QList<QByteArray> TakeReceivedBlocks() override { return {}; }
};

class SetupMSC : public ::testing::Test {
protected:
    // The fake backend must be in place before the module is reset and opened, so that Open meets
    // the fake port and not the machine's MIDI system. TearDown resets the module first and only
    // then removes the factory.
    void SetUp() override
    {
        modPreferences::ResetToDefaults();
        modMSC_WinOS::SetBackendFactory([] { return std::unique_ptr<IMidiInputBackend>(new FakePorts); });
        modMSC_MIDI::ResetForTests();
        modMSC_MIDI::Open();
    }
    void TearDown() override
    {
        modMSC_MIDI::ResetForTests();
        modMSC_WinOS::SetBackendFactory({});
        modPreferences::ResetToDefaults();
    }
    static QStringList rows(const QComboBox* popup)
    {
        QStringList out;
        for (int i = 0; i < popup->count(); ++i)
            out << popup->itemText(i);
        return out;
    }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};

TEST_F(SetupMSC, ARefusedDeviceIdKeepsTheDialogOpenButStoresGroupAndFormat)
{
    dlogSetupMSC dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configure MIDI Show Control"));
    dialog.Fill();
    EXPECT_TRUE(CaptionsFit(&dialog));
    EXPECT_EQ(rows(dialog.popmMIDIPort), (QStringList{"None", "A", "", "Ethernet GrandMA"}));
    EXPECT_EQ(dialog.popmCommandFormat->currentText(), QStringLiteral("Lighting"));
    dialog.show();
    // One above the highest accepted ID. Group and format are stored before the ID is refused, so
    // they change although the dialog stays open and the old ID remains.
    dialog.textDeviceID->setText(QStringLiteral("112"));
    // Row 15 is stored as 126 and shown as "15" when a dialog is filled again. Row 2 of the
    // formats is stored as 127 and reads "All Call".
    dialog.popmGroupID->setCurrentIndex(15);
    dialog.popmCommandFormat->setCurrentIndex(2);
    QTest::mouseClick(dialog.pushOK, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Device ID must be between 0 and 111.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(modPreferences::pMSC_DeviceID, 0);
    EXPECT_EQ(modPreferences::pMSC_GroupID, 126);
    EXPECT_EQ(modPreferences::pMSC_CommandFormat, 127);

    // A fraction and an empty field are accepted too. 111, the upper limit, comes last so that it
    // is the value checked after the loop.
    for (const char* id : {"12.9", "", "111"}) {
        dlogSetupMSC d;
        d.Fill();
        d.textDeviceID->setText(QString::fromLatin1(id));
        d.Action_Confirm();
        EXPECT_EQ(d.result(), QDialog::Accepted) << id;
    }
    EXPECT_EQ(modPreferences::pMSC_DeviceID, 111);
    EXPECT_EQ(modPreferences::pMSC_CommandFormat, 127);
    dlogSetupMSC again;
    again.Fill();
    EXPECT_EQ(again.popmGroupID->currentText(), QStringLiteral("15"));
    EXPECT_EQ(again.popmCommandFormat->currentText(), QStringLiteral("All Call"));
}

TEST_F(SetupMSC, EthernetGrandMAOpensTheUdpInputAndLeavesTheMidiClientClosed)
{
    dlogSetupMSC dialog;
    dialog.Fill();
    // A widget counts as visible only while its window is shown, so the port field's visibility
    // can't be tested without this.
    dialog.show();
    EXPECT_FALSE(dialog.textEtherPort->isVisible());
    dialog.popmMIDIPort->setCurrentIndex(dialog.popmMIDIPort->count() - 1);
    EXPECT_TRUE(dialog.textEtherPort->isVisible());
    EXPECT_EQ(dialog.textEtherPort->text(), QStringLiteral("6004"));
    // The port is the user's choice: one that nothing on the machine holds.
    const QString free = FreeUdpPort();
    dialog.textEtherPort->setText(free);
    dialog.Action_Confirm();
    ASSERT_TRUE(modMSC_EthernetGMA::IsOpen()) << prompts.messages().join(" | ").toStdString();
    ASSERT_TRUE(modMSC_EthernetGMA::Socket());
    // Compares the port really bound with the text entered, not just the stored setting.
    EXPECT_EQ(QString::number(modMSC_EthernetGMA::Socket()->localPort()), free);
    EXPECT_FALSE(modMSC_WinOS::HasMidiClient());
    EXPECT_EQ(modPreferences::pMSC_MIDIPortName, QStringLiteral("Ethernet GrandMA"));

    // Port 0 is refused like a failed bind.
    dlogSetupMSC zero;
    zero.Fill();
    EXPECT_EQ(zero.popmMIDIPort->currentText(), QStringLiteral("Ethernet GrandMA"));
    // Qt's bind would take port 0 as "any free port", so it has to be refused explicitly. The
    // input that was open before is closed as well.
    zero.textEtherPort->setText(QStringLiteral("0"));
    zero.Action_Confirm();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Unable to bind ethernet port.\nError : 107")});
    EXPECT_FALSE(modMSC_EthernetGMA::IsOpen());

    // The MIDI client stays closed until the next program start: no MIDI rows,
    // and "None" only closes the UDP input.
    dlogSetupMSC none;
    none.Fill();
    EXPECT_EQ(rows(none.popmMIDIPort), (QStringList{"None", "", "Ethernet GrandMA"}));
    // "None" is stored as an empty port name, not as its caption.
    none.popmMIDIPort->setCurrentIndex(0);
    none.Action_Confirm();
    EXPECT_FALSE(modMSC_EthernetGMA::IsOpen());
    EXPECT_FALSE(modMSC_WinOS::HasMidiClient());
    EXPECT_FALSE(modMSC_MIDI::IsOpen());
    EXPECT_TRUE(modPreferences::pMSC_MIDIPortName.isEmpty());
}

TEST_F(SetupMSC, AMidiRowOpensItsPort)
{
    dlogSetupMSC port;
    port.Fill();
    // Popup row 1 is backend port 0, because "None" takes the first row.
    port.popmMIDIPort->setCurrentIndex(1);
    port.Action_Confirm();
    EXPECT_EQ(modMSC_WinOS::OpenPortIndex(), 0);
    EXPECT_EQ(modPreferences::pMSC_MIDIPortName, QStringLiteral("A"));
}

} // namespace
