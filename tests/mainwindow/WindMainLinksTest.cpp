#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "common/webserver/CIPCCommand.h"
#include "common/progress/dlogGenericProgress.h"
#include "common/progress/windImportLog.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBToolsRig.h"
#include "devices/CRemoteLinksController.h"
#include "devices/osc/CVirtualConsole.h"
#include "imports/eos/CEOSLabelCache.h"
#include "imports/eos/EOS_CONSOLE.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "scripting/CScript.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Fixture for the window tests. It adds recording import entries, a shortcut for seeding the
// database and a watcher for progress windows to the new-show window of its base.
class WindMainLinks : public NewShowWindowTest {
protected:
    // What the import entries received, one line per call.
    QStringList opened;

    void SetUp() override
    {
        // The base set-up comes first and the view calls are cleared after it, so calls recorded
        // while the show was being set up do not count for the test.
        NewShowWindowTest::SetUp();
        ViewCalls().clear();
    }
    void TearDown() override
    {
        // App outlives the fixture: scripts left in its array could be started by a later test,
        // and triggers left off would keep that test's scripts from starting. KillWebServer needs
        // the window, so it runs before the base teardown; it also ends a helper that a failed
        // assertion left running.
        App::instance().mScriptArray.clear();
        App::instance().ScriptTriggersEnabled = true;
        App::instance().SetProgramFolder({});
        if (window)
            window->KillWebServer();
        NewShowWindowTest::TearDown();
    }
    // The entry answers `answer`; each call is recorded with its arguments.
    void record(const QString& entry, const QVariant& answer = {})
    {
        // The lambda writes to this fixture's list, so it may be called only while the fixture
        // lives. The arguments are joined as text: a path and true give
        // "ImportConsoleDataEOSCSV|/tmp/show.data|true". With the default answer, an invalid
        // QVariant, the entry behaves like one that ran but gave no result.
        MainWindowDialogs::SetFactory(entry, [this, entry, answer](windMain&, const QVariantList& args) {
            QStringList parts{entry};
            for (const QVariant& a : args)
                parts << a.toString();
            opened << parts.join(QLatin1Char('|'));
            return answer;
        });
    }
    // Hands back the success of the statement so that a test can stop with ASSERT_TRUE when its
    // seed data did not get in.
    bool exec(const QString& sql) { return window->ShowDB()->SQLExecute(sql); }
    // The titles of the progress windows that came up while `run` ran; none is left open after it.
    QStringList progressWindowsDuring(const std::function<void()>& run)
    {
        // Titles are kept in the order they were first seen and without duplicates, so a window
        // caught by several polls counts once.
        QStringList titles;
        const auto look = [&titles] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<dlogGenericProgress*>(w); d && d->isVisible() && !titles.contains(d->windowTitle()))
                    titles << d->windowTitle();
        };
        // The timer fires only when `run` lets Qt process events, so a progress window is seen if
        // it is visible at such a moment. One that opens and closes with no events handled in
        // between goes unnoticed.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, look);
        poll.start(5);
        run();
        poll.stop();
        QStringList left;
        // The swap moves the findings out and leaves `titles` empty. The lambda refers to that
        // same list, so one more look collects just the windows that are still open, and there
        // must be none.
        std::swap(left, titles);
        look();
        EXPECT_TRUE(titles.isEmpty()) << titles.join('|').toStdString();
        return left;
    }
};

// ---- Virtual console ----

struct ConsoleCase {
    // Passed to SetLoadedConsoleDataFormat before the console is created.
    int64_t format;
    int64_t consoleType; // 0: none created
    // The single line expected in the debug log, also when no console is created.
    const char* logLine;
};

// GoogleTest finds this overload and prints it for a failing case; without it the struct would
// appear as raw bytes.
void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << "format " << c.format; }

class VirtualConsoleByFormat : public WindMainLinks, public ::testing::WithParamInterface<ConsoleCase> {};

// The loaded format is set before the creation because it decides which console is made. The log
// must hold exactly one line, so a format that creates nothing still has to say so.
TEST_P(VirtualConsoleByFormat, CreatesTheConsoleOfTheFormatAndLogsIt)
{
    const ConsoleCase c = GetParam();
    window->SetLoadedConsoleDataFormat(c.format);
    DebugLog::Capture log;
    window->CreateVirtualConsole();
    EXPECT_EQ(log.lines(), QStringList{QString::fromLatin1(c.logLine)});
    if (c.consoleType == 0) {
        EXPECT_EQ(window->mVirtualConsole(), nullptr);
    } else {
        // Stops here on null, since the following lines go through the pointer.
        ASSERT_NE(window->mVirtualConsole(), nullptr);
        EXPECT_EQ(window->mVirtualConsole()->ConsoleType(), c.consoleType);
        EXPECT_TRUE(window->mVirtualConsole()->SelectedChannels().isEmpty());
        // A new console has an empty selection, and -1 is the pointer that goes with it.
        EXPECT_EQ(window->mVirtualConsole()->SelectedChannelPointer(), -1);
    }
}

// Formats 3 to 6 give console types 1 to 4, so format 5 gives type 3. Formats 0 to 2 and 7 lie
// just outside that range on both sides and create nothing.
INSTANTIATE_TEST_SUITE_P(
    Formats, VirtualConsoleByFormat,
    ::testing::Values(ConsoleCase{0, 0, "Virtual Console not created."}, ConsoleCase{1, 0, "Virtual Console not created."},
                      ConsoleCase{2, 0, "Virtual Console not created."}, ConsoleCase{3, 1, "EOS Virtual Console created."},
                      ConsoleCase{4, 2, "MA2 Virtual Console created."}, ConsoleCase{5, 3, "Hog4 Virtual Console created."},
                      ConsoleCase{6, 4, "Vx76 Virtual Console created."}, ConsoleCase{7, 0, "Virtual Console not created."}));

