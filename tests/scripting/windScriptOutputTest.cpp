/*
 * Runs scripts that own an output window and checks what that window shows, asks on closing and
 * writes on saving. The ScriptOutput fixture builds one script at a time, supplies a plain widget
 * as the document and replaces dialogs with queued answers. Output and the end of a run arrive
 * while the test processes events, so they are awaited with a time limit. Tests of layout and
 * saving construct the window directly and never start the script.
 */
#include "support/CaptionFit.h"
#include "ScriptCommandHarness.h"
#include "common/controls/KEPopupMenu.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/QuitInProgress.h"
#include "scripting/CScript.h"
#include "scripting/windScriptOutput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Lets a test look at the windows at the moment a message box comes up.
class WatchedPrompts : public ScriptedPrompts {
public:
    std::function<void()> OnMessageBox;
    void MsgBox(const QString& text) override
    {
        // The hook runs before the message is recorded, so it sees the windows as they are while
        // the box is coming up.
        if (OnMessageBox)
            OnMessageBox();
        ScriptedPrompts::MsgBox(text);
    }
};

// Holds the last script made, so that TearDown can stop it even when a test ends early in an
// endless loop.
class ScriptOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        CScript::SetDocumentProvider([this] { return &document; });
    }
    void TearDown() override
    {
        // Null when a test made no script.
        if (script)
            script->StopScript();
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        CScript::SetDocumentProvider({});
        CScriptRuntime::SetHostAPIRegistrar({});
    }
    std::shared_ptr<CScript> makeScript(const char* text, const char* fileType = "")
    {
        // Replaces the previous script. TearDown stops only the latest one, so a test should not
        // start a second while the first still runs.
        script = std::make_shared<CScript>();
        script->Name = QStringLiteral("Report");
        script->ScriptText = QString::fromLatin1(text);
        script->DisplayOutputWindow = true;
        script->OutputFileType = QString::fromLatin1(fileType);
        return script;
    }
    // The output window the last run opened.
    windScriptOutput* window() const
    {
        // The object name decides, and the static cast relies on it: no other kind of widget may
        // carry this name. Returns null when no output window is visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* out = qobject_cast<QWidget*>(w);
                out && out->objectName() == QLatin1String("windScriptOutput") && out->isVisible())
                return static_cast<windScriptOutput*>(out);
        return nullptr;
    }
    QString readAll(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }

    QWidget document;
    WatchedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::shared_ptr<CScript> script;
    QTemporaryDir dir;
};

TEST_F(ScriptOutput, TheFileTypePopupStartsAtTheScriptsOutputType)
{
    const struct {
        const char* type;
        const char* selected;
    } cases[] = {{"xml", "XML"}, {"csv", "CSV"}, {"", "Text"}, {"pdf", "Text"}};
    // An empty type and an unknown one such as "pdf" both fall back to Text, and lower-case types
    // still find their entry.
    for (const auto& c : cases) {
        windScriptOutput w(makeScript("", c.type));
        EXPECT_EQ(w.popmFileType->currentText(), QString::fromLatin1(c.selected)) << c.type;
    }
    windScriptOutput w(makeScript(""));
    w.show();
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(w.textOutput->geometry(), QRect(20, 14, 560, 334));
    EXPECT_EQ(w.pushSave->geometry(), QRect(500, 360, 80, 20));
    EXPECT_EQ(w.popmFileType->geometry(), QRect(93, 359, 105, 20));
    EXPECT_TRUE(CaptionsFit(&w));
    // Growing by 200 x 100 widens the text from 560 x 334 to 760 x 434, while the Save button
    // keeps its size and moves by the same amounts.
    w.resize(800, 500);
    EXPECT_EQ(w.textOutput->geometry(), QRect(20, 14, 760, 434));
    EXPECT_EQ(w.pushSave->geometry(), QRect(700, 460, 80, 20));
}

TEST_F(ScriptOutput, ARunShowsItsOutputInAWindowOfItsOwn)
{
    makeScript("print('one') print('two')");
    script->RunScript(false);
    QPointer<windScriptOutput> shown = window();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Script Output - Report"));
    // Each print ends with a line break, so two calls give two complete lines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->textOutput->toPlainText() == QStringLiteral("one\ntwo\n"); }, 3000));
    // Finished: closing asks nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 3000));
    shown->close();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Lets pending events run before the posted deletion is delivered, after which the pointer
    // must be null.
    QTest::qWait(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
}

TEST_F(ScriptOutput, AnErrorBoxComesBeforeTheOutputThatPrecededIt)
{
    makeScript("print('before') error('e')");
    script->RunScript(false);
    windScriptOutput* shown = window();
    ASSERT_TRUE(shown);
    // The starting value tells a box that never came from one that came while the output was still
    // empty.
    QString atTheBox = QStringLiteral("no box");
    prompts.OnMessageBox = [&] { atTheBox = shown->textOutput->toPlainText(); };
    // Waiting for the output also covers the box, which has to come first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown->textOutput->toPlainText().isEmpty(); }, 3000));
    EXPECT_EQ(atTheBox, QString());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("e")));
    EXPECT_EQ(shown->textOutput->toPlainText(), QStringLiteral("before\n"));
    shown->close();
}

