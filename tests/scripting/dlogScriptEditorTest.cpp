/*
 * Drives the script editor window through its toolbar, its public methods and simulated clicks and
 * keys, then compares window state, recorded prompts and file bytes with exact values. The
 * ScriptEditor fixture stands in for the application: its host hooks put scripts into a list, run
 * them by index and take them out again, while queued prompt answers replace real dialogs. A
 * queued file answer serves one dialog, and a file dialog with none queued counts as cancelled,
 * which several tests rely on. Running scripts advance while a test waits, so results of a run are
 * polled with a time limit. The first and last tests use no fixture.
 */
#include "app/App.h"
#include "app/AppScriptWindows.h"
#include "app/AppWindows.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/ToolbarScripting.h"
#include "platform/files/FolderItem.h"
#include "scripting/dlogScriptEditor.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Ties each toolbar index to one button, because controls() below addresses the buttons by these
// numbers and would report the wrong ones if the order changed.
TEST(ToolbarScripting, SixItemsInTheirFixedPlaces)
{
    ToolbarScripting bar;
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        QAction* item = bar.Item(i);
        // A missing item has to end the test here, since the next line dereferences it.
        ASSERT_TRUE(item);
        names << item->objectName();
        EXPECT_TRUE(item->isEnabled()) << i;
    }
    EXPECT_EQ(names, (QStringList{"buttonOpen", "buttonSave", "buttonSaveAs", "ToolItem4", "buttonRun", "buttonStop"}));
    EXPECT_TRUE(bar.Item(3)->isSeparator());
    // The index one past the last item yields a null pointer instead of failing.
    EXPECT_EQ(bar.Item(6), nullptr);
    EXPECT_EQ(bar.buttonSave->toolTip(), bar.buttonSaveAs->toolTip());
    EXPECT_EQ(bar.buttonRun->text(), QStringLiteral("Run"));
    // Each button shows its own picture; the separator none.
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_FALSE(bar.Item(i)->icon().isNull()) << i;
    EXPECT_TRUE(bar.Item(3)->icon().isNull());
}