// The rig field names read the open show's user column names; a window that holds
// no preferences has none to read, and only the fixed names still answer.
TEST_F(WindMainLinks, RigFieldNamesReadTheShowsUserColumnsAndNeedItsPreferences)
{
    // The rig column lookup takes no window argument, so the window is made the current document
    // before its preferences can be found.
    window->MakeCurrentDocument();
    window->mDocumentPreferences()->User3ColumnName = QStringLiteral("Gel Frame");
    // The lookup ignores case: the column was named "Gel Frame" and is found as "gel frame", which
    // maps to UserField3.
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(QStringLiteral("gel frame")), "UserField3");
    // Holds on to the preferences while the window has none, so that they can be given back before
    // teardown.
    const CDocumentPreferencesPtr kept = window->mDocumentPreferences();
    window->SetDocumentPreferences(nullptr);
    // A fixed name is answered without touching the preferences. The user column name on the next
    // line needs them, and the lookup throws instead of returning an empty result.
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(QStringLiteral("Accessory")), "Accessory");
    EXPECT_THROW(ShowDBTools::GetRigColumnForDisplayName(QStringLiteral("Gel Frame")), NilObjectException);
    window->SetDocumentPreferences(kept);
}

TEST_F(WindMainLinks, ASecondCreationResetsTheHeldConsoleAndKeepsItsType)
{
    window->SetLoadedConsoleDataFormat(3);
    window->CreateVirtualConsole();
    const auto first = window->mVirtualConsole();
    window->SetLoadedConsoleDataFormat(4);
    // Capturing starts after the first creation, so its log line is not counted.
    DebugLog::Capture log;
    window->CreateVirtualConsole();
    // Format 4 on its own would give console type 2. The window keeps the object it has, type 1
    // included, and logs neither a creation nor a refusal.
    EXPECT_EQ(window->mVirtualConsole(), first);
    EXPECT_EQ(window->mVirtualConsole()->ConsoleType(), 1);
    EXPECT_TRUE(log.lines().isEmpty());
}

// ---- Web-server helper link ----

TEST(CIPCCommandTest, ReceivedMessagesSplitIntoCommandAndData)
{
    struct Case {
        QString message, command, data;
    };
    // The command is the first four characters and the data is the rest: "BgoQ12.5" gives "BgoQ"
    // and "12.5". Exactly four characters leave the data empty, and fewer than four leave both
    // parts empty. A second command name further on, as in the last case, stays part of the data.
    const Case cases[] = {
        {"BgoQ12.5", "BgoQ", "12.5"},
        {"RiQL", "RiQL", ""},
        {"RiQLCue List Request", "RiQL", "Cue List Request"},
        {"RpQ", "", ""},
        {"R", "", ""},
        {"", "", ""},
        {"rPQLriQL<x/>", "rPQL", "riQL<x/>"},
    };
    for (const Case& c : cases) {
        const CIPCCommand cmd(c.message);
        EXPECT_EQ(cmd.Command, c.command) << c.message.toStdString();
        EXPECT_EQ(cmd.Data, c.data) << c.message.toStdString();
    }
    // With two arguments nothing is split; the wire text is the command followed directly by the
    // data, with no separator.
    const CIPCCommand sent(QStringLiteral("rCQL"), QString());
    EXPECT_EQ(sent.ToWireText(), QStringLiteral("rCQL"));
    // Parts to send are kept as given, even when they would not split back.
    const CIPCCommand odd(QStringLiteral("ab"), QStringLiteral("cd"));
    // Sent as "abcd", this pair would be received as the command "abcd" with no data, which is why
    // a sender has to use four-letter commands.
    EXPECT_EQ(odd.Command, QStringLiteral("ab"));
    EXPECT_EQ(odd.ToWireText(), QStringLiteral("abcd"));
}

// A local server standing in for the helper, with the window's socket
// connected to it.
class HelperLink {
public:
    // The order matters: a socket name left by an earlier run is removed, the server listens
    // before the client connects, and the window gets the socket only once it has been connected.
    // If no connection arrives within the two seconds, `peer` stays null, which the tests check
    // before going on.
    explicit HelperLink(windMain& window)
    {
        QLocalServer::removeServer(name());
        server.listen(name());
        // The window is the parent and so owns the socket, which stays with it after this helper
        // object is gone.
        socket = new QLocalSocket(&window);
        socket->connectToServer(name());
        socket->waitForConnected(2000);
        server.waitForNewConnection(2000);
        peer = server.nextPendingConnection();
        window.RemoteLinksController().SetIPCWebServerSocket(socket);
    }
    // The process number in the name keeps test processes that run at the same time from meeting
    // on one server.
    static QString name() { return QStringLiteral("orvane-links-test-") + QString::number(QCoreApplication::applicationPid()); }
    // Everything that arrived so far.
    QByteArray received()
    {
        // Reading ends once 200 ms pass without new bytes or the connection is gone. Messages
        // written shortly after one another therefore come back joined, and an expected silence is
        // confirmed by waiting it out.
        QByteArray all;
        while (peer && peer->waitForReadyRead(200))
            all += peer->readAll();
        return all;
    }

    QLocalServer server;
    // Becomes null by itself if the window deletes the socket first.
    QPointer<QLocalSocket> socket;
    // The helper's end of the connection. It is a child of `server` and goes away with it, so
    // nothing deletes it here.
    QLocalSocket* peer = nullptr;
};