TEST_F(ScriptOutput, ClosingWhileTheScriptRunsAsksAndCloseStopsIt)
{
    makeScript("while true do end");
    script->RunScript(false);
    QPointer<windScriptOutput> shown = window();
    ASSERT_TRUE(shown);
    // Cancel must leave both the window and the endless script as they were.
    prompts.answerDialog(Prompts::Button::Cancel);
    shown->close();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(prompts.lastDialog().message, QStringLiteral("Closing the output window will stop the script."));
    EXPECT_EQ(prompts.lastDialog().explanation, QStringLiteral("You will lose the contents of the output window by closing it."));
    EXPECT_EQ(prompts.lastDialog().actionCaption, QStringLiteral("Close"));
    EXPECT_EQ(prompts.lastDialog().icon, Prompts::Icon::Caution);
    EXPECT_FALSE(script->IsScriptFinished());

    prompts.answerDialog(Prompts::Button::Action);
    shown->close();
    // The deletion may or may not have been delivered by now; either state counts as closed.
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_TRUE(script->IsScriptFinished());
}

// The Quit command closes every window while it holds the quit.
TEST_F(ScriptOutput, QuittingClosesWithoutAskingAndStopsTheScript)
{
    makeScript("while true do end");
    script->RunScript(false);
    QPointer<windScriptOutput> shown = window();
    ASSERT_TRUE(shown);
    {
        // Lives only for this block, so the quit is in progress exactly while the windows are
        // being closed.
        const QuitInProgress quitting;
        QApplication::closeAllWindows();
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_TRUE(script->IsScriptFinished());
}

TEST_F(ScriptOutput, SavingSuggestsTheTitleWithTheTypesExtensionAndWritesTheText)
{
    windScriptOutput w(makeScript("", "csv"));
    w.setWindowTitle(QStringLiteral("Script Output - Report"));
    // Holds a CRLF, a lone CR and an LF; all three must reach the file as a single LF.
    w.textOutput->setPlainText(QStringLiteral("a,b\r\n\"c\"\rd\n"));
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // These 37 bytes are longer than the 10 written later, so writing over them without
        // removing them would leave a visible tail.
        old.write("an older and longer text that must go");
    }
    prompts.answerFile(path);
    w.pushSave->click();
    // The save dialog is the only prompt: replacing the old file brings neither a question nor a
    // message.
    ASSERT_EQ(prompts.shown().size(), 1);
    const ScriptedPrompts::SaveAsked asked = prompts.savesAsked().first();
    EXPECT_EQ(asked.title, QStringLiteral("Save Script Output"));
    EXPECT_EQ(asked.suggestedName, QStringLiteral("Script Output - Report.csv"));
    EXPECT_EQ(asked.initialFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ASSERT_EQ(asked.filters.size(), 1);
    EXPECT_EQ(asked.filters.first().name, QStringLiteral("CommaSeperatedValues"));
    EXPECT_EQ(asked.filters.first().patterns, QStringList{QStringLiteral("*.csv")});
    // The old file was deleted first: only the new text is in it.
    EXPECT_EQ(readAll(path), QStringLiteral("a,b\n\"c\"\nd\n"));
    prompts.clear();
    // The type passed in decides the filter, not the popup, which still stands at CSV. With no
    // file queued, the dialog is cancelled.
    w.SaveOutput(QStringLiteral("t"), QStringLiteral("Text"));
    EXPECT_EQ(prompts.savesAsked().last().filters.first().name, QStringLiteral("TextFile"));
    EXPECT_EQ(prompts.savesAsked().last().filters.first().patterns, QStringList{QStringLiteral("*.txt")});

    // Cancelling the chooser writes and shows nothing.
    prompts.clear();
    w.textOutput->setPlainText(QStringLiteral("other"));
    w.SaveOutput(w.textOutput->toPlainText(), QStringLiteral("XML"));
    EXPECT_EQ(prompts.savesAsked().last().suggestedName, QStringLiteral("Script Output - Report.xml"));
    EXPECT_EQ(prompts.shown().size(), 1);
    // The file keeps the text of the first save although "other" was passed in.
    EXPECT_EQ(readAll(path), QStringLiteral("a,b\n\"c\"\nd\n"));
}

// A target that cannot be deleted stops the save with the file system's
// code; a file that cannot be created or written says why.
TEST_F(ScriptOutput, AFailedSaveSaysWhyAndWritesNothing)
{
    windScriptOutput w(makeScript(""));
    w.setWindowTitle(QStringLiteral("Script Output - Report"));
    w.textOutput->setPlainText(QStringLiteral("x"));
    // A folder that holds a file is no file to delete (ENOTEMPTY).
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("full.txt")));
    QFile inside(dir.filePath(QStringLiteral("full.txt/keep")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    // The first target lies in a folder that does not exist, so there is nothing to delete and
    // creating the file fails. The second exists but cannot be deleted, so the save stops before
    // any writing.
    const struct {
        const char* target;
        const char* message;
    } cases[] = {{"missing/out.txt", "Exception occured during save.\n"},
                 {"full.txt", "Save Script Output File - Overwrite File error :39"}};
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answerFile(dir.filePath(QString::fromLatin1(c.target)));
        w.pushSave->click();
        ASSERT_EQ(prompts.messages().size(), 1) << c.target;
        // Only the start is compared, since the reason that follows in the first case is the
        // system's own text.
        EXPECT_TRUE(prompts.messages().first().startsWith(QString::fromLatin1(c.message)))
            << prompts.messages().first().toStdString();
        EXPECT_EQ(prompts.savesAsked().first().suggestedName, QStringLiteral("Script Output - Report.txt"));
    }
    // Neither failure may have side effects: the blocking folder keeps its content, and the
    // missing folder is not created.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("full.txt/keep"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

} // namespace
