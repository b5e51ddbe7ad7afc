/*
 * Closes and saves a show window under scripted prompts, then checks the questions asked, the
 * files on disk and the state left in the window. The fixture opens a new show and remembers its
 * working file. A test queues its answers first, because close() and the save calls ask for them
 * while they run. The worker classes give the close threads that react late, or not at all, to a
 * stop request. The current document, the undo history, the preferences and the worker stop
 * timeout live outside the window, so a change to them outlasts it.
 */
#include "NewShowWindowTest.h"
#include "EndlessWorker.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "commands/CommandBase.h"
#include "commands/CommandHistory.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/WindowSplitter.h"
#include "platform/runtime/WorkerThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A worker that takes its time to notice a stop request.
class SlowWorker : public WorkerThread {
public:
    // The thread has to end here, while the object is still a SlowWorker. After this body the
    // derived part is gone, and a thread still in Run would be using it.
    ~SlowWorker() override { StopAndWait(); }

protected:
    void Run() override
    {
        while (!ShouldStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The worker stays busy for 300 ms after it has seen the request, well past the 20 ms
        // timeout its test sets, so the timed wait is sure to run out.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
};

// A worker inside one statement that never ends by itself.
class StatementWorker : public WorkerThread {
public:
    // The worker shares ownership of the database, so the object outlives the statement running on
    // it even if the window drops its own reference.
    explicit StatementWorker(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}
    ~StatementWorker() override { StopAndWait(); }
    // Written on the worker's thread and polled from the test's, hence atomic. It is set just
    // before the statement is issued.
    std::atomic<bool> started{false};

protected:
    void Run() override
    {
        started = true;
        // The recursion has no limit, so count(*) never produces its row. ShouldStop() is not
        // consulted in here either, so the statement ends only when something outside interrupts
        // it.
        mDb->SQLSelect("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c");
    }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

// Adds nothing to its base. It serves to put a named entry into the undo history.
class CmdNamed : public CommandBase {
public:
    using CommandBase::CommandBase;
};

class Closing : public NewShowWindowTest {
protected:
    QTemporaryDir folder;
    FolderItem workingCopy;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so the window is
        // checked again before it is dereferenced.
        ASSERT_TRUE(window);
        workingCopy = *window->TempShowFile();
        // A new show has the whole schema, the tables a save writes into included.
        ASSERT_TRUE(window->ShowDB()->IsConnected());
    }
    QString target(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Makes both kinds of change the tests look at: an entry in the undo history and the window's
    // changed mark. CanUndo() and ContentsChanged() check them separately.
    void change()
    {
        CommandHistory::ExecuteCommand(std::make_shared<CmdNamed>(QStringLiteral("Edit")));
        window->MakeShowDocumentDirty();
    }
};

TEST_F(Closing, ChangedShowAsksSaveDontSaveCancel)
{
    change();
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(window);
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.message, QStringLiteral("Do you want to save changes to this document before closing?"));
    EXPECT_EQ(d.explanation, QStringLiteral("If you don't save, your changes will be lost. "));
    EXPECT_EQ(d.actionCaption, QStringLiteral("Save"));
    EXPECT_EQ(d.alternateCaption, QStringLiteral("Don't Save"));
    EXPECT_TRUE(d.alternateVisible);
    EXPECT_TRUE(d.cancelVisible);
    EXPECT_EQ(d.icon, Prompts::Icon::Caution);
    // Cancel keeps everything.
    EXPECT_EQ(App::instance().mDocument.data(), window.data());
    EXPECT_TRUE(workingCopy.Exists());
    EXPECT_TRUE(window->ShowDB());
    EXPECT_TRUE(CommandHistory::CanUndo());
}

TEST_F(Closing, DontSaveClosesAndDeletesTheWorkingCopy)
{
    change();
    // Alternate is the button captioned "Don't Save". Besides deleting the working copy, this way
    // out clears the current document and the undo history.
    prompts.answerDialog(Prompts::Button::Alternate);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(workingCopy.Exists());
    EXPECT_TRUE(App::instance().mDocument.isNull());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(Closing, SaveOfANeverSavedShowThatIsCancelledKeepsTheWindow)
{
    change();
    prompts.answerDialog(Prompts::Button::Action);
    // An empty file name stands for a cancelled chooser. Giving up the save also gives up the
    // close, so the window stays with its changes.
    prompts.answerFile(QString());
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(window);
    EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Save Show As."));
    EXPECT_TRUE(workingCopy.Exists());
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(CommandHistory::CanUndo());
}

TEST_F(Closing, SaveThatFailsKeepsTheWindowAndTheWorkingCopy)
{
    change();
    prompts.answerDialog(Prompts::Button::Action);
    // The folders in this path do not exist under the temporary directory, so the file cannot be
    // created.
    prompts.answerFile(folder.filePath(QStringLiteral("missing/folder/Show.orv")));
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(window);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().last().startsWith(QStringLiteral("Save As File error :")));
    EXPECT_TRUE(workingCopy.Exists());
    EXPECT_TRUE(window->ContentsChanged());
    // A failed Save As must not adopt its target: the show still counts as one without a file.
    EXPECT_FALSE(window->OriginalShowFile());
}

TEST_F(Closing, SaveAsWritesAFullCopyWithThePreferencesAndCloses)
{
    change();
    // This value and the log text below are set only through the window, so finding them in the
    // saved file shows that the save wrote them out.
    window->mDocumentPreferences()->UniverseSeparator = QStringLiteral(".");
    window->SetImportLogText(QStringLiteral("imported"));
    prompts.answerDialog(Prompts::Button::Action);
    // The name is given without an extension, and the file is then looked for as "My Show.orv".
    prompts.answerFile(target("My Show"));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(workingCopy.Exists());
    const QString saved = target("My Show.orv");
    ASSERT_TRUE(QFileInfo::exists(saved));
    auto db = SQLiteDatabase::create(saved);
    ASSERT_TRUE(db->Connect());
    auto prefs
        = db->SQLSelect(QStringLiteral("SELECT DMXFormat_UnivereseSeparator, PresetDoc_Priority1_Name FROM ShowPreferences"));
    ASSERT_TRUE(prefs);
    ASSERT_EQ(prefs->RecordCount(), 1);
    // IdxField counts columns from 1. Field 1 is the separator set above. Field 2 was not set by
    // the test, so it shows that the show's other preferences are written too.
    EXPECT_EQ(prefs->IdxField(1)->StringValue(), QStringLiteral("."));
    EXPECT_EQ(prefs->IdxField(2)->StringValue(), QStringLiteral("Ignore"));
    auto log = db->SQLSelect(QStringLiteral("SELECT ConsoleDataImportLog FROM VersionInfo"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->IdxField(1)->StringValue(), QStringLiteral("imported"));
    db->Close();
}

// Prompts whose file chooser fails, as a chooser that cannot be shown does.
class FailingChooser : public ScriptedPrompts {
public:
    // Throwing differs from returning an empty name: that is a cancelled chooser, which ends the
    // save without an error box.
    QString SaveFile(const QString&, const QString&, const QString&, const QList<FileFilter>&) override
    {
        throw IOException(QStringLiteral("the chooser could not be shown"));
    }
};

TEST_F(Closing, AFailureRaisedWhileSavingIsToldInOneBoxAndNothingIsSaved)
{
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "the Save menu item of a never saved show");
        change();
        FailingChooser failing;
        // Declared after the prompts it puts in use, so it is destroyed before them at the end of
        // each pass.
        ScopedPrompts inUse{failing};
        DebugLog::Capture log;
        // The menu's Save asks for a name when the show has no file yet.
        bool saved = false;
        if (saveAs)
            saved = window->DoFileSaveAs();
        else
            window->_FileSaveShow_Action();
        EXPECT_FALSE(saved);
        // The whole list is compared, so a second box would fail the test as much as a missing
        // one.
        EXPECT_EQ(failing.messages(), QStringList{QStringLiteral("Unable to save the show.") + fw::EndOfLine()
                                                  + QStringLiteral("An Exception occured.")});
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->ContentsChanged());
        EXPECT_FALSE(window->OriginalShowFile());
    }
}