// Covers the two ways a write can have nothing to do, no socket and no command, and then one
// message that really goes out.
TEST_F(WindMainLinks, WritingNeedsACommandAndASocket)
{
    // No socket: nothing is written and nothing is reported.
    ASSERT_TRUE(window->mIPCWebServerSocket() == nullptr);
    window->WriteIPCCommand(std::make_shared<CIPCCommand>(QStringLiteral("BgoQ"), QStringLiteral("1")));
    window->IPC_BroadcastGoCue(QString(), QStringLiteral("1"));
    EXPECT_TRUE(prompts.shown().isEmpty());

    HelperLink link(*window);
    ASSERT_NE(link.peer, nullptr);
    // A null command is skipped even with a live socket: the bytes read below are those of the
    // next command alone.
    window->WriteIPCCommand(nullptr);
    // The Ü takes two bytes in UTF-8, so this tells a UTF-8 transfer from one that sends a byte
    // per character.
    window->WriteIPCCommand(std::make_shared<CIPCCommand>(QStringLiteral("riQL"), QStringLiteral("<Cue Ü/>")));
    EXPECT_EQ(link.received(), QStringLiteral("riQL<Cue Ü/>").toUtf8());
}

TEST_F(WindMainLinks, GoCueReachesTheHelperOnlyWhileConnectedAndNeverThroughTheQueue)
{
    HelperLink link(*window);
    ASSERT_NE(link.peer, nullptr);
    // A go cue must not flush this waiting command: "riQL" may not show up among the bytes read
    // below, and the queue keeps its one entry. The null command added next is dropped, so it does
    // not raise the size to 2.
    window->AddIPCCommandToQueue(std::make_shared<CIPCCommand>(QStringLiteral("riQL"), QStringLiteral("queued")));
    window->AddIPCCommandToQueue(nullptr);
    ASSERT_EQ(window->mIPCCommandQueue().size(), 1u);

    // The user action ends up at the same broadcast as the direct call after it. The first sends
    // "BgoQ12.5"; the second has no cue number and sends the bare "BgoQ".
    window->UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("12.5"));
    window->IPC_BroadcastGoCue(QString(), QString());
    EXPECT_EQ(link.received(), QByteArray("BgoQ12.5BgoQ"));
    EXPECT_EQ(window->mIPCCommandQueue().size(), 1u);

    // A socket that is not connected sends nothing.
    link.socket->abort();
    window->IPC_BroadcastGoCue(QString(), QStringLiteral("13"));
    EXPECT_TRUE(link.received().isEmpty());
}

// Goes through the outcomes in order with one folder: no helper file, a file that may not be
// executed, then a helper that runs. The prompts are cleared between the steps so that each
// message list belongs to one launch.
TEST_F(WindMainLinks, LaunchingTheHelperReportsEachOutcome)
{
    // A temporary program folder keeps an installed helper out of the test and is deleted with its
    // contents at the end.
    QTemporaryDir program;
    App::instance().SetProgramFolder(program.path());

    // Not installed.
    window->LaunchWebServer();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Web Server Application is not installed.")});
    EXPECT_TRUE(window->mWebSeverShell() == nullptr);

    // Installed but not a program that can start.
    QDir().mkpath(program.path() + "/WebServer");
    const QString helper = program.path() + "/WebServer/ORV_WebServer";
    {
        // The inner scope closes the file, so the script is completely written before anything
        // tries to start it.
        QFile f(helper);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // With exec the shell becomes the sleep instead of starting it as a child, so ending the
        // process leaves nothing behind. Thirty seconds is far longer than the checks that need it
        // running.
        f.write("#!/bin/sh\nexec sleep 30\n");
    }
    // Read and write permission only: the file is found, so the message differs from the one for a
    // missing helper, but it cannot be started.
    QFile::setPermissions(helper, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    prompts.clear();
    window->LaunchWebServer();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Web Server Launch Error !\nError code: 1")});

    // Started; a second launch ends the first helper before starting anew.
    QFile::setPermissions(helper, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    prompts.clear();
    DebugLog::Capture log;
    window->LaunchWebServer();
    ASSERT_FALSE(window->mWebSeverShell() == nullptr);
    // A QPointer turns null when its object is destroyed. That shows the second launch really
    // deleted the first process object and did not just store another one over it.
    QPointer<QProcess> first = window->mWebSeverShell();
    EXPECT_EQ(first->state(), QProcess::Running);
    window->LaunchWebServer();
    EXPECT_TRUE(first.isNull());
    // One line per launch; ending the first helper adds none.
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("ORV Web Server Launched."), QStringLiteral("ORV Web Server Launched.")}));
    EXPECT_TRUE(prompts.messages().isEmpty());

    window->KillWebServer();
    EXPECT_TRUE(window->mWebSeverShell() == nullptr);
    // Called again with no helper held, as TearDown also does, and this must do no harm.
    window->KillWebServer();
}

// ---- Script triggers ----

std::shared_ptr<CScript> script(const char* name, int64_t type, int64_t value)
{
    // The trigger value is a character code for key triggers, so 'a' is stored as 97, and the
    // macro number for macro triggers.
    auto s = std::make_shared<CScript>();
    s->Name = QString::fromLatin1(name);
    s->TriggerType = type;
    s->TriggerValue = value;
    return s;
}

// The scripts of the list that were started since the last call; they are
// stopped and counted as never started again.
QStringList takeStarted()
{
    // Reading the result also resets it, so a second call straight afterwards returns an empty
    // list.
    QStringList names;
    for (const std::shared_ptr<CScript>& s : std::as_const(App::instance().mScriptArray))
        if (s && s->ScriptStarted) {
            // The array may hold null entries, hence the check before this. After stopping, the
            // flag is cleared by hand as well, so the next case reports just its own start.
            names << s->Name;
            s->StopScript();
            s->ScriptStarted = false;
        }
    return names;
}

