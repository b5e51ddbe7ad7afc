/*
 * Runs the installed application through its menus, mouse clicks and key presses, then checks what
 * is left: open windows, recorded messages, the quit count, preferences and bytes on a local
 * socket. Tests that need a show get it from openShow, which starts the program and goes through
 * the launch window. Answers to dialogs are set up before the action that raises them, because the
 * dialog comes up while that action is still running. The application object, the recorded prompts
 * and the quit count come from the fixture, while preferences are static.
 */
#include "InstalledFixture.h"

#include "devices/floatGrandMA2Telnet.h"
#include "devices/osc/COSCSocket.h"
#include "scripting/CScript.h"
#include "scripting/ToolbarScripting.h"
#include "scripting/dlogScriptEditor.h"
#include "support/UserInput.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"
#include "support/TcpPeer.h"
#include "support/TestFiles.h"
#include "support/X11Keys.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

// The program as a whole, as main() installs it: how it ends, and what a
// console on the telnet link reaches in it.

namespace {

class InstalledProgram : public InstalledFixture {
protected:
    // A new show from the launch window, the window active as the user's.
    windMain* openShow()
    {
        start();
        return openFromLaunchWindow();
    }

    static bool visible(const QString& title)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return true;
        return false;
    }
};

// ---- Quitting ----

struct QuitCase {
    const char* name;
    bool changed;                              // the show has unsaved changes
    // Empty when no question is expected, so no answer is queued.
    std::optional<Prompts::Button> saveAnswer; // the answer to the save question
    bool showLeft;                             // the show window is still open afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QuitCase; a failure then prints the row's name instead of raw bytes.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitFromTheMenu : public InstalledProgram, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitFromTheMenu, ClosesTheShowUnlessItsSaveQuestionIsCancelled)
{
    const QuitCase& c = GetParam();
    windMain* window = openShow();
    ASSERT_TRUE(window);
    // Sets the flag directly, so the row decides whether quitting asks, without a real edit.
    window->SetContentsChanged(c.changed);
    if (c.saveAnswer)
        prompts.answerDialog(*c.saveAnswer);
    // Drops what opening the show recorded, so that the list read below holds only what quitting
    // asked.
    prompts.clear();
    EXPECT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("FileQuit")));
    QStringList asked = prompts.messages();
    EXPECT_EQ(text(asked), c.changed ? "Do you want to save changes to this document before closing?" : "");
    EXPECT_EQ(bool(app.mDocument), c.showLeft);
    // No launch window comes back on the way out.
    EXPECT_EQ(launchWindow(), nullptr);
}

const QuitCase kQuitCases[] = {
    {"AnUnchangedShow", false, std::nullopt, false},
    {"AChangedShowNotSaved", true, Prompts::Button::Alternate, false},
    {"AChangedShowWhoseQuestionIsCancelled", true, Prompts::Button::Cancel, true},
};

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Program, QuitFromTheMenu, ::testing::ValuesIn(kQuitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstalledProgram, ClosingTheLastWindowEndsTheProgram)
{
    start();
    windLaunch* launch = launchWindow();
    ASSERT_TRUE(launch);
    // The program's own loop, as main() runs it, which ends when it quits.
    app.SetQuitHandler([this] {
        // Counting and leaving the loop are both needed: the exit code shows that the loop ended
        // through this handler, the count that it ran only once.
        ++quits;
        QCoreApplication::exit(0);
    });
    // The zero timer fires once exec() below is running, so the close happens inside the loop it
    // is meant to end.
    QTimer::singleShot(0, launch, [launch] { launch->close(); }); // the window system's close box
    // A program that does not quit leaves the loop after five seconds with code 1, which fails the
    // check below instead of hanging the run.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(quits, 1);
}

TEST_F(InstalledProgram, AnAgreementClosedWithEscapeIsNotAcceptedAndTheProgramEnds)
{
    // Zero is saved before the reset, so the stored version is below 4 whatever the defaults put
    // in memory.
    modPreferences::pEULAVersion = 0;
    modPreferences::SavePreferences();
    modPreferences::ResetToDefaults();
    {
        // Has to exist before Event_Open, which brings up the agreement.
        WindowCloser closer;
        closer.answer(QStringLiteral("End User License Agreement"),
                      [](QWidget* dialog) { X11Keys::Click(dialog, Qt::Key_Escape); });
        app.Event_Open();
    }
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(launchWindow(), nullptr);
    // Reads the stored values again, so that an acceptance saved while opening would show here.
    modPreferences::LoadPreferences();
    EXPECT_LT(modPreferences::pEULAVersion, 4);
}

// ---- A console on the telnet link ----