TEST_F(Closing, ASaveWithoutAShowConnectionIsToldAsARaisedFailure)
{
    const QString file = target("Kept.orv");
    prompts.answerFile(file);
    ASSERT_TRUE(window->DoFileSaveAs());
    // The lambda closes the file before the later saves touch it. Its bytes are compared at the
    // end to show that a failed save leaves the existing file alone.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    change();
    // This reference keeps the connection alive while the window has none, so the same one can be
    // handed back after the loop.
    const std::shared_ptr<SQLiteDatabase> db = window->ShowDB();
    window->SetShowDB(nullptr);
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        // Each pass gets its own prompts, so a file name that plain Save leaves unused cannot
        // carry over into the next pass.
        ScriptedPrompts answers;
        ScopedPrompts inUse{answers};
        answers.answerFile(target("Other.orv"));
        DebugLog::Capture log;
        EXPECT_FALSE(saveAs ? window->DoFileSaveAs() : window->DoFileSave());
        EXPECT_EQ(answers.messages(), QStringList{QStringLiteral("Unable to save the show.") + fw::EndOfLine()
                                                  + QStringLiteral("An Exception occured.")});
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(window->ContentsChanged());
        ASSERT_TRUE(window->OriginalShowFile());
        // Comparing QFileInfo objects asks whether both paths name the same file, not whether they
        // are spelled alike.
        EXPECT_EQ(QFileInfo(window->OriginalShowFile()->NativePath()), QFileInfo(file));
    }
    window->SetShowDB(db);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(target("Other.orv")));
}