TEST_F(WindMainLinks, EachTriggerStartsTheFirstMatchingScriptOfItsKind)
{
    App& app = App::instance();
    // The order is part of the test: "key a again" has the same trigger as an earlier script and
    // must not start. "menu a" shares the value 'a' but is of another kind, and the null entry has
    // to be stepped over.
    app.mScriptArray = {script("menu a", CScript::TriggerMenu, 'a'),
                        nullptr,
                        script("key a", CScript::TriggerKey, 'a'),
                        script("key a again", CScript::TriggerKey, 'a'),
                        script("key A", CScript::TriggerKey, 'A'),
                        script("eos 5", CScript::TriggerEOSMacro, 5),
                        script("ma2 5", CScript::TriggerMA2Macro, 5),
                        script("ma2 12", CScript::TriggerMA2Macro, 12),
                        script("ma2 none", CScript::TriggerMA2Macro, 0),
                        script("preset", CScript::TriggerPresetDocPreset, 0),
                        script("channel", CScript::TriggerPresetDocChannel, 0)};
    struct Case {
        const char* what;
        // The macro and preset triggers return nothing, so their lambdas return true to fit this
        // signature.
        std::function<bool(windMain&)> fire;
        const char* started; // nullptr: none
    };
    // A key text counts by its first character and with its case: "ab" starts the script of 'a',
    // while "A" starts a different one from "a". An unmatched or empty text returns false.
    const Case cases[] = {
        {"key a", [](windMain& w) { return w.KeyboardScriptTrigger("a"); }, "key a"},
        {"key A", [](windMain& w) { return w.KeyboardScriptTrigger("A"); }, "key A"},
        {"key ab", [](windMain& w) { return w.KeyboardScriptTrigger("ab"); }, "key a"},
        {"key b", [](windMain& w) { return w.KeyboardScriptTrigger("b"); }, nullptr},
        {"key none", [](windMain& w) { return w.KeyboardScriptTrigger(QString()); }, nullptr},
        {"eos 5",
         [](windMain& w) {
             // The MA2 script with the same number 5 comes later in the array and must stay idle,
             // as macro numbers are matched within one console kind.
             w.ScriptTrigger_EOSMacro("5");
             return true;
         },
         "eos 5"},
        {"eos 6",
         [](windMain& w) {
             w.ScriptTrigger_EOSMacro("6");
             return true;
         },
         nullptr},
        {"ma2 5",
         [](windMain& w) {
             w.ScriptTrigger_MA2Macro("5");
             return true;
         },
         "ma2 5"},
        {"ma2 12.0",
         [](windMain& w) {
             // The macro number is read as a number and not compared as text, so "12.0" finds 12.
             w.ScriptTrigger_MA2Macro("12.0");
             return true;
         },
         "ma2 12"},
        {"ma2 12abc",
         [](windMain& w) {
             // The leading digits count and the letters after them are ignored.
             w.ScriptTrigger_MA2Macro("12abc");
             return true;
         },
         "ma2 12"},
        {"ma2 12.5",
         [](windMain& w) {
             // A fraction is not cut down to 12, so nothing starts.
             w.ScriptTrigger_MA2Macro("12.5");
             return true;
         },
         nullptr},
        {"ma2 x",
         [](windMain& w) {
             // Text without a number reads as 0 and so finds the script whose trigger value is 0.
             w.ScriptTrigger_MA2Macro("x");
             return true;
         },
         "ma2 none"},
        {"preset",
         [](windMain& w) {
             w.ScriptTrigger_PresetDoc_Preset();
             return true;
         },
         "preset"},
        {"channel",
         [](windMain& w) {
             w.ScriptTrigger_PresetDoc_Channel();
             return true;
         },
         "channel"},
    };
    for (const Case& c : cases) {
        const bool result = c.fire(*window);
        if (c.started) {
            // The whole list is compared, so a second matching script that started as well would
            // fail the case.
            EXPECT_EQ(takeStarted(), QStringList{QString::fromLatin1(c.started)}) << c.what;
            EXPECT_TRUE(result) << c.what;
        } else {
            EXPECT_TRUE(takeStarted().isEmpty()) << c.what;
        }
        // Limited to the key cases, because the result of the others is the constant true of their
        // lambdas.
        if (!c.started && QString::fromLatin1(c.what).startsWith(QLatin1String("key"))) {
            EXPECT_FALSE(result) << c.what;
        }
    }

    // Switched off, nothing starts at all.
    app.ScriptTriggersEnabled = false;
    EXPECT_FALSE(window->KeyboardScriptTrigger(QStringLiteral("a")));
    window->ScriptTrigger_EOSMacro(QStringLiteral("5"));
    window->ScriptTrigger_MA2Macro(QStringLiteral("5"));
    window->ScriptTrigger_PresetDoc_Preset();
    window->ScriptTrigger_PresetDoc_Channel();
    EXPECT_TRUE(takeStarted().isEmpty());
}

TEST_F(WindMainLinks, AKeyThatStartsAScriptIsStillOfferedToTheRibbon)
{
    App::instance().mScriptArray = {script("key 1", CScript::TriggerKey, '1')};
    window->Event_KeyDown(QStringLiteral("1"));
    EXPECT_EQ(takeStarted(), QStringList{QStringLiteral("key 1")});
}

struct KeyPressCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    bool starts; // the script of key 2 starts and the ribbon goes to the second tab
};

