/*
 * Tests the dialog that gathers grandMA2 XML files and starts their import, from choosing a folder
 * to the closing log line. Scripted prompts answer the folder picker and collect the messages,
 * while a recording host stands in for the main window and notes the order of the services called
 * on it. The tests move files between the available list and the import list, then press OK with
 * nothing chosen, with a failing service and with a real file. The order of the host calls
 * matters, because lists have to be rebuilt before the views that show them.
 */
#include "ShowFixture.h"

#include "imports/IConsoleDataHost.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/FwListBox.h"
#include "support/CaptionFit.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// Records the main-window services the import start calls, in order.
struct RecordingHost : IConsoleDataHost {
    QStringList calls;
    // Makes the first rebuild step throw, to show what a failure in the middle of the import start
    // leaves undone.
    bool failSequences = false;
    void BuildSequenceArray() override
    {
        // Recorded before the throw, so a failing call still appears in the list.
        calls << QStringLiteral("sequences");
        if (failSequences)
            throw DatabaseException(QStringLiteral("disk I/O error"));
    }
    void BuildPresetTypeArray() override { calls << QStringLiteral("preset types"); }
    void CreateTrackedCueDataDB() override { calls << QStringLiteral("create tracked"); }
    void BuildTrackedCueDataDB() override { calls << QStringLiteral("build tracked"); }
    void RefreshConsoleDataViews(bool showProgress) override
    {
        calls << QStringLiteral("refresh ") + (showProgress ? QStringLiteral("with progress") : QStringLiteral("quietly"));
    }
    void MakeShowDocumentDirty() override { calls << QStringLiteral("dirty"); }
    // The window's console, which the rebuilds after the import read.
    void KeepConsole(const Console& console) override
    {
        calls << QStringLiteral("console %1 ").arg(console.format) + console.controlType;
    }
};

// Adds the dialog and its host to the show fixture. The host is declared before the dialog, so it
// is still there while the dialog is destroyed.
class MA2ChooseFiles : public ImportShowTest {
protected:
    RecordingHost host;
    bool logShown = false;
    std::unique_ptr<dlogMA2ChooseFiles> dialog;

    void SetUp() override
    {
        // The base set-up has to come first, because the dialog is built with the context it
        // prepares.
        ImportShowTest::SetUp();
        dialog = std::make_unique<dlogMA2ChooseFiles>(host, ctx, [this] { logShown = true; });
    }
    FwListBox* list(const char* name) { return dialog->findChild<FwListBox*>(name); }
    void click(const char* name) { dialog->findChild<QPushButton*>(name)->click(); }
    QStringList rowsOf(FwListBox* l)
    {
        QStringList out;
        // Joins the columns with a bar, so an available file reads "Show.XML|gma2" and a file in
        // the one-column import list reads just "Show.XML".
        for (int64_t i = 0; i < l->ListCount(); ++i)
            out << l->Cell(i, 0) + (l->ColumnCount() > 1 ? QStringLiteral("|") + l->Cell(i, 1) : QString());
        return out;
    }
};

TEST_F(MA2ChooseFiles, ListsTheFolderThenItsDirectSubfoldersAndAddsAFileOnce)
{
    EXPECT_TRUE(CaptionsFit(dialog.get()));
    QDir root(dir.path());
    // A folder whose own name ends in .xml must not be listed as a file, though the file inside it
    // must. The nested a/b is one level too deep to be searched.
    ASSERT_TRUE(root.mkpath("gma2/old.xml") && root.mkpath("gma2/a/b"));
    writeFile("gma2/Show.XML", "<MA/>");
    writeFile("gma2/cues.xml.bak", "<MA/>");
    writeFile("gma2/notes.txt", "");
    writeFile("gma2/old.xml/a.xml", "<MA/>");
    writeFile("gma2/a/b/deep.xml", "<MA/>");
    prompts.answerFile(dir.filePath("gma2"));
    click("bevlChooseFolder");
    // A name counts when it contains ".xml" in either case, so cues.xml.bak is listed and
    // notes.txt is not. The folder's own files come first, sorted without regard to case, and the
    // second column names the folder each file lies in.
    EXPECT_EQ(rowsOf(list("listAvailableFiles")), (QStringList{"cues.xml.bak|gma2", "Show.XML|gma2", "a.xml|old.xml"}));
    EXPECT_EQ(dialog->findChild<QLabel*>("lablSelectedFolder")->text(), "gma2");

    list("listAvailableFiles")->Selected(1, true);
    click("bevlAdd");
    // The second click adds nothing, because the selected file is already in the import list.
    click("bevlAdd");
    EXPECT_EQ(rowsOf(list("listFilesToImport")), QStringList{"Show.XML"});
    click("bevlAddAll");
    EXPECT_EQ(rowsOf(list("listFilesToImport")), (QStringList{"Show.XML", "cues.xml.bak", "a.xml"}));
    list("listFilesToImport")->Selected(0, true);
    click("bevlRemove");
    // The selection in the available list has survived, so this adds Show.XML again, now at the
    // end.
    click("bevlAdd");
    EXPECT_EQ(rowsOf(list("listFilesToImport")), (QStringList{"cues.xml.bak", "a.xml", "Show.XML"}));
    click("bevlRemoveAll");
    EXPECT_TRUE(rowsOf(list("listFilesToImport")).isEmpty());

    // An empty answer stands for a cancelled picker. It clears the earlier folder and its files
    // instead of keeping them.
    prompts.answerFile(QString());
    click("bevlChooseFolder");
    EXPECT_TRUE(rowsOf(list("listAvailableFiles")).isEmpty());
    EXPECT_EQ(dialog->findChild<QLabel*>("lablSelectedFolder")->text(), "No Folder Selected");
}

