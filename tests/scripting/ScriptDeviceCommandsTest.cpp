#include "ScriptCommandHarness.h"
#include "app/App.h"
#include "app/AppScriptDeviceLinks.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/OSCMessage.h"
#include "platform/desktop/ComputerControl.h"
#include "platform/runtime/DebugLog.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/IScriptDeviceLinks.h"
#include "scripting/ScriptDeviceCommands.h"
#include "support/PrivateDisplay.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {
// A script's desktop commands through the platform's own form, on a private X
// server (first in this file, so that a run of the whole binary makes the form
// there too): two windows of this process stand where a window manager lists them,
// and what the script does is read back from the server as another client sees it.
class ScriptsOnTheDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Made before the platform's form is first asked for, and kept to the end.
        static PrivateDisplay display;
        ASSERT_TRUE(display.ready()) << "no X server could be started (Xvfb)";
        ComputerControl::Install(nullptr);
        RegisterCommandFunction();
        me = XOpenDisplay(nullptr);
        ASSERT_TRUE(me);
        const ::Window root = DefaultRootWindow(me);
        for (::Window& w : windows) {
            w = XCreateSimpleWindow(me, root, 10, 10, 100, 100, 0, 0, 0);
            const unsigned long pid = unsigned(getpid());
            XChangeProperty(me, w, XInternAtom(me, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&pid), 1);
            XSelectInput(me, w, KeyPressMask | KeyReleaseMask);
            XMapWindow(me, w);
        }
        XChangeProperty(me, root, XInternAtom(me, "_NET_CLIENT_LIST", False), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(windows), 2);
        XSync(me, False);
    }
    void TearDown() override
    {
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        CScriptRuntime::SetHostAPIRegistrar({});
        if (me)
            XCloseDisplay(me);
    }

    // The windows in the server's stacking order, bottom first.
    QList<::Window> stacking()
    {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        QList<::Window> order;
        if (XQueryTree(me, DefaultRootWindow(me), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                if (children[i] == windows[0] || children[i] == windows[1])
                    order << children[i];
            XFree(children);
        }
        return order;
    }
    // The key events the window got, as "press N"/"release N" with the shift state.
    QStringList keysSeen()
    {
        XSync(me, False);
        QStringList seen;
        XEvent event;
        while (XPending(me)) {
            XNextEvent(me, &event);
            if (event.type == KeyPress || event.type == KeyRelease)
                seen << QStringLiteral("%1 %2%3")
                            .arg(event.type == KeyPress ? QStringLiteral("press") : QStringLiteral("release"))
                            .arg(event.xkey.keycode)
                            .arg((event.xkey.state & ShiftMask) ? QStringLiteral(" shifted") : QString());
        }
        return seen;
    }
    QString run(const QString& text) { return RunScriptText(text, document, output); }

    Display* me = nullptr;
    ::Window windows[2] = {};
    QWidget document;
    QPlainTextEdit output;
};

TEST_F(ScriptsOnTheDesktop, ApplicationWindowToFrontRaisesTheProgramsWindows)
{
    // The window made last stands on top.
    ASSERT_EQ(stacking(), (QList<::Window>{windows[0], windows[1]}));
    // The program is found by its process name: this process takes one no other
    // process of the suite, running beside it, bears.
    const QByteArray self = "desk-" + QByteArray::number(getpid());
    char before[16] = {};
    prctl(PR_GET_NAME, before);
    prctl(PR_SET_NAME, self.constData());
    const auto restore = qScopeGuard([&] { prctl(PR_SET_NAME, before); });
    // Both windows are this process's: each is raised in the listed order, so the
    // first listed ends below the second; lowering the second first shows the raise.
    XLowerWindow(me, windows[1]);
    XSync(me, False);
    ASSERT_EQ(stacking(), (QList<::Window>{windows[1], windows[0]}));
    // A program that is not running raises nothing.
    EXPECT_EQ(run(QStringLiteral("Cmd('ComputerControl', 'ApplicationWindowToFront', 'no-such-program')")), QString());
    QTest::qWait(300);
    EXPECT_EQ(stacking(), (QList<::Window>{windows[1], windows[0]}));
    // The name is matched whatever its case. The form's own connection carries the
    // raise: the server takes it in its own time.
    EXPECT_EQ(
        run(QStringLiteral("Cmd('ComputerControl', 'ApplicationWindowToFront', '%1')").arg(QString::fromLatin1(self.toUpper()))),
        QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stacking() == QList<::Window>{windows[0], windows[1]}; }, 3000));
}