// Every press of a key is offered to the key triggers and then to the ribbon:
// a repeat of a held key and a chord with a modifier are presses like any other.
TEST_F(WindMainLinks, EveryPressOfAKeyStartsItsScriptAndGoesToTheRibbon)
{
    // One script on the character '2' serves all cases; takeStarted resets it in between.
    auto keyTwo = script("key 2", CScript::TriggerKey, '2');
    App::instance().mScriptArray = {keyTwo};
    RibbonCanvas* ribbon = window->ribbMain();
    // The last case carries no text, so there is no character to match and neither the script nor
    // the ribbon reacts.
    const KeyPressCase cases[] = {
        {"plain 2", Qt::Key_2, Qt::NoModifier, false, true},
        {"2 held down, a repeat", Qt::Key_2, Qt::NoModifier, true, true},
        {"Control+2", Qt::Key_2, Qt::ControlModifier, false, true},
        {"Alt+2", Qt::Key_2, Qt::AltModifier, false, true},
        {"Meta+2", Qt::Key_2, Qt::MetaModifier, false, true},
        {"Control alone", Qt::Key_Control, Qt::ControlModifier, false, false},
    };
    for (const KeyPressCase& c : cases) {
        // Back to the first tab before each press; otherwise the 1 left by the previous case would
        // pass for a reaction to this one.
        ribbon->SetValue(0);
        // The text is "2" for each press of that key, with modifiers too, since the event is built
        // by hand and not by a keyboard layout.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.key == Qt::Key_2 ? QStringLiteral("2") : QString(), c.autoRepeat);
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and the results can be checked on the next line.
        QCoreApplication::sendEvent(window, &press);
        EXPECT_EQ(takeStarted(), c.starts ? QStringList{QStringLiteral("key 2")} : QStringList{}) << c.what;
        EXPECT_EQ(ribbon->Value(), c.starts ? 1 : 0) << c.what;
        // A new QKeyEvent counts as accepted, so for Control alone the window has to ignore it
        // explicitly.
        EXPECT_EQ(press.isAccepted(), c.starts) << c.what;
    }
}

// ---- Eos label cache ----

TEST(CEOSLabelCacheTest, GetAddAndClear)
{
    // A lookup without a usable label returns the key itself, both for an unknown key and for one
    // stored with an empty label, so a caller gets text to show either way. A later label replaces
    // an earlier one, and keys differ by case.
    EOS_CONSOLE::CEOSLabelCache cache;
    EXPECT_EQ(cache.GetLabel(QStringLiteral("Preset 1")), QStringLiteral("Preset 1"));
    cache.AddLabel(QStringLiteral("Preset 1"), QStringLiteral("Wash"));
    cache.AddLabel(QStringLiteral("Preset 1"), QStringLiteral("Warm wash"));
    cache.AddLabel(QStringLiteral("CP 2"), QString());
    EXPECT_EQ(cache.GetLabel(QStringLiteral("Preset 1")), QStringLiteral("Warm wash"));
    EXPECT_EQ(cache.GetLabel(QStringLiteral("CP 2")), QStringLiteral("CP 2"));
    EXPECT_EQ(cache.GetLabel(QStringLiteral("preset 1")), QStringLiteral("preset 1"));
    cache.ClearCache();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.GetLabel(QStringLiteral("Preset 1")), QStringLiteral("Preset 1"));
}

TEST_F(WindMainLinks, LabelCacheIsFilledFromThePresetData)
{
    // The rows hold the awkward cases: one preset repeated over three channels, a palette type in
    // lower case, an ID of 1.5 whose number column says 1, an empty name, and a type that gets no
    // label.
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO PresetData (Channel, PresetID, PresetName, PresetIDNumber, PresetType) VALUES "
                       "(1, '3', 'Wash', 3, 'Preset'), (2, '3', 'Wash', 3, 'Preset'), (3, '3', 'Wash', 3, 'Preset'),"
                       "(1, '1.5', 'Half', 1, 'intensity palette'), (1, '2', 'Stage', 2, 'Focus Palette'),"
                       "(1, '7', 'Red', 7, 'Color Palette'), (1, '8', '', 8, 'Beam Palette'), (1, '9', 'Odd', 9, 'Effect')")));
    EOS_CONSOLE::CEOSLabelCache cache;
    // An entry that is not in the database shows whether loading empties the cache first; it does
    // not.
    cache.AddLabel(QStringLiteral("Preset 99"), QStringLiteral("kept"));
    EOS_CONSOLE::LoadLabelCache(&cache, window->ShowDB());
    // Loading a second time must not add anything twice.
    EOS_CONSOLE::LoadLabelCache(&cache, window->ShowDB());
    // Six entries: Preset 99 from above plus Preset 3, IP 1.5, FP 2, CP 7 and BP 8. The three
    // channel rows of Preset 3 share one key.
    EXPECT_EQ(cache.Count(), 6);
    EXPECT_EQ(cache.GetLabel(QStringLiteral("Preset 3")), QStringLiteral("Wash"));
    // The key is made from the ID text; the number column would have given "IP 1".
    EXPECT_EQ(cache.GetLabel(QStringLiteral("IP 1.5")), QStringLiteral("Half"));
    EXPECT_EQ(cache.GetLabel(QStringLiteral("FP 2")), QStringLiteral("Stage"));
    EXPECT_EQ(cache.GetLabel(QStringLiteral("CP 7")), QStringLiteral("Red"));
    EXPECT_EQ(cache.GetLabel(QStringLiteral("BP 8")), QStringLiteral("BP 8"));
    EXPECT_EQ(cache.GetLabel(QStringLiteral("Preset 99")), QStringLiteral("kept"));
    // The row named "Odd" is not taken over, so the lookup falls back to the key.
    EXPECT_EQ(cache.GetLabel(QStringLiteral("Effect 9")), QStringLiteral("Effect 9"));

    // No cache: the queries run and nothing breaks.
    EOS_CONSOLE::LoadLabelCache(nullptr, window->ShowDB());
}

