/*
 * Tests the telnet client from the bottom up: first the static text functions on literal input,
 * then a socket connected over loopback to a fake console, then the link that owns such a socket
 * and reaches the application through the callbacks of its Host. The socket fixture turns each
 * signal into a string in one list, so the order of different signals can be compared. The link
 * fixture watches the bytes at the console, the runs in a recording terminal and the lists its
 * callbacks fill. Connecting and receiving need the Qt event loop, so the tests wait with
 * PumpUntil and must finish connecting before they send.
 */
#include "TelnetFakes.h"

#include "devices/CTelnetLink.h"
#include "devices/CTelnetSocket.h"
#include "platform/runtime/DebugLog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// ---- The socket's text handling ----

TEST(CTelnetSocketText, TelnetCommandsAreRemovedAndLogged)
{
    struct Case {
        QByteArray in;
        QByteArray out;
        const char* logged; // "" for none
    };
    // A literal is split where a "b" follows a hex escape, because "b" is itself a hex digit and
    // "\x01b" would be read as one escape. In the first case FF FD 01 is one three-byte command,
    // so "ab" remains. FF FF stands for one data byte FF, and FF F1 loses only its FF and logs
    // nothing.
    const Case cases[] = {
        {QByteArray("a\xFF\xFD\x01"
                    "b"),
         "ab", "Telnet - Do Option"},
        {QByteArray("a\xFF\xFE\x01"), "a", "Telnet - Don't Option"},
        {QByteArray("\xFF\xFB\x03x"), "x", "Telnet - Will Option"},
        {QByteArray("\xFF\xFC\x03x"), "x", "Telnet - Won't Option"},
        {QByteArray("a\xFF\xFF"
                    "b"),
         QByteArray("a\xFF"
                    "b"),
         "Telnet - Escaped 255"},
        {QByteArray("a\xFF\xFA\x18\x01\xFF\xF0"
                    "b"),
         "ab", "Telnet - SB Command"},
        // An unfinished subnegotiation goes to the chunk's end.
        {QByteArray("a\xFF\xFA\x18\x01"), "a", "Telnet - SB Command"},
        {QByteArray("a\xFF\xF1"
                    "b"),
         QByteArray("a\xF1"
                    "b"),
         ""},
        {QByteArray("a\xFF"), "a", ""},
        {QByteArray("a\xFF\xFD"), "a", "Telnet - Do Option"},
    };
    for (const Case& c : cases) {
        // A new capture for each case lets the check demand exactly the one expected line, or
        // none.
        DebugLog::Capture log;
        // Latin-1 maps each byte to one character and back, so FF survives both conversions
        // unchanged.
        EXPECT_EQ(CTelnetSocket::ProcessOptions(QString::fromLatin1(c.in)).toLatin1(), c.out) << c.in.toHex().constData();
        if (*c.logged)
            EXPECT_EQ(log.lines(), QStringList{QString::fromLatin1(c.logged)}) << c.in.toHex().constData();
        else
            EXPECT_TRUE(log.lines().isEmpty()) << c.in.toHex().constData();
    }
}