TEST_F(ScriptsOnTheDesktop, PressKeyTypesIntoTheFocusedWindowWithShiftWhereTheCharacterNeedsIt)
{
    XSetInputFocus(me, windows[0], RevertToParent, CurrentTime);
    XSync(me, False);
    const int a = XKeysymToKeycode(me, XK_a);
    const int shift = XKeysymToKeycode(me, XK_Shift_L);
    const struct {
        const char* key;
        QStringList seen;
    } cases[] = {
        {"a", {QStringLiteral("press %1").arg(a), QStringLiteral("release %1").arg(a)}},
        {"A",
         {QStringLiteral("press %1").arg(shift), QStringLiteral("press %1 shifted").arg(a),
          QStringLiteral("release %1 shifted").arg(a), QStringLiteral("release %1 shifted").arg(shift)}},
        // A character no key of the layout types presses nothing.
        {"\u4e2d", {}},
    };
    for (const auto& c : cases) {
        keysSeen();
        EXPECT_EQ(run(QStringLiteral("Cmd('ComputerControl', 'PressKey', '%1')").arg(QString::fromUtf8(c.key))), QString());
        // The form's own connection carries the keys: the server delivers them in its own time.
        QStringList seen;
        (void)QTest::qWaitFor(
            [&] {
                seen << keysSeen();
                return seen.size() >= c.seen.size() && !c.seen.isEmpty();
            },
            c.seen.isEmpty() ? 300 : 3000);
        EXPECT_EQ(seen, c.seen) << c.key;
    }
}

using ORV_OSC::OSCMessage;

// What a console would receive: every datagram sent to a local port, decoded.
class Listener {
public:
    Listener() { socket.bind(QHostAddress::LocalHost, 0); }
    quint16 Port() const { return socket.localPort(); }
    // The messages received so far as "address tags value value ...".
    QStringList Take()
    {
        QTest::qWait(50);
        QStringList lines;
        while (socket.hasPendingDatagrams()) {
            QByteArray packet(int(socket.pendingDatagramSize()), Qt::Uninitialized);
            socket.readDatagram(packet.data(), packet.size());
            const auto message = OSCMessage::Decode(packet);
            if (!message) {
                lines << QStringLiteral("<malformed>");
                continue;
            }
            QString line = message->Address + QLatin1Char(' ') + message->TypeTags();
            for (const OSCMessage::Argument& a : message->Arguments) {
                switch (a.tag) {
                case 's': line += QStringLiteral(" \"") + a.text + QLatin1Char('"'); break;
                case 'f': line += QLatin1Char(' ') + QString::number(a.f, 'f', 2); break;
                case 'i': line += QLatin1Char(' ') + QString::number(a.i); break;
                case 'h': line += QLatin1Char(' ') + QString::number(a.h); break;
                default: break;
                }
            }
            lines << line;
        }
        return lines;
    }
    QUdpSocket socket;
};

class DeviceCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        App& app = App::instance();
        saved = std::move(app.mOSCSocket);
        app.mOSCSocket = std::make_unique<ORV_OSC::COSCSocket>();
        app.mOSCSocket->SetConsoleAddress(QStringLiteral("127.0.0.1"));
        app.mOSCSocket->SetConsolePort(listener.Port());
        app.mOSCSocket->OpenUDPSocket();
        ScriptDeviceCommands::SetLinks(&links);
        ComputerControl::Install(&control);
    }
    void TearDown() override
    {
        ComputerControl::Install(nullptr);
        ScriptDeviceCommands::SetLinks(nullptr);
        App::instance().mOSCSocket = std::move(saved);
    }
    // Carries the command out as the dispatcher would; answers whether it was.
    bool dispatch(const char* type, const char* command, const QString& p1 = {}, const QString& p2 = {})
    {
        CScriptUICommand c(QString::fromLatin1(type), QString::fromLatin1(command), p1);
        c.CommandParameter2 = p2;
        const bool done = ScriptDeviceCommands::Dispatch(c);
        EXPECT_EQ(done, c.CommandProcessed.load()) << command;
        EXPECT_FALSE(c.CommandResult.isValid()) << command;
        return done;
    }

    Listener listener;
    AppScriptDeviceLinks links{App::instance()};
    RecordingComputerControl control;
    std::unique_ptr<ORV_OSC::COSCSocket> saved;
};