// Each test gets a fresh editor, script list and temporary folder. The lambdas handed out in SetUp
// capture this fixture, so they must not stay installed once it is gone.
class ScriptEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlogScriptEditor::Host h;
        // The returned index is the new entry's place: with one script already in the list the
        // size becomes 2 and the result is 1. It is valid only until an earlier entry leaves the
        // list.
        h.AppendScript = [this](std::shared_ptr<CScript> s) {
            list.append(std::move(s));
            return int64_t(list.size() - 1);
        };
        h.RunScriptByIndex = [this](int64_t index, bool quiet) { list.at(index)->RunScript(quiet); };
        // Removal goes by pointer, not by index, so the right script goes even after its place has
        // shifted. A script that is no longer in the list is ignored.
        h.RemoveScript = [this](const std::shared_ptr<CScript>& s) { list.removeOne(s); };
        dlogScriptEditor::SetHost(h);
        // The flag is read on every call, so a test can take the document away after the editor
        // has been built.
        CScript::SetDocumentProvider([this] { return documentOpen ? &document : nullptr; });
        editor = new dlogScriptEditor();
        editor->show();
    }
    // Order matters: scripts are stopped and joined while the editor, the list and the hooks still
    // exist, then the windows go, and the hooks that point into this fixture are cleared last. It
    // also covers a test that an assertion ended in the middle of an endless script.
    void TearDown() override
    {
        for (const auto& s : list)
            s->StopScript();
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        // A test may have closed the editor for good. The pointer is then null, and deleting null
        // does nothing.
        delete editor.data();
        // The widget list is a copy, so deleting windows does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("windScriptOutput"))
                delete w;
        CScript::SetDocumentProvider({});
        dlogScriptEditor::SetHost({});
    }
    // Which of Open, Save, Save As, Run, Stop, the text and the check box
    // can be used, as a word of seven letters (x: enabled, -: disabled);
    // the texts these tests run are never saved, so Save is on when idle.
    QString controls() const
    {
        // An idle, unchanged editor reads "x-xx-xx": Save and Stop are off. During a run it reads
        // "----x--", with Stop alone usable.
        QString s;
        for (int i : {0, 1, 2, 4, 5})
            s += editor->tbarScripting->Item(i)->isEnabled() ? 'x' : '-';
        s += editor->textScript->isEnabled() ? 'x' : '-';
        s += editor->ckbxOutputWindow->isEnabled() ? 'x' : '-';
        return s;
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A click on the toolbar's button of that item.
    void press(QAction* item) const
    {
        // The click goes to the real button, so a disabled one is reported instead of being
        // silently skipped. The assertion leaves only this helper; the calling test carries on
        // after it.
        QWidget* button = editor->tbarScripting->widgetForAction(item);
        ASSERT_TRUE(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QWidget document;
    // Set to false, it makes the document provider return null, as if no show were open.
    bool documentOpen = true;
    QList<std::shared_ptr<CScript>> list;
    ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed before them.
    ScopedPrompts scoped{prompts};
    // Turns null by itself when the editor is deleted, which is how a test tells a closed window
    // from a deleted one.
    QPointer<dlogScriptEditor> editor;
    QTemporaryDir dir;
};

TEST_F(ScriptEditor, ANewEditorIsEmptyCleanAndIdle)
{
    // The "[*]" is Qt's placeholder for the modified mark; windowTitle returns it unreplaced
    // whether or not the text has changed.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Script Editor[*]"));
    EXPECT_TRUE(editor->textScript->toPlainText().isEmpty());
    EXPECT_FALSE(editor->ScriptDirty());
    EXPECT_EQ(controls(), QStringLiteral("x-xx-xx"));
    EXPECT_EQ(editor->centralWidget()->size(), QSize(555, 305));
    // The numbers fit together: the text ends at 257, the check box starts 12 below at 269, and
    // its width of 515 leaves 20 on either side of 555.
    EXPECT_EQ(editor->textScript->geometry(), QRect(0, 0, 555, 257));
    EXPECT_EQ(editor->ckbxOutputWindow->geometry(), QRect(20, 269, 515, 20));
    EXPECT_TRUE(CaptionsFit(editor));
    QTest::keyClicks(editor->textScript, QStringLiteral("x"));
    EXPECT_TRUE(editor->ScriptDirty());
    // One typed letter changes only the second place, Save, from off to on.
    EXPECT_EQ(controls(), QStringLiteral("xxxx-xx"));
}

TEST_F(ScriptEditor, SavingWritesPlatformLineEndsAndReopensTheSameClean)
{
    // The text mixes all three line ends, CR, CRLF and LF. Each must come out as a single LF, and
    // the accented letter as its two UTF-8 bytes.
    editor->textScript->setPlainText(QStringLiteral("-- TriggerType=Key\rprint('\u00e9')\r\nprint(2)\n"));
    prompts.answerFile(file("s.lua"));
    press(editor->tbarScripting->buttonSave);
    // Without a file Save is Save As.
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked().first().title, QStringLiteral("Save Script"));
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, QStringLiteral("Untitled.txt"));
    EXPECT_EQ(prompts.savesAsked().first().initialFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QByteArray written = TestFiles::Bytes(file("s.lua"));
    EXPECT_EQ(written, QByteArray("-- TriggerType=Key\nprint('\xc3\xa9')\nprint(2)\n"));
    EXPECT_FALSE(editor->ScriptDirty());
    EXPECT_EQ(editor->CurrentScriptFile(), file("s.lua"));

    // A second editor opens it unchanged and clean; its Save As suggests the name.
    dlogScriptEditor other;
    prompts.answerFile(file("s.lua"));
    other.OpenScript();
    // The platform's open dialog, with its own title and start folder.
    ASSERT_EQ(prompts.opensAsked().size(), 1);
    EXPECT_TRUE(prompts.opensAsked().first().title.isEmpty());
    EXPECT_TRUE(prompts.opensAsked().first().initialFolder.isEmpty());
    EXPECT_EQ(other.textScript->toPlainText().toUtf8() + "", written);
    EXPECT_FALSE(other.ScriptDirty());
    // The queued file was used up by OpenScript, so this dialog is cancelled. The suggested name
    // is still recorded, and the editor keeps its file without any message.
    other.SaveAsScript();
    EXPECT_EQ(prompts.savesAsked().last().suggestedName, QStringLiteral("s.lua"));
    EXPECT_EQ(other.CurrentScriptFile(), file("s.lua"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ScriptEditor, AFailedWriteKeepsTheOldFileAndTheChanges)
{
    TestFiles::Write(file("s.lua"), "print('old')\n");
    prompts.answerFile(file("s.lua"));
    editor->OpenScript();
    // 4096 characters cannot fit under the limit of 1024 bytes set below, so the write fails
    // partway, while the 13 bytes already on disk would fit.
    editor->textScript->setPlainText(QString(4096, QLatin1Char('x')));
    ASSERT_TRUE(editor->ScriptDirty());
    {
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        editor->SaveScript();
    }
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Exception occured during save.\n")));
    EXPECT_EQ(TestFiles::Bytes(file("s.lua")), QByteArray("print('old')\n"));
    EXPECT_TRUE(editor->ScriptDirty());
    EXPECT_EQ(editor->CurrentScriptFile(), file("s.lua"));

    // Save As that fails unties the editor.
    prompts.answerFile(file("t.lua"));
    {
        FileSizeLimit limit(1024);
        editor->SaveAsScript();
    }
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(editor->CurrentScriptFile().isEmpty());
    // The failed write must not leave a partial new file behind either.
    EXPECT_FALSE(QFile::exists(file("t.lua")));
    EXPECT_TRUE(editor->ScriptDirty());
}

TEST_F(ScriptEditor, ALockedFileIsNeverReplaced)
{
    TestFiles::Write(file("s.lua"), "print('old')\n");
    prompts.answerFile(file("s.lua"));
    editor->OpenScript();
    editor->textScript->setPlainText(QStringLiteral("print('new')"));
    // On Linux, replacing or deleting a file needs write permission on its folder, not on the
    // file. The save is therefore refused only if it looks at the file's own permissions.
    QFile::setPermissions(file("s.lua"), QFileDevice::ReadOwner);
    editor->SaveScript();
    prompts.answerFile(file("s.lua"));
    editor->SaveAsScript();
    QFile::setPermissions(file("s.lua"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString refused = QStringLiteral("Save Script File - Overwrite File error :%1").arg(int(FolderItem::AccessDenied));
    // One message for Save and one for Save As, with the same text. A refusal to overwrite leaves
    // the editor tied to its file, unlike the failed write to a new file in the test above.
    EXPECT_EQ(prompts.messages(), (QStringList{refused, refused}));
    EXPECT_EQ(TestFiles::Bytes(file("s.lua")), QByteArray("print('old')\n"));
    EXPECT_TRUE(editor->ScriptDirty());
    EXPECT_EQ(editor->CurrentScriptFile(), file("s.lua"));
}

TEST_F(ScriptEditor, ADirtyCloseAsksAndOnlyASaveOrDontSaveLetsItClose)
{
    QTest::keyClicks(editor->textScript, QStringLiteral("print(1)"));
    prompts.answerDialog(Prompts::Button::Cancel);
    editor->close();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, QStringLiteral("Do you want to save changes to this script ?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("If you don't save, your changes will be lost. "));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("Save"));
    EXPECT_EQ(asked.alternateCaption, QStringLiteral("Don't Save"));
    EXPECT_TRUE(asked.alternateVisible && asked.cancelVisible);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);

    // "Save" whose dialog is cancelled keeps the window and the changes.
    prompts.answerDialog(Prompts::Button::Action);
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->ScriptDirty());

    prompts.answerDialog(Prompts::Button::Alternate);
    editor->close();
    // Closing only posts the deletion. Delivering it here makes the pointer null without waiting
    // for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

TEST_F(ScriptEditor, DontSaveThenACancelledOpenKeepsTheTextAndDropsTheFile)
{
    TestFiles::Write(file("s.lua"), "a\n");
    prompts.answerFile(file("s.lua"));
    editor->OpenScript();
    QTest::keyClicks(editor->textScript, QStringLiteral("b"));
    const QString text = editor->textScript->toPlainText();
    // Don't Save is answered, but no file is queued for the open dialog that follows. The text
    // survives, yet the file is already dropped.
    prompts.answerDialog(Prompts::Button::Alternate);
    editor->OpenScript();
    EXPECT_EQ(editor->textScript->toPlainText(), text);
    EXPECT_TRUE(editor->ScriptDirty());
    EXPECT_TRUE(editor->CurrentScriptFile().isEmpty());
    // A clean editor opens without asking.
    TestFiles::Write(file("empty.lua"), "");
    // The editor is still dirty here, so this open asks once more. Loading the empty file then
    // gives the clean state needed for the next one.
    prompts.answerDialog(Prompts::Button::Alternate);
    prompts.answerFile(file("empty.lua"));
    editor->OpenScript();
    // Forgets the prompts recorded so far, so the check below sees only those of the next open.
    prompts.clear();
    prompts.answerFile(file("s.lua"));
    editor->OpenScript();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(editor->textScript->toPlainText(), QStringLiteral("a\n"));
}

TEST_F(ScriptEditor, RunFollowsItsOwnEntryUntilStop)
{
    // A foreign script at index 0 puts the editor's own run at index 1, so confusing the two would
    // show.
    auto other = std::make_shared<CScript>();
    other->Name = QStringLiteral("Other");
    list << other;
    editor->textScript->setPlainText(QStringLiteral("while true do end"));
    editor->ckbxOutputWindow->setChecked(true);
    press(editor->tbarScripting->buttonRun);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1)->Name, QStringLiteral("ScriptEditor"));
    EXPECT_FALSE(list.at(1)->mNonDB_InScriptsFolder);
    EXPECT_EQ(controls(), QStringLiteral("----x--"));
    // Events are processed during the wait, and the endless script must not be mistaken for a
    // finished one.
    QTest::qWait(1100);
    EXPECT_EQ(controls(), QStringLiteral("----x--"));
    EXPECT_TRUE(editor->timrScriptRunCheck->isActive());
    bool outputShown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        outputShown |= w->windowTitle() == QLatin1String("Script Output - ScriptEditor") && w->isVisible();
    EXPECT_TRUE(outputShown);

    // An entry before it leaving the list does not lose the run.
    list.removeFirst();
    editor->timrScriptRunCheck_Action();
    EXPECT_EQ(controls(), QStringLiteral("----x--"));

    // Stop takes the entry out of the list, so this copy keeps the script alive for the last
    // check.
    const std::shared_ptr<CScript> entry = editor->RunEntry();
    press(editor->tbarScripting->buttonStop);
    EXPECT_EQ(controls(), QStringLiteral("xxxx-xx"));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(editor->timrScriptRunCheck->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ScriptRuntimeRegistry::Current().Count() == 0; }, 1000));
    EXPECT_TRUE(entry->IsScriptFinished());
}

TEST_F(ScriptEditor, ARunThatEndsOrCannotStartLeavesTheListByItself)
{
    // The loop lasts long enough for the running state to be seen, but ends well within the 2500
    // ms allowed for the entry to leave the list.
    editor->textScript->setPlainText(QStringLiteral("local t = os.clock() while os.clock() - t < 0.3 do end"));
    editor->RunScript();
    EXPECT_EQ(controls(), QStringLiteral("----x--"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.isEmpty(); }, 2500));
    EXPECT_EQ(controls(), QStringLiteral("xxxx-xx"));
    EXPECT_FALSE(editor->timrScriptRunCheck->isActive());

    // No show: the run never starts, and counts as ended at once.
    documentOpen = false;
    editor->RunScript();
    // There is no wait before this check, so the list must already be empty when RunScript
    // returns.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(controls(), QStringLiteral("xxxx-xx"));
}