TEST(CTelnetSocketText, EscapeSequencesEndAtTheirMOrJ)
{
    const QString esc(QChar(27));
    struct Case {
        QString in;
        QString out;
    };
    // Removal runs from the escape character to the first "m" or "J", whatever stands between. "K"
    // ends nothing, so in "[Kabcmrest" the letters "abcm" go too and "rest" is left. Zero
    // characters are dropped as well, and a second escape inside a sequence leaves no trace.
    const Case cases[] = {
        {esc + "[32mGo" + esc + "[0m", "Go"},         {esc + "[2Jclear", "clear"},     {esc + "[Kabcmrest", "rest"},
        {QStringLiteral("a") + QChar(0) + "b", "ab"}, {esc + "[1" + esc + "2mX", "X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTelnetSocket::StripEscapeSequences(c.in), c.out) << c.in.toStdString();
}

TEST(CTelnetSocketText, ALoginNeverReachesTheLogWhole)
{
    // What follows the word "login" is replaced by three stars, name and password alike, while the
    // text before it stays readable.
    EXPECT_EQ(CTelnetSocket::RedactedForLog(QStringLiteral("Error : login administrator pelto")),
              QStringLiteral("Error : login ***"));
    EXPECT_EQ(CTelnetSocket::RedactedForLog(QStringLiteral("Go Macro 1")), QStringLiteral("Go Macro 1"));
}

// ---- The socket against a console ----

class TelnetSocket : public ::testing::Test {
protected:
    // The signals are connected only once the connection stands, so the event list holds nothing
    // from the connecting itself. Connecting is asynchronous: the console has to accept and the
    // event loop has to run before the socket reports its connected state.
    void SetUp() override
    {
        socket.connectToHost(QHostAddress::LocalHost, console.port());
        ASSERT_TRUE(console.accept());
        ASSERT_TRUE(PumpUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }));
        QObject::connect(&socket, &CTelnetSocket::ReceivedData, [this](const QString& t) { events << "data:" + t; });
        QObject::connect(&socket, &CTelnetSocket::CommandProcessed, [this] { events << "prompt"; });
        QObject::connect(&socket, &CTelnetSocket::ExecutedCommand, [this](const QString& c) { events << "exec:" + c; });
        QObject::connect(&socket, &CTelnetSocket::PatchCollision, [this] { events << "collision"; });
        QObject::connect(&socket, &CTelnetSocket::ErrorOccured, [this](int code) { events << QString::number(code); });
    }
    // Sends the bytes and handles them as one chunk.
    void chunk(const QByteArray& data)
    {
        console.send(data);
        // The socket may already have read the bytes while the loop was pumped, so an event counts
        // as arrival just as waiting bytes do.
        ASSERT_TRUE(PumpUntil([this] { return socket.bytesAvailable() > 0 || !events.isEmpty(); }));
        // An event left from an earlier chunk ends this wait early, which is why tests clear the
        // list between chunks or wait for a certain event themselves. The result is not checked
        // here; the test judges the events.
        PumpUntil([this] { return socket.bytesAvailable() == 0 && !events.isEmpty(); });
    }

    FakeConsole console;
    CTelnetSocket socket;
    QStringList events;
    DebugLog::Capture log;
};

TEST_F(TelnetSocket, LinesAreWrittenWithCrLf)
{
    EXPECT_TRUE(socket.WriteLine(QStringLiteral("abc\r")));
    EXPECT_EQ(console.received(5), QByteArray("abc\r\n"));
    // Each kind of line end, CR, LF or CRLF, becomes one CRLF: three letters and three line ends
    // make 9 bytes. Text without a line end, like the "x" below, gets none added.
    EXPECT_TRUE(socket.WriteLine(QStringLiteral("a\nb\r\nc\r")));
    EXPECT_EQ(console.received(9), QByteArray("a\r\nb\r\nc\r\n"));
    EXPECT_TRUE(socket.WriteLine(QStringLiteral("x")));
    EXPECT_EQ(console.received(1), QByteArray("x"));
}

TEST_F(TelnetSocket, WriteCRAddsCrLfAndLeavesTheTextAndThePromptFlagAlone)
{
    chunk("[Channel]>");
    ASSERT_TRUE(socket.IsCommandProcessed());
    // Unlike WriteLine, writeCR converts nothing inside the text and only appends CRLF, so 5
    // characters become 7 bytes. It also leaves the flag set by the prompt, which WriteLine
    // clears.
    socket.writeCR(QStringLiteral("a\rb\nc"));
    EXPECT_EQ(console.received(7), QByteArray("a\rb\nc\r\n"));
    EXPECT_TRUE(socket.IsCommandProcessed());
}