TEST_F(WindMainLinks, ClosingTheWindowEmptiesItsLabelCache)
{
    // The test keeps its own reference, so it can see that closing empties the cache itself and
    // does not only let go of it.
    auto cache = std::make_shared<EOS_CONSOLE::CEOSLabelCache>();
    cache->AddLabel(QStringLiteral("Preset 1"), QStringLiteral("Wash"));
    window->SetEOSLabelCache(cache);
    window->close();
    EXPECT_EQ(cache->Count(), 0);
}

// ---- Imports the application forwards ----

// The console import front-ends share their guard and question.
struct ConsoleFrontEnd {
    // Title of the file prompt, which must be the first thing shown.
    const char* title;
    const char* entry;
    const char* console; // in the refusal
    int64_t format;      // the console's own format
    std::function<void(windMain&)> run;
    // The entry's arguments for a file and a replace choice.
    std::function<QString(const QString& file, bool replace)> call;
};

// Finds a front-end by its console name and falls back to the first one, EOS, when the name is
// unknown.
const ConsoleFrontEnd& frontEnd(const char* console)
{
    // Static, so the returned reference stays valid. The Vx76 entry gets one flag more than the
    // others, ahead of the file: "ImportConsoleDataVx76XML|true|/tmp/show.data|false" is a merge.
    static const ConsoleFrontEnd ends[] = {
        {"Select a EOS .csv file", "ImportConsoleDataEOSCSV", "EOS", 3, [](windMain& w) { w.Menu_ImportConsoleDataEOSCSV(); },
         [](const QString& f, bool r) { return "ImportConsoleDataEOSCSV|" + f + (r ? "|true" : "|false"); }},
        {"Select a Vx76 XML file", "ImportConsoleDataVx76XML", "Vx76", 6,
         [](windMain& w) { w.Menu_ImportConsoleDataVx76XML(true); },
         [](const QString& f, bool r) { return "ImportConsoleDataVx76XML|true|" + f + (r ? "|true" : "|false"); }},
        {"Select a Hog4 XML file", "ImportConsoleDataHog4XML", "Hog4", 5, [](windMain& w) { w.Menu_ImportConsoleDataHog4XML(); },
         [](const QString& f, bool r) { return "ImportConsoleDataHog4XML|" + f + (r ? "|true" : "|false"); }},
    };
    // The names are compared by content, as equal string literals need not share an address.
    for (const ConsoleFrontEnd& e : ends)
        if (qstrcmp(e.console, console) == 0)
            return e;
    return ends[0];
}

struct ImportCase {
    const char* console;
    int64_t format;         // the show's before the import
    Prompts::Button answer; // to the Replace/Merge question, when asked
    // Whether the Replace/Merge dialog must appear at all.
    bool asked;
    bool runs;
    // Meaningful when the import runs; otherwise no call is recorded that could carry it.
    bool replace;
    bool refused;
};

// Shows the console, format and button of a failing case in place of raw bytes.
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.console << " format " << c.format << " answer " << int(c.answer); }

class ConsoleImportGuard : public WindMainLinks, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ConsoleImportGuard, GuardAndQuestionDecideTheImport)
{
    const ImportCase c = GetParam();
    const ConsoleFrontEnd& end = frontEnd(c.console);
    // The guard compares this format with the front-end's own, so it has to be in place before the
    // menu action runs.
    window->SetConsoleDataFormat(c.format);
    record(QString::fromLatin1(end.entry), true);
    prompts.answerFile(QStringLiteral("/tmp/show.data"));
    // A button is scripted even where no question is expected; `asked` then proves that it was not
    // used.
    prompts.answerDialog(c.answer);
    const QStringList progress = progressWindowsDuring([&] { end.run(*window); });

    const auto shown = prompts.shown();
    // Without a first prompt the next line would read from an empty list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first().text, QString::fromLatin1(end.title));
    bool asked = false;
    for (const auto& s : shown)
        if (s.kind == ScriptedPrompts::Shown::Kind::Dialog) {
            asked = true;
            EXPECT_EQ(s.dialog.message, QStringLiteral("Would you like to Replace all console data with this import, or "
                                                       "Merge only imported data types."));
            EXPECT_EQ(s.dialog.explanation, QStringLiteral("Cue & Preset info/photos will not be affected."));
            EXPECT_EQ(s.dialog.actionCaption, QStringLiteral("Replace"));
            EXPECT_EQ(s.dialog.alternateCaption, QStringLiteral("Merge"));
            EXPECT_TRUE(s.dialog.alternateVisible && s.dialog.cancelVisible);
        }
    EXPECT_EQ(asked, c.asked);
    // Comparing the full list covers three things: whether the entry was called, that it was
    // called once, and that the button became the right replace flag.
    EXPECT_EQ(opened, c.runs ? QStringList{end.call(QStringLiteral("/tmp/show.data"), c.replace)} : QStringList());
    if (c.refused) {
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("It is not possible to import ") + end.console
                                                  + QStringLiteral(" data as there is already data in the database in "
                                                                   "another console format.")});
    }
    // No front-end marks the show itself: the Vx76 import and the Eos and
    // Hog 4 progress dialogs do (a stand-in here).
    EXPECT_EQ(window->GetConsoleDataFormat(), c.format);
    EXPECT_EQ(window->GetConsoleControlType(), QString());
    // Page 11 and ribbon tab 4 are reached when the import runs. After a refusal or Cancel the
    // window stays on page 0.
    EXPECT_EQ(window->CurrentPage(), c.runs ? 11 : 0);
    EXPECT_EQ(window->ribbMain()->Value() == 4, c.runs);
    // Only the Vx76 front-end frames its refresh with a progress window.
    EXPECT_EQ(progress, c.runs && end.format == 6 ? QStringList{"UpdatingViews..."} : QStringList());
}