TEST_F(DeviceCommands, OSCCommandsSendTheirMessages)
{
    struct Case {
        const char* command;
        const char* p1;
        const char* p2;
        QStringList sent;
    };
    const Case cases[] = {
        {"OSC_EOS_SendCommandLine", "Chan 1", "", {"/eos/cmd ,s \"Chan 1\""}},
        {"OSC_EOS_SendNewCommandLine", "Go", "", {"/eos/newcmd ,s \"Go\""}},
        {"OSC_EOS_SendKey", "Go", "", {"/eos/key/Go ,f 1.00", "/eos/key/Go ,f 0.00"}},
        {"OSC_EOS_SendKeyDown", "Go", "", {"/eos/key/Go ,f 1.00"}},
        {"OSC_EOS_SendKeyUp", "Go", "", {"/eos/key/Go ,f 0.00"}},
        {"OSC_EOS_SendEvent", "e", "", {"/eos/event ,s \"e\""}},
        {"OSC_EOS_SendNewEvent", "e", "", {"/eos/newevent ,s \"e\""}},
        {"OSC_EOS_SendOSCReset", "ignored", "", {"/eos/reset ,N"}},
        {"OSC_HOG_SendKey", "go", "", {"/hog/hardware/go ,f 1.00", "/hog/hardware/go ,f 0.00"}},
        {"OSC_HOG_SendKeyDown", "go", "", {"/hog/hardware/go ,f 1.00"}},
        {"OSC_HOG_SendKeyUp", "go", "", {"/hog/hardware/go ,f 0.00"}},
        {"osc_sendstring", "/a", "x y", {"/a ,s \"x y\""}},
        {"OSC_SendFloat", "/f", "1.5abc", {"/f ,f 1.50"}},
        {"OSC_SendFloat", "/f", "abc", {"/f ,f 0.00"}},
        {"OSC_SendInt32", "/x", "-2.7", {"/x ,i -2"}},
        {"OSC_SendInt32", "/x", "3.99", {"/x ,i 3"}},
        // Beyond 32 bits the link sends the low 32 bits: 2^32 + 5.
        {"OSC_SendInt32", "/x", "4294967301", {"/x ,i 5"}},
        {"OSC_SendInt64", "/h", "42 cues", {"/h ,h 42"}},
        {"OSC_SendInt64", "/h", "1e300", {"/h ,h 9223372036854775807"}},
        {"OSC_SendInt64", "/h", "-1e300", {"/h ,h -9223372036854775808"}},
        {"OSC_SendNilParameter", "/n", "", {"/n ,N"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(dispatch("OSC", c.command, QString::fromLatin1(c.p1), QString::fromLatin1(c.p2))) << c.command;
        EXPECT_EQ(listener.Take(), c.sent) << c.command << " " << c.p2;
    }
}

TEST_F(DeviceCommands, WithoutALinkNothingIsSentAndTheCommandStillCompletes)
{
    // A message no datagram can carry is not sent.
    EXPECT_TRUE(dispatch("OSC", "OSC_SendString", "/a", QString(65500, QLatin1Char('x'))));
    EXPECT_TRUE(listener.Take().isEmpty());
    EXPECT_TRUE(dispatch("OSC", "OSC_SendString", "/a", QString(65480, QLatin1Char('x'))));
    EXPECT_EQ(listener.Take().size(), 1);

    App::instance().mOSCSocket->CloseSocket();
    EXPECT_TRUE(dispatch("OSC", "OSC_SendString", "/a", "x"));
    App::instance().mOSCSocket.reset();
    EXPECT_TRUE(dispatch("OSC", "OSC_EOS_SendKey", "Go"));
    EXPECT_TRUE(listener.Take().isEmpty());
}

TEST_F(DeviceCommands, AnUnknownCommandOfAGroupIsLeftToTheDispatcher)
{
    EXPECT_FALSE(dispatch("OSC", "OSC_SendBool", "/a", "1"));
    // No script sends a truth value.
    EXPECT_FALSE(dispatch("OSC", "OSC_SendBoolean", "/a", "True"));
    EXPECT_FALSE(dispatch("ComputerControl", "Click", "a"));
    EXPECT_FALSE(dispatch("Telnet", "Telnet_Read"));
    EXPECT_FALSE(dispatch("CoreCommand", "PressKey", "a"));
    EXPECT_TRUE(listener.Take().isEmpty());
    EXPECT_TRUE(control.Events.isEmpty());
}

TEST_F(DeviceCommands, PressKeyTypesTheFirstCharacterWithItsModifiers)
{
    ComputerControl::VirtualKey controlAlt;
    controlAlt.Code = 200;
    controlAlt.Control = true;
    controlAlt.Alt = true;
    control.SetKey(U'\u00e9', controlAlt);
    struct Case {
        QString text;
        QStringList events;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), {"Key 97"}},
        {QStringLiteral("A"), {"ShiftDown", "Key 97", "ShiftUp"}},
        {QStringLiteral("?"), {"ShiftDown", "Key 63", "ShiftUp"}},
        {QStringLiteral("\u00e9"), {"ControlDown", "AltDown", "Key 200", "ControlUp", "AltUp"}},
        // Characters the layout cannot type, and an empty text, press nothing.
        {QStringLiteral("\u4e2d"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        control.Events.clear();
        EXPECT_TRUE(dispatch("ComputerControl", "PressKey", c.text));
        EXPECT_EQ(control.Events, c.events) << c.text.toStdString();
    }
}

TEST_F(DeviceCommands, WindowsToFrontRaisesEveryVisibleWindowOfTheFirstMatchingProcess)
{
    control.Processes
        = {{10, QStringLiteral("editor")}, {20, QStringLiteral("notepad.exe")}, {30, QStringLiteral("Notepad.exe")}};
    control.Windows = {{1, 20, true}, {2, 30, true}, {3, 20, false}, {4, 20, true}, {5, 10, true}};
    EXPECT_TRUE(dispatch("ComputerControl", "ApplicationWindowToFront", QStringLiteral("NOTEPAD.EXE")));
    EXPECT_EQ(control.Events, (QStringList{"Raise 1", "Raise 4"}));
    control.Events.clear();
    EXPECT_TRUE(dispatch("ComputerControl", "applicationwindowtofront", QStringLiteral("nothing")));
    EXPECT_TRUE(control.Events.isEmpty());
}

// With no form installed the platform's own answers, the X11 one or, without a display,
// the one that does nothing: a window command for a program that is not running
// completes and raises nothing, wherever the test runs.
TEST_F(DeviceCommands, ThePlatformsFormAnswersWhenNoneIsInstalled)
{
    ComputerControl::Install(nullptr);
    EXPECT_NE(dynamic_cast<RecordingComputerControl*>(&ComputerControl::Current()), &control);
    EXPECT_TRUE(dispatch("ComputerControl", "ApplicationWindowToFront", QStringLiteral("no-such-program-here")));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        EXPECT_NE(dynamic_cast<NoComputerControl*>(&ComputerControl::Current()), nullptr);
        // Without a display no character has a key: nothing is pressed.
        EXPECT_TRUE(dispatch("ComputerControl", "PressKey", QStringLiteral("a")));
    }
    EXPECT_TRUE(control.Events.isEmpty());
}

// A telnet link whose console answers a set time after each line; it is
// asked on the main thread, which the wait holds.
class FakeTelnet : public IScriptDeviceLinks {
public:
    void SendTelnetSocket(const QString& line, bool) override
    {
        lines << line;
        sent.start();
    }
    bool IsTelnetSocketCommandProcessed() override
    {
        ++asked;
        return answerAfterMs >= 0 && sent.isValid() && sent.elapsed() >= answerAfterMs;
    }
    QStringList lines;
    int answerAfterMs = 0; // negative: never
    int asked = 0;
    QElapsedTimer sent;
};

class TelnetRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCommandFunction();
        ScriptDeviceCommands::SetLinks(&telnet);
    }
    void TearDown() override
    {
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        ScriptDeviceCommands::SetLinks(nullptr);
        CScriptRuntime::SetHostAPIRegistrar({});
    }
    FakeTelnet telnet;
    QWidget document;
    QPlainTextEdit output;
};

