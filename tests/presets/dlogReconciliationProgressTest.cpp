/*
 * Exercises the reconciliation progress dialog from start to finish, then the log window by
 * itself. A replaced worker factory hands the dialog a FakeWorker, which runs on its own thread
 * and puts log lines and commands into the shared ReconciliationRun. The dialog notices the end of
 * the worker from a timer: success becomes one undo step and marks the show dirty, failure drops
 * the commands, and both open a log window. Those windows outlive the dialog, so the fixture
 * closes leftovers before and after each test. The log window's own tests go through scripted file
 * prompts and read the saved bytes back.
 */
#include "ReconciliationFixture.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/WorkerThread.h"
#include "presets/reconciliation/ReconciliationRun.h"
#include "presets/reconciliation/dlogReconciliationProgress.h"
#include "presets/reconciliation/windReconciliationLog.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// A worker standing in for the reconciliation: one added preset (one command
// and one log line), or a failure, optionally held until the test lets go.
class FakeWorker : public WorkerThread {
public:
    FakeWorker(std::shared_ptr<ReconciliationRun> run, bool fail) : mRun(std::move(run)), mFail(fail) {}
    // Joined here and not left to the base class: Run() belongs to this class and uses its
    // members, so the thread must have ended before they are destroyed.
    ~FakeWorker() override { StopAndWait(); }
    // Atomic because the test thread clears it while the worker thread is polling it.
    std::atomic<bool> hold{false};

protected:
    void Run() override
    {
        // The stop check is what lets the destructor finish when a test ends with the worker still
        // held; waiting on hold alone would block the join forever.
        while (hold.load() && !ShouldStop())
            std::this_thread::yield();
        SetProgressText(QStringLiteral("Reconciling New Presets"));
        SetProgressValue(1, 2);
        // Logged before the possible failure, so a failed run also has a line that must survive
        // into the log.
        mRun->AddLogLine(QStringLiteral("before the step"));
        // Thrown ahead of AddPreset, so the failing variant leaves no "Adding Console Preset"
        // line.
        if (mFail)
            throw OrvException(QStringLiteral("modReconciliation.ReconcileAddNewPresets"));
        modReconciliation::AddPreset(*mRun, QStringLiteral("CP"), QStringLiteral("7"), QStringLiteral("Seven"), false, false);
    }

private:
    std::shared_ptr<ReconciliationRun> mRun;
    bool mFail;
};

// Counts how often the show is marked dirty, which lets a test tell one mark from several and from
// none.
struct CountingWindow : FakeWindow {
    void MakeShowDocumentDirty() override { ++dirty; }
    int dirty = 0;
};

class ReconciliationProgressTest : public ReconciliationFixture {
protected:
    void SetUp() override
    {
        ReconciliationFixture::SetUp();
        // A reconciliation run by an earlier test of this process may have left its log open.
        closeLogWindows();
        // Replaces the window the base fixture works with, so the dialog's dirty marks are counted
        // here. It has to follow the base set-up to take effect.
        IDocumentWindow::SetCurrent(&counting);
        // HOME and Qt's test mode point standard locations away from the user's own folders while
        // the tests run.
        qputenv("HOME", home.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override
    {
        // Drops the factory lambda, which captures this fixture and would dangle once the test is
        // over.
        dlogReconciliationProgress::SetWorkerFactory({});
        closeLogWindows();
        QStandardPaths::setTestModeEnabled(false);
        ReconciliationFixture::TearDown();
    }
    // Makes the dialog use a FakeWorker. With held true the worker waits until the test clears its
    // hold flag, which keeps the run going for as long as the test needs.
    void useFake(bool fail, bool held = false)
    {
        dlogReconciliationProgress::SetWorkerFactory([this, fail, held](const std::shared_ptr<ReconciliationRun>& run,
                                                                        const CReconcileDialogState&,
                                                                        dlogReconciliationProgress::PresetList) {
            auto worker = std::make_shared<FakeWorker>(run, fail);
            // Set before the worker is handed over, and so before its thread can read it; later, a
            // quick worker might already have passed the loop.
            worker->hold.store(held);
            // A second owner beside the dialog, so the test can release the worker and it outlives
            // the dialog.
            made = worker;
            return worker;
        });
    }
    static void closeLogWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<windReconciliationLog*>(w))
                w->close();
        // Deletion requested during close waits for an event loop, and none is running here.
        // Flushing those events removes the windows now instead of in the middle of a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Counts visible windows alone, so a closed log that still exists is not taken for an open
    // one. The order follows Qt's widget list and says nothing about which log opened first.
    static QList<windReconciliationLog*> logWindows()
    {
        QList<windReconciliationLog*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* log = qobject_cast<windReconciliationLog*>(w); log && log->isVisible())
                found << log;
        return found;
    }

    CountingWindow counting;
    QTemporaryDir home;
    std::shared_ptr<FakeWorker> made;
};