TEST_F(TelnetSocket, AnExecutedCommandAndThePromptComeInOrder)
{
    chunk("Executing : Go\r\n[Channel]>");
    // The raw text is passed on first, then the prompt, then the command, although the command
    // stands before the prompt in the text. A listener may rely on this order.
    EXPECT_EQ(events, (QStringList{"data:Executing : Go\r\n[Channel]>", "prompt", "exec:Go"}));
    EXPECT_TRUE(socket.IsCommandProcessed());
    socket.WriteLine(QStringLiteral("next\r"));
    EXPECT_FALSE(socket.IsCommandProcessed());
}

TEST_F(TelnetSocket, ACommandFollowedByItsErrorIsNotExecuted)
{
    const QByteArray esc("\x1b");
    // Colour codes must be stripped before the lines are compared, or the coloured "Foo" would not
    // match the plain one in the error line. Only the data event is left.
    chunk("Executing : " + esc + "[32mFoo" + esc + "[0m\r\nError : Foo\r\n");
    EXPECT_EQ(events.size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Error : Foo")));
    // A ">" in an earlier line is no prompt.
    events.clear();
    // The keyword is recognised in any letter case. The first event is the raw data, so the
    // comparison starts at the second.
    chunk("a>b\r\nEXECUTING : Bar\r\n");
    EXPECT_EQ(events.mid(1), QStringList{"exec:Bar"});
}

TEST_F(TelnetSocket, ACommandSplitOverTwoSegmentsIsSeenWhole)
{
    chunk("Executing : Go Ma");
    EXPECT_EQ(events, QStringList{"data:Executing : Go Ma"});
    events.clear();
    // The data event carries only the new piece, while the command is put together from both: "Go
    // Ma" and "cro 12" give "Go Macro 12".
    chunk("cro 12\r\n[Channel]>");
    EXPECT_EQ(events, (QStringList{"data:cro 12\r\n[Channel]>", "prompt", "exec:Go Macro 12"}));

    // However long the unfinished line, it waits whole for its end.
    events.clear();
    const QByteArray digits(70000, '1');
    chunk("Executing : Go Macro " + digits);
    chunk("2\r\n[Channel]>");
    // Events from the digits are still in the list, so chunk may return before the last piece is
    // handled. The prompt is therefore awaited by name.
    ASSERT_TRUE(PumpUntil([this] { return events.contains("prompt"); }));
    EXPECT_TRUE(events.contains("exec:Go Macro " + QString::fromLatin1(digits) + "2"));
    EXPECT_FALSE(log.contains(QStringLiteral("dropped")));
}

TEST_F(TelnetSocket, CollisionsOptionsAndLineEnds)
{
    // One line can raise two events: the collision, then the command with "Executing : " cut out
    // of its middle.
    chunk("Patch Collision : Executing : Patch 1\r\n");
    EXPECT_EQ(events.mid(1), (QStringList{"collision", "exec:Patch Collision : Patch 1"}));
    events.clear();
    // The three option bytes vanish, the bare LF is dropped and the closing CR becomes CRLF in the
    // text passed on.
    chunk("\xFF\xFD\x01one\ntwo\r");
    EXPECT_EQ(events, QStringList{"data:onetwo\r\n"});
    EXPECT_TRUE(log.contains(QStringLiteral("Telnet - Do Option")));
    EXPECT_EQ(console.received(), QByteArray()); // no answer to the option
    events.clear();
    chunk("\n\n");
    EXPECT_EQ(events, QStringList{"data:\r\n"});
}

TEST_F(TelnetSocket, ALostConnectionIsRaisedWithItsCode)
{
    console.peer->close();
    EXPECT_TRUE(PumpUntil([this] { return events.contains(QStringLiteral("102")); }));
}

// ---- The application's link ----

class TelnetLink : public ::testing::Test {
protected:
    TelnetLink()
    {
        CTelnetLink::Host host;
        // The callback looks at the flag on each call, so a test can close the terminal midway by
        // setting terminalOpen to false.
        host.Terminal = [this]() -> ITelnetTerminal* { return terminalOpen ? &terminal : nullptr; };
        host.ProcessCommandLine = [this](const QString& line) { commandLines << line; };
        host.ScriptTrigger_MA2Macro = [this](const QString& macro) { macros << macro; };
        host.ConfirmPatchCollision = [this] { return confirm; };
        link = std::make_unique<CTelnetLink>(std::move(host));
    }
    // A failed ASSERT in here only leaves this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test too. It may be called again for a reconnect; the
    // console's peer is then the newer connection.
    void connectLink()
    {
        ASSERT_TRUE(link->ConnectTelnetSocket(QStringLiteral("127.0.0.1"), console.port(), QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(console.accept());
        ASSERT_TRUE(PumpUntil([this] { return link->Telnet_IsSocketConnected(); }));
    }

    FakeConsole console;
    RecordingTerminal terminal;
    bool terminalOpen = true;
    bool confirm = false;
    QStringList commandLines;
    QStringList macros;
    // Declared after the terminal and the lists, so it is destroyed before them and a callback
    // during its destruction still finds them alive.
    std::unique_ptr<CTelnetLink> link;
    DebugLog::Capture log;
};

TEST_F(TelnetLink, WithoutALinkNothingIsSentOrShown)
{
    EXPECT_EQ(link->SendTelnetSocket(QStringLiteral("x\r"), true), nullptr);
    EXPECT_FALSE(link->Telnet_IsSocketConnected());
    EXPECT_FALSE(link->IsTelnetSocketCommandProcessed());
    link->DisconnectTelnetSocket();
    link->DisconnectTelnetSocket();
    EXPECT_TRUE(terminal.runs.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(TelnetLink, SendingEchoesInTheEchoColourAndTheScriptFlagFollowsThePrompt)
{
    ASSERT_NO_FATAL_FAILURE(connectLink());
    // The returned flag stays connected to the link: it is false after sending and turns true when
    // the prompt comes, even though another line is sent in between.
    const auto flag = link->SendTelnetSocket(QStringLiteral("Go\r"), true);
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->load());
    EXPECT_EQ(console.received(4), QByteArray("Go\r\n"));
    // The terminal shows the text as it was given, with its bare CR, while the console gets CRLF.
    // The second argument decides whether there is an echo at all.
    EXPECT_EQ(terminal.runs, QStringList{"Go\r|#CBCCCD"});
    link->SendTelnetSocket(QStringLiteral("quiet\r"), false);
    EXPECT_EQ(terminal.runs.size(), 1);
    // Asked before anything came back: a poll that finds nothing is no error.
    EXPECT_FALSE(link->IsTelnetSocketCommandProcessed());
    EXPECT_EQ(terminal.runs.size(), 1) << terminal.runs.join("|").toStdString();
    console.send("[Channel]>");
    EXPECT_TRUE(PumpUntil([&] { return link->IsTelnetSocketCommandProcessed(); }));
    EXPECT_TRUE(flag->load());
    EXPECT_FALSE(terminal.runs.join("|").contains("socket error")) << terminal.runs.join("|").toStdString();
}

TEST_F(TelnetLink, ReceivedTextIsColouredByItsCodes)
{
    const QString esc(QChar(27));
    link->Handler_Telnet_ReceivedData(esc + "[31mError " + esc + "[32mOK");
    // This text has no code of its own and takes the colour the previous call ended with.
    link->Handler_Telnet_ReceivedData(QStringLiteral("next line"));
    EXPECT_EQ(terminal.runs, (QStringList{"Error |#C23621", "OK|#25BC24", "next line|#25BC24"}));
    EXPECT_EQ(link->LastTerminalColourCode(), QStringLiteral("[32m"));

    struct Case {
        QString in;
        QStringList runs;
        const char* kept;
    };
    // The order of the cases matters, because the colour carries over: "after" has no colour only
    // because "[0m" came before it. A sequence with no text behind it adds no run, and "[Kabc"
    // never reaches an "m" or "J", so it is swallowed to its end.
    const Case cases[] = {
        {esc + "[30mx", {"x|#CBCCCD"}, "[30m"},
        {esc + "[0mplain", {"plain|none"}, "[0m"},
        {QStringLiteral("after"), {"after|none"}, "[0m"},
        {esc + "[2J", {}, "[0m"},
        {esc + "[Kabc", {}, "[0m"},
        {QStringLiteral("ab") + QChar(0) + "c", {"abc|none"}, "[0m"},
    };
    for (const Case& c : cases) {
        terminal.runs.clear();
        link->Handler_Telnet_ReceivedData(c.in);
        EXPECT_EQ(terminal.runs, c.runs) << c.in.toStdString();
        EXPECT_EQ(link->LastTerminalColourCode(), QString::fromLatin1(c.kept)) << c.in.toStdString();
    }
    // A closed terminal still keeps the colour.
    terminalOpen = false;
    link->Handler_Telnet_ReceivedData(esc + "[33mhello");
    EXPECT_EQ(link->LastTerminalColourCode(), QStringLiteral("[33m"));
}

TEST_F(TelnetLink, ExecutedMacrosStartTheirTrigger)
{
    struct Case {
        const char* command;
        const char* macro; // "" for none
    };
    // "Go " is optional and case is ignored, but the spacing must be exact: two spaces after "Go"
    // start no macro, and neither does a command without a number.
    const Case cases[] = {{"Go Macro 12", "12"}, {"Macro 12", "12"},   {"go macro 12", "12"},
                          {"Go Macro", ""},      {"Go  Macro 12", ""}, {"Go Executor 1", ""}};
    for (const Case& c : cases) {
        macros.clear();
        link->Handler_Telnet_ExecutedCommand(QString::fromLatin1(c.command));
        EXPECT_EQ(macros, *c.macro ? QStringList{QString::fromLatin1(c.macro)} : QStringList()) << c.command;
    }
    // The list is not cleared between cases, so all six commands reached the command line, also
    // those that started no macro.
    EXPECT_EQ(commandLines.size(), 6);
}

TEST_F(TelnetLink, PatchCollisionsAndErrorsAreAnswered)
{
    ASSERT_NO_FATAL_FAILURE(connectLink());
    // This collision takes the whole way from the wire through the socket's signal to the answer
    // "2", as confirm is still false. The later call with confirm set goes straight to the handler
    // and answers "1".
    console.send("Patch Collision : x\r\n");
    EXPECT_EQ(console.received(3), QByteArray("2\r\n"));
    confirm = true;
    link->Handler_Telnet_PatchCollision();
    EXPECT_EQ(console.received(3), QByteArray("1\r\n"));
    EXPECT_TRUE(terminal.runs.contains(QStringLiteral("2\r|#CBCCCD")));

    terminal.runs.clear();
    link->Handler_Telnet_ErrorOccured(103);
    // A code without a text of its own falls through to the general message with its number.
    link->Handler_Telnet_ErrorOccured(107);
    EXPECT_EQ(terminal.runs, (QStringList{"Unable to resolve address.\n|#C23621", "Unknown socket error: 107\n|#C23621"}));
    terminal.runs.clear();
    console.peer->close();
    EXPECT_TRUE(PumpUntil([this] { return terminal.runs.contains(QStringLiteral("Connection lost.\n|#C23621")); }));
    EXPECT_FALSE(link->Telnet_IsSocketConnected());
}

TEST_F(TelnetLink, AReconnectDropsTheOldSocketsHandlers)
{
    ASSERT_NO_FATAL_FAILURE(connectLink());
    // A guarded pointer turns null if the link deletes the old socket, so the comparison below
    // never uses a stale address.
    QPointer<CTelnetSocket> first = link->Socket();
    QPointer<QTcpSocket> firstPeer = console.peer;
    ASSERT_NO_FATAL_FAILURE(connectLink());
    EXPECT_NE(link->Socket(), first.data());
    terminal.runs.clear();
    if (firstPeer) {
        firstPeer->write("old\r\n");
        firstPeer->flush();
    }
    // A condition that never holds makes this a fixed 200 ms of event handling, enough time for
    // the old connection's bytes to show up if a handler were still attached.
    PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(terminal.runs.isEmpty());
}

} // namespace