TEST_F(MA2ChooseFiles, RemovingAFileFreesEveryAvailableRowOfItsNameAndActionsIgnoreCase)
{
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("gma2/a") && root.mkpath("gma2/b"));
    writeFile("gma2/a/Seq.xml", "<MA/>");
    // The two names differ only in case, and they lie in separate folders so that both can be
    // listed.
    writeFile("gma2/b/SEQ.xml", "<MA/>");
    prompts.answerFile(dir.filePath("gma2"));
    dialog->UserActionDispatch(QStringLiteral("choose folder"), QString());
    QStringList available;
    // The order is read from the dialog rather than written down, so the later checks hold
    // whichever folder is listed first.
    for (const QString& row : rowsOf(list("listAvailableFiles")))
        available << row.section(QLatin1Char('|'), 0, 0);
    ASSERT_EQ(available.size(), 2);
    dialog->UserActionDispatch(QStringLiteral("ADD ALL FILES"), QString());
    EXPECT_EQ(rowsOf(list("listFilesToImport")), available);
    dialog->UserActionDispatch(QStringLiteral("Open Dialog"), QString());
    EXPECT_EQ(list("listFilesToImport")->ListCount(), 2);

    list("listFilesToImport")->Selected(0, true);
    click("bevlRemove");
    // Both available rows are addable again, so the file still listed comes twice.
    click("bevlAddAll");
    EXPECT_EQ(rowsOf(list("listFilesToImport")), QStringList{available[1]} + available);
}

// OK does not stop when there is nothing to import: it shows one message, then still rebuilds the
// lists, logs the time taken and accepts the dialog.
TEST_F(MA2ChooseFiles, OKWithoutAFolderOrWithoutFilesSaysSoAndStillFinishes)
{
    writeFile("g.xml", "<MA/>");
    for (const bool chooseFolder : {false, true}) {
        SCOPED_TRACE(chooseFolder);
        // Each round gets a new dialog, and the calls, the log and the messages are cleared, so
        // the second round is not judged by what the first left behind.
        dialog = std::make_unique<dlogMA2ChooseFiles>(host, ctx, [this] { logShown = true; });
        host.calls.clear();
        logShown = false;
        ctx.log->TakeText();
        prompts.clear();
        if (chooseFolder) {
            prompts.answerFile(dir.path());
            click("bevlChooseFolder");
            ASSERT_EQ(list("listAvailableFiles")->ListCount(), 1);
        }
        click("pushOK");
        EXPECT_EQ(prompts.messages(), QStringList{chooseFolder ? "No files selected to import." : "No folder selected."});
        // The lists are reloaded before the views that show them.
        EXPECT_EQ(host.calls, (QStringList{"sequences", "preset types", "dirty", "refresh quietly"}));
        EXPECT_TRUE(logShown);
        EXPECT_TRUE(ctx.log->Text().startsWith("Import took : "));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

// A failure of a service the import start calls ends it there, under the
// start's own name, and reaches the program's unhandled-exception handling.
TEST_F(MA2ChooseFiles, AFailureEndsTheImportStartAndIsRaisedUnderItsName)
{
    host.failSequences = true;
    QList<EventGuard::UnhandledError> raised;
    // The handler keeps a copy of each error and returns true to report it as handled.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        raised << e;
        return true;
    });
    click("pushOK");
    // Restored before the first ASSERT, which could leave the test early with a handler still
    // installed that refers to the local list.
    EventGuard::SetUnhandledExceptionHandler(previous);
    ASSERT_EQ(raised.size(), 1);
    // The message is the name of the import start, not the "disk I/O error" that was thrown. The
    // type name is still that of the original exception, and the place is the click handler.
    EXPECT_EQ(raised[0].message, "dlogMA2ChooseFiles.Action_DoImport");
    EXPECT_EQ(raised[0].typeName, "DatabaseException");
    EXPECT_EQ(raised[0].where, "dlogMA2ChooseFiles.pushOK_Action");
    EXPECT_EQ(prompts.messages(), QStringList{"No folder selected."});
    // Nothing after the failing call has run: there are no further rebuilds, no log line and no
    // log window, and the dialog is not accepted.
    EXPECT_EQ(host.calls, QStringList{"sequences"});
    EXPECT_FALSE(logShown);
    EXPECT_TRUE(ctx.log->Text().isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(MA2ChooseFiles, OKImportsTheChosenFiles)
{
    writeFile("g.xml", "<MA><Group index=\"0\" name=\"All\"/></MA>");
    prompts.answerFile(dir.path());
    click("bevlChooseFolder");
    click("bevlAddAll");
    click("pushOK");
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"All"});
    // The window holds the grandMA2 console before its lists and views are rebuilt.
    EXPECT_EQ(host.calls, (QStringList{"console 4 tracking", "dirty", "sequences", "preset types", "dirty", "refresh quietly"}));
    // The console handed to the window and the one stored in the show agree: format 4 with
    // tracking.
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"4|tracking"});
    const QStringList log = ctx.log->Text().split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(log.contains("Groups Added : 1"));
    EXPECT_TRUE(log.last().startsWith("Import took : ") && log.last().endsWith(" Seconds"));
    EXPECT_TRUE(logShown);
}

} // namespace

// Choosing a folder that does not exist gives one message with the folder's name, not its full
// path, and leaves the available list empty.
TEST_F(MA2ChooseFiles, AFolderThatCannotBeReadSaysSoAndListsNothing)
{
    const QString gone = dir.filePath("gone");
    prompts.answerFile(gone);
    dialog->Action_ChooseFolder();
    EXPECT_EQ(prompts.messages(), QStringList{"The folder gone could not be read."});
    EXPECT_EQ(list("listAvailableFiles")->ListCount(), 0);
}