TEST_F(ReconciliationProgressTest, AFinishedRunIsOneUndoStepMarksTheShowAndOpensItsLogAtTheFirstTick)
{
    useFake(false);
    dlogReconciliationProgress d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Reconciliation Progess"));
    EXPECT_EQ(d.size(), QSize(458, 214));
    EXPECT_TRUE(CaptionsFit(&d));
    QElapsedTimer clock;
    clock.start();
    d.RunReconciliation(CReconcileDialogState{}, {});
    const qint64 took = clock.elapsed();
    // The worker has almost nothing to do, so this time is mainly the wait for the timer tick that
    // notices it is done. The lower bound shows the dialog did not finish before that tick, the
    // upper one that it did not need several.
    EXPECT_GE(took, 450);
    EXPECT_LT(took, 1500);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Thread(), nullptr);
    EXPECT_EQ(counting.dirty, 1);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Reconcile Presets"));
    // One undo empties the history, which proves the whole run went in as a single step.
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The worker's report reached the controls through the setters.
    EXPECT_EQ(d.textLine1()->text(), QStringLiteral("Reconciling New Presets"));
    // The fake worker never sets the second line or the total, so they keep their starting values,
    // while its SetProgressValue(1, 2) shows up as a maximum of 2.
    EXPECT_EQ(d.textLine2()->text(), QString());
    EXPECT_EQ(d.progProgressBar()->Maximum(), 2);
    EXPECT_EQ(d.progTotalProgressBar()->Maximum(), 0);
    EXPECT_FALSE(d.pushCancel()->isEnabled());
    const auto logs = logWindows();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs.first()->textOutput()->toPlainText(),
              QStringLiteral("before the step\nAdding Console Preset - Preset Type: CP, ID: 7, Name: Seven\n"));
}

TEST_F(ReconciliationProgressTest, NoWorkerSaysSoOnceAndOpensNothing)
{
    // The factory returns a null worker, the case in which a run cannot start. The dialog must
    // then tell the user once and clean up: no ticking timer, no log, no dirty mark and no current
    // run left behind.
    dlogReconciliationProgress::SetWorkerFactory(
        [](const std::shared_ptr<ReconciliationRun>&, const CReconcileDialogState&, dlogReconciliationProgress::PresetList) {
            return std::shared_ptr<WorkerThread>();
        });
    dlogReconciliationProgress d;
    d.RunReconciliation(CReconcileDialogState{}, {});
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Unable to start reconciliation thread.")});
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.timrUIUpdate()->isActive());
    EXPECT_TRUE(logWindows().isEmpty());
    EXPECT_EQ(counting.dirty, 0);
    EXPECT_EQ(modReconciliation::CurrentRun(), nullptr);
}

TEST_F(ReconciliationProgressTest, AFailingWorkerDropsTheRunAndSaysWhyAtTheEndOfTheLog)
{
    useFake(true);
    dlogReconciliationProgress d;
    d.RunReconciliation(CReconcileDialogState{}, {});
    EXPECT_FALSE(d.isVisible());
    // A timer still running after a failure would go on polling a run that is already gone.
    EXPECT_FALSE(d.timrUIUpdate()->isActive());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(counting.dirty, 0);
    EXPECT_EQ(dirtyMarks, 0);
    EXPECT_EQ(modReconciliation::CurrentRun(), nullptr);
    const auto logs = logWindows();
    ASSERT_EQ(logs.size(), 1);
    // The line logged before the failure stays, and the reason follows as the last line, so the
    // user can see how far the run got.
    EXPECT_EQ(logs.first()->textOutput()->toPlainText(),
              QStringLiteral("before the step\nReconciliation ended with an error, nothing was changed: "
                             "modReconciliation.ReconcileAddNewPresets\n"));
}

TEST_F(ReconciliationProgressTest, TheCloseBoxAndEscapeAreIgnoredWhileTheWorkerRuns)
{
    useFake(false, true);
    dlogReconciliationProgress d;
    // Start returns while the worker is still going, unlike RunReconciliation, which comes back
    // after the dialog has closed. That leaves this thread free to try closing it.
    ASSERT_TRUE(d.Start(CReconcileDialogState{}, {}));
    ASSERT_TRUE(made);
    // A refused close returns false. The dialog has to stay up because the worker's result is
    // still to be collected.
    EXPECT_FALSE(d.close());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    made->hold.store(false);
    // Waiting this way keeps events flowing, which the dialog's timer needs to see that the worker
    // ended; a plain sleep would block it. Five seconds is just the limit for giving up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 5000));
    EXPECT_EQ(counting.dirty, 1);
    EXPECT_TRUE(CommandHistory::CanUndo());
}