// Three situations per console. A show without a format (0) imports at once as a replacement. A
// show in the console's own format is asked: Action replaces, Alternate merges, Cancel stops. A
// show in another format is refused without a question, as with EOS and format 4.
INSTANTIATE_TEST_SUITE_P(Consoles, ConsoleImportGuard,
                         ::testing::Values(ImportCase{"EOS", 0, Prompts::Button::Cancel, false, true, true, false},
                                           ImportCase{"EOS", 3, Prompts::Button::Action, true, true, true, false},
                                           ImportCase{"EOS", 3, Prompts::Button::Alternate, true, true, false, false},
                                           ImportCase{"EOS", 3, Prompts::Button::Cancel, true, false, false, false},
                                           ImportCase{"EOS", 4, Prompts::Button::Action, false, false, false, true},
                                           ImportCase{"Vx76", 0, Prompts::Button::Cancel, false, true, true, false},
                                           ImportCase{"Vx76", 6, Prompts::Button::Alternate, true, true, false, false},
                                           ImportCase{"Vx76", 3, Prompts::Button::Action, false, false, false, true},
                                           ImportCase{"Hog4", 5, Prompts::Button::Action, true, true, true, false},
                                           ImportCase{"Hog4", 5, Prompts::Button::Cancel, true, false, false, false},
                                           ImportCase{"Hog4", 6, Prompts::Button::Action, false, false, false, true}));

// Past the guard and the question, a Vx76 or Hog 4 import that stored nothing
// (not a Vx76 file, options cancelled, failed) still brings the window up to date.
TEST_F(WindMainLinks, Vx76AndHog4ImportsThatStoredNothingStillShowTheConsoleData)
{
    struct Case {
        const char* console;
        QVariant answer;
        std::function<void(windMain&)> run;
    };
    // An invalid QVariant means the entry gave no answer, and false means it answered without
    // success. Vx76 is also run with its flag off. The show has no format here, so no
    // Replace/Merge answer has to be scripted.
    const Case cases[] = {
        {"Vx76", QVariant(), [](windMain& w) { w.Menu_ImportConsoleDataVx76XML(true); }},
        {"Vx76", QVariant(), [](windMain& w) { w.Menu_ImportConsoleDataVx76XML(false); }},
        {"Vx76", false, [](windMain& w) { w.Menu_ImportConsoleDataVx76XML(true); }},
        {"Hog4", QVariant(), [](windMain& w) { w.Menu_ImportConsoleDataHog4XML(); }},
        {"Hog4", false, [](windMain& w) { w.Menu_ImportConsoleDataHog4XML(); }},
    };
    // The only preset type in the database; finding it in the window later proves that the list
    // was read anew.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO PresetData (PresetType) VALUES ('Gobo')")));
    for (const Case& c : cases) {
        const ConsoleFrontEnd& end = frontEnd(c.console);
        // The window is put out of date on purpose before each case: no preset types, another
        // view, first ribbon tab. Without this, the state left by the previous case would satisfy
        // the checks.
        window->SetConsoleDataPresetTypes({});
        window->UserActionDispatch(QStringLiteral("Change View to RigData"), QString());
        window->ribbMain()->SetValue(0);
        record(QString::fromLatin1(end.entry), c.answer);
        prompts.answerFile(QStringLiteral("/tmp/show.xml"));
        const QStringList progress = progressWindowsDuring([&] { c.run(*window); });
        EXPECT_EQ(progress, end.format == 6 ? QStringList{"UpdatingViews..."} : QStringList()) << c.console;
        EXPECT_EQ(window->ConsoleDataPresetTypes(), QStringList{"Gobo"}) << c.console;
        EXPECT_EQ(window->CurrentPage(), 11) << c.console;
        EXPECT_EQ(window->ribbMain()->Value(), 4) << c.console;
        // Neither front-end marks the show itself: the Vx76 import and the Hog 4
        // progress dialog do once the import ran (stand-ins here).
        EXPECT_EQ(window->GetConsoleDataFormat(), 0) << c.console;
    }
}

TEST_F(WindMainLinks, AnEosImportThatDidNotRunLeavesTheShowAsItWas)
{
    // No import entry (or its options cancelled): no answer.
    prompts.answerFile(QStringLiteral("/tmp/show.csv"));
    DebugLog::Capture log;
    window->Menu_ImportConsoleDataEOSCSV();
    EXPECT_EQ(log.lines(), QStringList{MainWindowDialogs::NotAvailableLogLine(QStringLiteral("ImportConsoleDataEOSCSV"))});
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);
    EXPECT_TRUE(window->GetConsoleControlType().isEmpty());
    EXPECT_EQ(window->CurrentPage(), 0);

    // No file chosen: nothing at all.
    log.clear();
    window->Menu_ImportConsoleDataEOSCSV();
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(WindMainLinks, WholeHog2SequenceIsNamedAfterTheFile)
{
    record(QStringLiteral("ImportConsoleDataWholeHog2"));
    // One row per expected name, because the replace question, which carries the name, appears for
    // a sequence already in the database. The doubled quote is SQL escaping and stores "it's".
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('12', '1'), ('Show.bak', '1'), "
                                    "('Act 1', '1'), ('it''s', '1')")));
    // The name is the file name without ".TXT", in either case and also in the middle:
    // "Show.TXT.bak" becomes "Show.bak". The last file checks that a quote in the name does not
    // break the database lookup.
    const QList<std::pair<const char*, const char*>> files = {{"/tmp/12.TXT", "12"},
                                                              {"/tmp/12.txt", "12"},
                                                              {"/tmp/Show.TXT.bak", "Show.bak"},
                                                              {"/tmp/Act 1", "Act 1"},
                                                              {"/tmp/it's.TXT", "it's"}};
    for (const auto& [file, sequence] : files) {
        prompts.answerFile(QString::fromLatin1(file));
        // Cancel keeps the entry from being called, so nothing is recorded until the new file
        // further down.
        prompts.answerDialog(Prompts::Button::Cancel);
        window->Menu_ImportConsoleDataWholeHog2();
        EXPECT_EQ(prompts.lastDialog().message, QStringLiteral("Sequence '") + QString::fromLatin1(sequence)
                                                    + QStringLiteral("' is already in the database. It will be replaced "
                                                                     "with this import."))
            << file;
    }
    EXPECT_TRUE(opened.isEmpty());
    // No sequence "New" exists, so there is no question and the replace flag is false.
    prompts.answerFile(QStringLiteral("/tmp/New.TXT"));
    window->Menu_ImportConsoleDataWholeHog2();
    EXPECT_EQ(opened, QStringList{"ImportConsoleDataWholeHog2|/tmp/New.TXT|false"});
    EXPECT_EQ(prompts.shown().first().text, QStringLiteral("Select a Whole Hog 2 .TXT file"));
    // No cue list import ran (the stand-in answers nothing): the show took
    // nothing of the file and keeps its console, none.
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);
    EXPECT_EQ(window->GetConsoleControlType(), QString());
}