TEST_F(Closing, SaveMenuUsesTheShowsFileOnceItHasOne)
{
    prompts.answerFile(target("First.orv"));
    EXPECT_TRUE(window->DoFileSaveAs());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("First"));
    EXPECT_FALSE(window->ContentsChanged());
    ASSERT_TRUE(window->OriginalShowFile());
    window->MakeShowDocumentDirty();
    // The count of prompts shown so far: if it is unchanged after the save, no question of any
    // kind came up.
    const int before = prompts.shown().size();
    EXPECT_TRUE(window->_FileSaveShow_Action());
    EXPECT_EQ(prompts.shown().size(), before); // no file dialog
    EXPECT_FALSE(window->ContentsChanged());
    // A file that went away is saved with Save As again.
    QFile::remove(target("First.orv"));
    prompts.answerFile(QString());
    window->_FileSaveShow_Action();
    EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Save Show As."));
}

TEST_F(Closing, SavingFromTheCloseQuestionUsesTheShowsFile)
{
    prompts.answerFile(target("Kept.orv"));
    ASSERT_TRUE(window->DoFileSaveAs());
    change();
    // Only the close question is answered here. No second file name is queued, since the show
    // already has its file.
    prompts.answerDialog(Prompts::Button::Action);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFileInfo::exists(target("Kept.orv")));
}

TEST_F(Closing, WorkersStopBeforeTheDatabaseCloses)
{
    auto tracking = std::make_shared<EndlessWorker>();
    auto analysis = std::make_shared<EndlessWorker>();
    window->StartTrackedCueDataThread(tracking);
    window->SetRedundantMoveSearchThread(analysis);
    // The analysis worker was only handed to the window, so it is started here. The close then has
    // two running threads to stop.
    analysis->Start();
    // Holding the database here lets the connection be checked after the window has closed.
    auto db = window->ShowDB();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(tracking->GetState(), WorkerThread::State::Cancelled);
    EXPECT_EQ(analysis->GetState(), WorkerThread::State::Cancelled);
    EXPECT_FALSE(db->IsConnected());
}