// Each log opens a step below and right of the show window, the second a step further, not
// in the screen's corner where X11 puts a window with no window manager.
TEST_F(ReconciliationProgressTest, TwoRunsHaveTheirOwnDialogsAndLogWindows)
{
    // Start-up installs the follower of the window worked in before any window shows.
    DialogOwner::Install();
    QWidget show;
    show.setGeometry(100, 80, 700, 500);
    show.show();
    // The logs are placed relative to the window being worked in, so this one is made active
    // before the runs.
    QApplication::setActiveWindow(&show);
    useFake(false);
    // The first log stays open during the second run, which is what pushes the second log a step
    // further. Each dialog must also begin with empty text and a bar at 0, carrying nothing over.
    for (int run = 0; run < 2; ++run) {
        dlogReconciliationProgress d;
        EXPECT_EQ(d.textLine1()->text(), QString());
        EXPECT_EQ(d.progProgressBar()->Value(), 0);
        d.RunReconciliation(CReconcileDialogState{}, {});
    }
    const auto logs = logWindows();
    ASSERT_EQ(logs.size(), 2);
    QList<QPoint> places;
    for (const windReconciliationLog* log : logs)
        places << log->frameGeometry().topLeft() - show.frameGeometry().topLeft();
    // Sorted by x because the widget list has no promised order.
    std::sort(places.begin(), places.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    // With the show window's frame at 100, 80 the logs stand at 124, 104 and 148, 128.
    EXPECT_EQ(places, (QList<QPoint>{{24, 24}, {48, 48}}));
    EXPECT_EQ(counting.dirty, 2);
}

class ReconciliationLogWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("HOME", home.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
    // Returns a marker for a file that cannot be opened, so a missing file is not mistaken for the
    // empty one that saving an empty text must produce.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir home;
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    // Declared after prompts, which it refers to, so it is also destroyed first.
    ScopedPrompts scoped{prompts};
};

TEST_F(ReconciliationLogWindowTest, SavesWhatItShowsWithTheHostsLineEndsAsUtf8)
{
    windReconciliationLog w(QStringLiteral("old"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Reconciliation Log"));
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(w.textOutput()->geometry(), QRect(20, 14, 560, 334));
    EXPECT_EQ(w.pushSave()->geometry(), QRect(500, 360, 80, 20));
    EXPECT_TRUE(CaptionsFit(&w));
    // What the user typed over the log is what is saved.
    w.textOutput()->selectAll();
    QTest::keyClicks(w.textOutput(), "typed");
    const QString path = folder.filePath("log.txt");
    // Scripted before the click, since the save asks for its file while the click is being
    // handled.
    prompts.answerFile(path);
    QTest::mouseClick(w.pushSave(), Qt::LeftButton);
    EXPECT_EQ(read(path), QByteArray("typed"));
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked().first().title, QStringLiteral("Save Reconciliation Log"));
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, QStringLiteral("Reconciliation Log.txt"));
    EXPECT_EQ(prompts.savesAsked().first().initialFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    struct Case {
        QString text;
        QByteArray bytes;
    };
    // A lone carriage return and a CR LF pair both become one line feed, so "a\rb\r\nc" is saved
    // as "a\nb\nc", the line end of the host these bytes are written for. The accented e is one
    // character but two bytes in UTF-8, C3 A9.
    for (const Case& c : {Case{QStringLiteral("a\rb\r\nc"), "a\nb\nc"}, Case{QStringLiteral("line\r\n"), "line\n"},
                          Case{QString(), ""}, Case{QStringLiteral("Caf\u00e9"), "Caf\xc3\xa9"}}) {
        // Every save asks for a file again, so the answer is scripted anew for each case.
        prompts.answerFile(path);
        w.SaveOutput(c.text);
        EXPECT_EQ(read(path), c.bytes) << c.text.toStdString();
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ReconciliationLogWindowTest, CancelWritesNothingAndAFailedSaveKeepsTheOldFile)
{
    windReconciliationLog w(QStringLiteral("log"));
    w.SaveOutput(QStringLiteral("nothing")); // unscripted chooser: cancelled
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());

    const QString path = folder.filePath("kept.txt");
    {
        // The scope closes the file, so its old content is on disk before the save tries to
        // replace it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    // A disk that fills up during the write.
    prompts.answerFile(path);
    {
        // 4096 characters cannot fit under a limit of 1024, so the write fails partway. The scope
        // lifts the limit again before the results are checked.
        FileSizeLimit full(1024);
        ASSERT_TRUE(full.Active());
        w.SaveOutput(QString(4096, QLatin1Char('x')));
    }
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Exception occured during save.\n")))
        << prompts.messages().first().toStdString();
    // The old file must survive whole, neither cut short nor partly overwritten, and the window
    // keeps its text so the user can save elsewhere.
    EXPECT_EQ(read(path), QByteArray("old content"));
    EXPECT_EQ(w.textOutput()->toPlainText(), QStringLiteral("log"));
}

} // namespace