TEST_F(InstalledProgram, AConsolesTelnetLinesReachTheTerminalTheShowsScriptsAndItsPatchAnswer)
{
    // The scripts are written before the show opens, because the loop over mScriptArray and the
    // menu search below expect them to be loaded.
    QDir().mkpath(app.ScriptsFolder());
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Macro.lua"),
                     "-- TriggerType=MA2_Macro\n-- Macro=12\nMessageDialog('macro 12 ran')");
    // The doubled backslash leaves the escape for Lua, which turns it into a carriage return when
    // the script runs.
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Go.lua"), "-- TriggerType=Menu\nTelnet:Send('Go Executor 1\\r')");
    windMain* window = openShow();
    ASSERT_TRUE(window);
    for (const auto& script : app.mScriptArray)
        script->DisplayOutputWindow = false;
    TcpPeer console;
    ASSERT_TRUE(console.listening);
    // The address and the port the peer was given must be in place before the Connect click below.
    modPreferences::pTelnet_ConsoleAddress = QStringLiteral("127.0.0.1");
    modPreferences::pTelnet_ConsolePort = console.Port().toLongLong();
    modPreferences::pTelnet_LocalAddress = QStringLiteral("127.0.0.1");

    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("ConsoleMA2Terminal")));
    floatGrandMA2Telnet* terminal = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<floatGrandMA2Telnet*>(w); t && t->isVisible())
            terminal = t;
    ASSERT_TRUE(terminal);
    QTest::mouseClick(terminal->bevlConnect(), Qt::LeftButton);
    QTcpSocket* peer = console.Accept();
    ASSERT_TRUE(peer);

    // Go Macro 12 matches the Macro=12 header of Macro.lua. The bracketed prompt follows without a
    // line end.
    peer->write("Executing : Go Macro 12\r\n[Channel]>");
    peer->flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.messages().contains(QStringLiteral("macro 12 ran")); }, 5000))
        << text(prompts.messages());
    EXPECT_TRUE(terminal->textTerminal()->toPlainText().contains(QStringLiteral("Go Macro 12")))
        << terminal->textTerminal()->toPlainText().toStdString();

    // A collision is answered as the preferences say: keep the old patch.
    peer->write("Patch Collision : 1.001\r\n");
    peer->flush();
    // Three bytes: the digit, a carriage return and a line feed.
    EXPECT_EQ(console.Received(3).toStdString(), "2\r\n");

    // A script of the Scripts menu sends its line over the same link.
    QString item;
    // ChooseFromMenuBar takes an object name, so the action is looked up by its visible text
    // first.
    for (QAction* a : window->menuBar()->findChildren<QAction*>())
        if (a->text() == QLatin1String("Go.lua"))
            item = a->objectName();
    ASSERT_FALSE(item.isEmpty());
    // Without this the collision answer, already received, would stand in front of the script's
    // line.
    console.bytes.clear();
    ASSERT_TRUE(ChooseFromMenuBar(*window, item));
    // The send holds the program until the console's prompt, which this
    // console never gives, or five seconds.
    QTest::qWait(5600);
    // Go Executor 1 is 13 characters; with the script's carriage return and a line feed added on
    // the way out, that makes 15.
    EXPECT_EQ(console.Received(15).toStdString(), "Go Executor 1\r\n");
    terminal->close();
}

// ---- The script editor and the OSC link ----

TEST_F(InstalledProgram, AScriptRunFromTheEditorLeavesNoScriptBehindOnceItEnds)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    const qsizetype before = app.mScriptArray.size();
    QString item;
    for (QAction* a : window->menuBar()->findChildren<QAction*>())
        if (a->text() == QLatin1String("Script Editor..."))
            item = a->objectName();
    ASSERT_TRUE(ChooseFromMenuBar(*window, item));
    dlogScriptEditor* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<dlogScriptEditor*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    auto* textArea = editor->findChild<QPlainTextEdit*>(QStringLiteral("textScript"));
    QTest::mouseClick(textArea->viewport(), Qt::LeftButton);
    QTest::keyClicks(textArea, QStringLiteral("MessageDialog('from the editor')"));
    ToolbarScripting* bar = editor->findChild<ToolbarScripting*>();
    QTest::mouseClick(bar->widgetForAction(bar->buttonRun), Qt::LeftButton);
    // Waiting for the message first matters: the script count could equal its old value simply
    // because the script had not started yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.messages().contains(QStringLiteral("from the editor")); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.mScriptArray.size() == before; }, 5000));
    // The typed script is not kept.
    prompts.answerDialog(Prompts::Button::Alternate);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(InstalledProgram, ConnectingTheOSCLinkGivesItTheShowsConsoleAndKeepsItsSettings)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    WindowCloser closer;
    closer.answer(QStringLiteral("OSC Setup"), [](QWidget* dialog) {
        auto type = [dialog](const char* field, const char* text) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
            // Returns from this lambda only, so a missing field is reported and the other fields
            // are still filled in.
            ASSERT_TRUE(edit) << field;
            QTest::mouseClick(edit, Qt::LeftButton);
            // Selects the old content so that the typed text replaces it instead of being added to
            // it.
            X11Keys::Click(edit, Qt::Key_A, Qt::ControlModifier);
            X11Keys::Type(edit, text);
        };
        type("textConsoleAddress", "127.0.0.1");
        type("textConsolePort", "53001");
        type("textLocalPort", "53002");
        ClickButton(dialog, "pushConnect");
    });
    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("SetupOSC")));
    EXPECT_EQ(modPreferences::pOSC_ConsoleAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(modPreferences::pOSC_ConsolePort, 53001);
    ASSERT_TRUE(app.mOSCSocket);
    // Compares the console itself, not its settings: the socket must work on the one this show's
    // window owns.
    EXPECT_EQ(app.mOSCSocket->GetVirtualConsole(), window->mVirtualConsole());
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

} // namespace