// OK hands the replacement to the cue list import, which removes the
// sequence's cue list and cue data rows with the file's own: the menu action
// removes nothing itself, so a file the show takes none of leaves them. Cancel
// keeps the file out.
TEST_F(WindMainLinks, WholeHog2AsksBeforeReplacingASequenceAndLeavesItsRowsToTheImport)
{
    // Sequence 13 has nothing to do with the file and has to survive both rounds along with 12.
    const QString seed
        = QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('12', '1'), ('12', '2'), ('13', '1');"
                         "INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('12', '1', 1), ('13', '1', 1)");
    ASSERT_TRUE(exec(seed));
    // A show in another console's format does not stop this import, unlike those behind the format
    // guard. The value also reveals whether the menu action changes it.
    window->SetConsoleDataFormat(3);
    record(QStringLiteral("ImportConsoleDataWholeHog2"), true);
    // The log window is one shared instance and may still be open from elsewhere; closed now, its
    // visibility later says something about this import.
    windImportLog::ImplicitInstance()->close();
    // Reads the sequence of each row in insertion order, so removed rows and reordered rows would
    // both show. A failed query gives an empty list, which the comparisons then catch.
    auto sequences = [this](const char* table) {
        QStringList out;
        auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT SequenceID FROM ") + QString::fromLatin1(table)
                                              + QStringLiteral(" ORDER BY rowID"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    };

    prompts.answerFile(QStringLiteral("/tmp/12.TXT"));
    prompts.answerDialog(Prompts::Button::Cancel);
    window->Menu_ImportConsoleDataWholeHog2();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompts.lastDialog().message,
              QStringLiteral("Sequence '12' is already in the database. It will be replaced with this import."));
    EXPECT_EQ(prompts.lastDialog().explanation, QStringLiteral("Cue info/photos will not be affected."));
    EXPECT_EQ(sequences("CueList"), (QStringList{"12", "12", "13"}));
    EXPECT_EQ(window->GetConsoleDataFormat(), 3);
    EXPECT_FALSE(windImportLog::ImplicitInstance()->isVisible());

    prompts.answerFile(QStringLiteral("/tmp/12.TXT"));
    prompts.answerDialog(Prompts::Button::Action);
    window->Menu_ImportConsoleDataWholeHog2();
    // The last part is the replace flag: OK to the question arrives at the entry as true.
    EXPECT_EQ(opened, QStringList{"ImportConsoleDataWholeHog2|/tmp/12.TXT|true"});
    EXPECT_EQ(sequences("CueList"), (QStringList{"12", "12", "13"}));
    EXPECT_EQ(sequences("CueData"), (QStringList{"12", "13"}));
    // The action must not leave a transaction open once it returns.
    EXPECT_EQ(window->ShowDB()->TransactionDepth(), 0);
    // The stand-in import stored nothing of its own: the cue list import marks
    // the show, not the menu action.
    EXPECT_EQ(window->GetConsoleDataFormat(), 3);
    // The import's log is shown in the import log window.
    EXPECT_TRUE(windImportLog::ImplicitInstance()->isVisible());
    // Closed again because the shared instance outlives this test.
    windImportLog::ImplicitInstance()->close();
}

TEST_F(WindMainLinks, LightwrightImportUsesTheFixedFieldList)
{
    // A recognisable value, so an untouched list can be told from one that was replaced.
    window->SetImportFieldsArray({QStringLiteral("kept")});
    record(QStringLiteral("ImportRigTextFile"));
    QTemporaryDir folder;
    const QString rig = folder.filePath(QStringLiteral("rig.txt"));
    QFile file(rig);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // No file is scripted for this first call, so it acts as a cancelled prompt: the field list
    // must stay and the entry must not be called.
    window->Menu_ImportLightwright();
    EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Select a Lightwright Text file"));
    EXPECT_EQ(window->ImportFieldsArray(), QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(opened.isEmpty());

    prompts.answerFile(rig);
    window->Menu_ImportLightwright();
    // Thirteen names, the first of them empty, replace the old list completely; their order is
    // compared too.
    EXPECT_EQ(window->ImportFieldsArray(), (QStringList{"", "Lightwright ID", "Channel", "Position", "Unit Number",
                                                        "Fixture Type", "Purpose", "DMX Universe/Address Formatted", "Accessory",
                                                        "Multicore", "Multicore Way", "System", "Device Type"}));
    // After the path the entry receives a tab character and two flags that are both true.
    EXPECT_EQ(opened, QStringList{QStringLiteral("ImportRigTextFile|") + rig + QStringLiteral("|\t|true|true")});
}

} // namespace