TEST_F(Closing, AWorkerThatNeverStartedDoesNotHoldTheClose)
{
    // The timeout is static and so shared by every window. It is put back right after the close,
    // ahead of the remaining checks.
    windMain::SetWorkerStopTimeoutMs(20);
    window->SetUnusedPresetSearchThread(std::make_shared<EndlessWorker>());
    auto db = window->ShowDB();
    EXPECT_TRUE(window->close());
    windMain::SetWorkerStopTimeoutMs(5000);
    EXPECT_FALSE(db->IsConnected());
}

TEST_F(Closing, AWorkerThatDoesNotStopInTimeIsWaitedForWithoutALogLine)
{
    windMain::SetWorkerStopTimeoutMs(20);
    auto slow = std::make_shared<SlowWorker>();
    window->StartTrackedCueDataThread(slow);
    auto db = window->ShowDB();
    DebugLog::Capture log;
    EXPECT_TRUE(window->close());
    windMain::SetWorkerStopTimeoutMs(5000);
    // Past the wait it has still ended before the show's database closed.
    EXPECT_TRUE(slow->Wait(0));
    EXPECT_FALSE(db->IsConnected());
    // Only lines that mention this thread are rejected; other log lines may appear during the
    // close.
    EXPECT_TRUE(log.lines().filter(QStringLiteral("CTrackedCueDataThread")).isEmpty()) << log.lines().join('|').toStdString();
}

TEST_F(Closing, AWorkerInsideOneLongStatementIsInterruptedOnceTheWaitRunsOut)
{
    windMain::SetWorkerStopTimeoutMs(50);
    auto stuck = std::make_shared<StatementWorker>(window->ShowDB());
    window->StartTrackedCueDataThread(stuck);
    // Without this wait the close could cancel the worker before Run begins, and the interruption
    // would go untested.
    while (!stuck->started)
        std::this_thread::yield();
    EXPECT_TRUE(window->close());
    windMain::SetWorkerStopTimeoutMs(5000);
    EXPECT_TRUE(stuck->IsDone());
}

TEST_F(Closing, CloseRecordsTheLayoutAndCanKeepTheWorkingCopy)
{
    window->RigDataView()->SetCurrentColumnsFromString(QStringLiteral("Channel,Purpose"));
    window->RigDataView()->SetNumColumns(false);
    window->RigDataView()->SetListColumnWidths(QStringLiteral("70,60"));
    // With removal switched off the close leaves the working copy on disk, so the test deletes it
    // itself at the end.
    window->SetRemoveTempFile(false);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(workingCopy.Exists());
    EXPECT_EQ(modPreferences::pMainWinColumns, QStringLiteral("Channel,Purpose"));
    EXPECT_EQ(modPreferences::pMainWinColWidths, QStringLiteral("70,60"));
    QFile::remove(workingCopy.NativePath());
}

TEST_F(Closing, ANewWindowTakesItsColumnsFromThePreferences)
{
    window->close();
    // Set after the close, because closing writes the old window's columns into these same
    // preferences and would overwrite them.
    modPreferences::pMainWinColumns = QStringLiteral("Channel,Position");
    modPreferences::pMainWinColWidths = QStringLiteral("50,90");
    QPointer<windMain> next = App::instance().CreateNewDocument();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->RigDataView()->GetListColumnsAsString(), QStringLiteral("Channel,Position"));
    EXPECT_EQ(next->RigDataView()->ListColumnWidths(), QStringLiteral("50,90"));
    // The fixture's pointer is moved to the window that is now open, as the first one has been
    // closed.
    window = next;
}

} // namespace

namespace {

TEST_F(Closing, ClosingKeepsThePresetDocumentationBarsInThePreferences)
{
    cntPresetDocumentation* view = window->PresetDocumentationView();
    ASSERT_TRUE(view);
    // Read before the bar moves, so the expected value is relative to wherever the bar starts.
    const int vertical = view->spltVertical()->Position();
    view->spltVertical()->MoveBy(-30);
    view->spltHorizontal2()->MoveBy(-20);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(modPreferences::pPresetDocspltVertical, vertical - 30);
    // This bar is expected to start at 816, so moving it by -20 should store 796.
    EXPECT_EQ(modPreferences::pPresetDocspltHorizontal2, 816 - 20);
}

} // namespace