// Beside the editor when the screen has room there, so that Run and Stop stay in view;
// else a step from it. A second run's window opens a step from the first's.
TEST_F(ScriptEditor, EachRunsOutputWindowOpensBesideTheEditorAndAStepAwayFromTheLast)
{
    const struct {
        const char* what;
        QRect editor;
        bool beside;
    } cases[] = {
        {"room to the right", {10, 10, 150, 120}, true},
        {"no room to the right", {100, 80, 555, 305}, false},
    };
    // Counts visible windows only, because a closed one can linger until its deletion is
    // delivered.
    auto outputs = [] {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("windScriptOutput") && w->isVisible())
                shown << w;
        return shown;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* w : outputs())
            w->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return outputs().isEmpty(); }, 2500));
        editor->move(c.editor.topLeft());
        editor->resize(c.editor.size());
        QApplication::setActiveWindow(editor);
        const QRect frame = editor->frameGeometry();
        // QRect::right() is the last column inside the frame: a frame at x = 10 and 150 wide gives
        // 159, so one more is the first free column.
        const QPoint first = c.beside ? QPoint(frame.right() + 1, frame.top()) : frame.topLeft() + QPoint(24, 24);
        editor->textScript->setPlainText(QStringLiteral("print('done')"));
        editor->ckbxOutputWindow->setChecked(true);
        QList<QPoint> places;
        for (int run = 0; run < 2; ++run) {
            editor->tbarScripting->buttonRun->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return list.isEmpty(); }, 2500)) << run;
            const QList<QWidget*> shown = outputs();
            // Windows of finished runs stay open, so the count grows by one with each run.
            ASSERT_EQ(shown.size(), run + 1);
            // Positions are noted in the order they first appear. The order in which Qt lists the
            // windows therefore does not matter.
            for (QWidget* w : shown)
                if (!places.contains(w->pos()))
                    places << w->pos();
            // The user goes back to the editor for the next run.
            QApplication::setActiveWindow(editor);
        }
        // For the second case, with the frame at (100, 80), this means (124, 104) and then (148,
        // 128).
        EXPECT_EQ(places, (QList<QPoint>{first, first + QPoint(24, 24)}));
    }
}

TEST(ScriptWindowsOfTheApplication, EveryChoiceOfTheEditorOpensOneMoreWindow)
{
    AppScriptWindows::Install(App::instance());
    auto editors = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("dlogScriptEditor") && w->isVisible();
        return n;
    };
    // Counted relative to the editors already visible, so leftovers of other tests do not matter.
    const int before = editors();
    EXPECT_TRUE(AppWindows::Open(QStringLiteral("dlogScriptEditor")).toBool());
    EXPECT_TRUE(AppWindows::Open(QStringLiteral("dlogScriptEditor")).toBool());
    EXPECT_EQ(editors(), before + 2);
    // Nothing was typed into these editors, so they are clean and close without a question, which
    // nothing here would be able to answer.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("dlogScriptEditor"))
            w->close();
    AppWindows::ResetAll();
}

} // namespace