// The link gets the script's text as written: it turns the line ends inside
// into CR LF itself, and a script ends its line for the console to run it.
TEST_F(TelnetRuns, TheLinkGetsTheTextAsTheScriptWroteIt)
{
    const struct {
        const char* lua; // the text as the script's Lua source writes it
        const char* sent;
    } cases[] = {{"go", "go"}, {"go\\r", "go\r"}, {"a\\nb", "a\nb"}, {"a\\nb\\n", "a\nb\n"}, {"", ""}};
    for (const auto& c : cases) {
        telnet.lines.clear();
        RunScriptText(QStringLiteral("Cmd('Telnet', 'Telnet_Send', '%1')").arg(QString::fromLatin1(c.lua)), document, output);
        EXPECT_EQ(telnet.lines, QStringList{QString::fromLatin1(c.sent)}) << c.lua;
    }
}

// The main thread waits inside the command: an answer already there ends it
// at once, a later one at the check after the half-second pause it falls in,
// none at the first check past 300 ticks, with a log line. Meanwhile the main
// thread serves no events; the link is asked at each check.
TEST_F(TelnetRuns, TheMainThreadHoldsUntilTheAnswerOrTheTimeout)
{
    const struct {
        int answerAfterMs;
        int atLeastMs, belowMs;
        int checks;
        bool timeout;
    } cases[] = {{0, 0, 400, 1, false}, {1200, 1500, 1900, 4, false}, {-1, 5000, 5750, 11, true}};
    for (const auto& c : cases) {
        telnet.answerAfterMs = c.answerAfterMs;
        telnet.asked = 0;
        DebugLog::Capture log;
        int ticks = 0;
        QTimer serving;
        QObject::connect(&serving, &QTimer::timeout, [&] { ++ticks; });
        serving.start(10);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RunScriptText(QStringLiteral("print(Cmd('Telnet', 'Telnet_Send', 'go'))"), document, output, 8000),
                  QStringLiteral("nil\n"));
        const qint64 took = clock.elapsed();
        EXPECT_GE(took, c.atLeastMs) << c.answerAfterMs;
        EXPECT_LT(took, c.belowMs) << c.answerAfterMs;
        EXPECT_GE(telnet.asked, c.checks) << c.answerAfterMs;
        EXPECT_LE(telnet.asked, c.checks + 1) << c.answerAfterMs;
        EXPECT_EQ(log.lines().contains(QStringLiteral("Telnet - Timeout")), c.timeout) << c.answerAfterMs;
        // The event loop ran before and after the wait, never through it.
        EXPECT_LT(ticks * 10, took - c.atLeastMs + 400) << c.answerAfterMs;
    }
}

TEST(OSCMessageCodec, MalformedPacketsAreRefused)
{
    const QByteArray good = OSCMessage(QStringLiteral("/a"), {OSCMessage::Argument::Int32(1)}).Encode();
    ASSERT_TRUE(OSCMessage::Decode(good));
    EXPECT_FALSE(OSCMessage::Decode(good.left(good.size() - 4)));
    EXPECT_FALSE(OSCMessage::Decode(good + QByteArray(4, 0)));
    EXPECT_FALSE(OSCMessage::Decode(QByteArray("a\0\0\0,\0\0\0", 8)));
    EXPECT_FALSE(OSCMessage::Decode(QByteArray("/a\0\0,x\0\0", 8)));
    EXPECT_FALSE(OSCMessage::Decode(QByteArray("/abc", 4)));
}

} // namespace
