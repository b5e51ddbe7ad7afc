#include "NewShowWindowTest.h"

#include "common/progress/dlogImportProgress.h"
#include "common/progress/windImportLog.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/AnalysisLinks.h"
#include "mainwindow/MainWindowDialogs.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/WorkerThread.h"
#include "platform/runtime/OrvException.h"
#include "presets/analysis/RedundentMovesThread.h"
#include "presets/analysis/UnusedPresetThread.h"
#include "presets/analysis/dlogAnalysisSelection.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <atomic>

namespace {

// A search that runs until the test lets it go.
class HeldSearch : public WorkerThread {
public:
    std::atomic<bool> release{false};
    // Stops the thread while this class's `Run` and `release` still exist. In a base destructor
    // both would already be gone, with the thread perhaps still using them.
    ~HeldSearch() override { StopAndWait(); }

protected:
    void Run() override
    {
        // `ShouldStop` is a second way out: a test that returns early on a failed assertion never
        // sets `release`, and the destructor would otherwise wait for ever.
        while (!release.load() && !ShouldStop())
            std::this_thread::yield();
    }
};

// A search that fails as it starts.
class FailingSearch : public RedundentMovesThread {
public:
    using RedundentMovesThread::RedundentMovesThread;
    ~FailingSearch() override { StopAndWait(); }

protected:
    void Run() override { throw OrvException(QStringLiteral("the search broke")); }
};

// A search that takes each of its steps when the test lets it.
class SteppedSearch : public RedundentMovesThread {
public:
    using RedundentMovesThread::RedundentMovesThread;
    // The highest step the search may pass. The test raises it from 0 to 1 and then to 2, and each
    // raise lets one `waitFor` return.
    std::atomic<int> allowed{0};
    ~SteppedSearch() override { StopAndWait(); }

protected:
    // Reports 0 of 3 with two text lines and halts, then reports 1 of 3 with a new Line3 and halts
    // again, then ends. Line1 is set only before the first halt, so a dialog made after that halt
    // can be told by its empty first line.
    void Run() override
    {
        SetProgressField(QStringLiteral("Line1"), QStringLiteral("Searching for redundent moves"));
        SetProgressField(QStringLiteral("Line3"), QStringLiteral("Sequence : S1"));
        SetProgressValue(0, 3);
        waitFor(1);
        SetProgressValue(1, 3);
        SetProgressField(QStringLiteral("Line3"), QStringLiteral("Channel : 7"));
        waitFor(2);
    }

private:
    // Returns once `allowed` has reached `step`, or at once when a stop is asked for; `Run` then
    // goes through its remaining reports without halting.
    void waitFor(int step)
    {
        while (allowed.load() < step && !ShouldStop())
            std::this_thread::yield();
    }
};

// The progress dialog on screen, if any.
dlogImportProgress* openProgress()
{
    // Searches the windows that exist already, so asking whether a dialog is open does not make
    // one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<dlogImportProgress*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Gives every test a new show with one row for each search to find. The base set-up comes first,
// because it provides the `window` whose database is filled here.
class AnalysisLinksTest : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        AnalysisLinks::Install();
        // Cue 1 of S1 has channel 5 with its one parameter, Dim, at 0. The first test expects the
        // moves search to report it as "CHANNEL : 5" and "Redundent Move - Cue : 1".
        ASSERT_TRUE(window->ShowDB()->SQLExecute(
            QStringLiteral("INSERT INTO CueData (SequenceID, Channel, Fixture, CueNumber, CueNumberAsNumeric, NumParameters, "
                           "DimmerParameterNumber, ParameterName1, ParameterValue1, ParameterPreset1) VALUES ('S1', 5, 0, '1', "
                           "1, 1, 1, 'Dim', '0', 'I')")));
        // No cue parameter refers to this colour preset: the row above holds 'I' in its preset
        // column. The presets search is therefore expected to name it as "CP - 1 Red".
        ASSERT_TRUE(window->ShowDB()->SQLExecute(QStringLiteral(
            "INSERT INTO PresetData (PresetType, PresetIDNumber, PresetName, Channel) VALUES ('CP', 1, 'Red', 5)")));
    }
};

TEST_F(AnalysisLinksTest, TheSearchesLogTheirLinesUnlessOnlyImportErrorsAreLogged)
{
    // Each search runs once with full logging and once with errors only. "earlier" is in the log
    // beforehand, so the expected texts also show that a search adds to the log and does not
    // replace it.
    const struct {
        const char* name;
        bool onlyErrors;
        bool presets;
        QString log; // the log after the run, before its timing line
    } cases[] = {
        {"moves", false, false, "earlier\n-------------------------------------\nCHANNEL : 5\nRedundent Move - Cue : 1\n"},
        {"presets", false, true, "earlier\nCP - 1 Red Not found in sequences.\n"},
        {"moves, only errors", true, false, "earlier\n"},
        {"presets, only errors", true, true, "earlier\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->SetLogOnlyImportErrors(c.onlyErrors);
        window->SetImportLogText(QStringLiteral("earlier\n"));
        const bool started = c.presets
                                 ? AnalysisLinks::StartUnusedPresets(*window, {QStringLiteral("CP")}, {QStringLiteral("S1")})
                                 : AnalysisLinks::StartRedundantMoves(*window, {QStringLiteral("S1")});
        ASSERT_TRUE(started);
        // A QPointer, because the dialog may be deleted during the wait below; it then turns null,
        // and the later check takes null as closed.
        QPointer<dlogImportProgress> progress = dlogImportProgress::ImplicitInstance();
        EXPECT_TRUE(progress->isVisible());
        EXPECT_TRUE(progress->pushCancel()->isEnabled());
        // The finished search shows the log in the import log window, not on the page.
        ASSERT_TRUE(QTest::qWaitFor([&] { return windImportLog::ImplicitInstance()->isVisible(); }, 10000));
        EXPECT_TRUE(!progress || !progress->isVisible());
        const QString log = window->ImportLogText();
        if (c.onlyErrors) {
            EXPECT_EQ(log, c.log);
        } else {
            // Only the start is compared, since the timing line that follows differs from run to
            // run. With errors only there is no timing line, so that log is compared whole.
            EXPECT_TRUE(log.startsWith(c.log)) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("Processing took : "))) << log.toStdString();
        }
        EXPECT_EQ(windImportLog::ImplicitInstance()->editLog()->toPlainText(), log);
        EXPECT_NE(window->CurrentPage(), 11);
        windImportLog::ImplicitInstance()->close();
        // Carries out pending deletions now, so that a dialog closed in this case is not met again
        // in the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AnalysisLinksTest, NoSecondSearchStartsWhileOneRuns)
{
    // The held search sits in the presets slot, yet both kinds must be refused while it runs. The
    // slot must still hold the same thread afterwards, and once that thread has ended a new start
    // is accepted.
    auto held = std::make_shared<HeldSearch>();
    ASSERT_TRUE(held->Start());
    window->SetUnusedPresetSearchThread(held);
    EXPECT_FALSE(AnalysisLinks::StartRedundantMoves(*window, {QStringLiteral("S1")}));
    EXPECT_FALSE(AnalysisLinks::StartUnusedPresets(*window, {}, {}));
    EXPECT_EQ(window->UnusedPresetSearchThread(), held);
    held->release.store(true);
    ASSERT_TRUE(held->Wait(10000));
    EXPECT_TRUE(AnalysisLinks::StartUnusedPresets(*window, {}, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->UnusedPresetSearchThread()->IsDone(); }, 10000));
}

TEST_F(AnalysisLinksTest, TheMenuEntriesShowTheSelectionDialogs)
{
    MainWindowDialogs::Open(QStringLiteral("dlogPresetUse"), *window);
    QPointer<dlogPresetUse> dialog = dlogPresetUse::ImplicitInstance();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->listSequences()->ListCount(), 1);
    dialog->close();
    MainWindowDialogs::Open(QStringLiteral("dlogRedundantMoves"), *window);
    QPointer<dlogRedundantMoves> moves = dlogRedundantMoves::ImplicitInstance();
    EXPECT_TRUE(moves->isVisible());
    moves->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(AnalysisLinksTest, ASearchThatFailsClosesTheProgressAndRaisesItsFailure)
{
    QStringList raised;
    // The handler writes into the local `raised`, so it may stay installed only while this test is
    // running.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        raised << e.where + QStringLiteral(": ") + e.message;
        return true;
    });
    auto job = std::make_shared<FailingSearch>(AnalysisJobInput{});
    window->SetRedundantMoveSearchThread(job);
    ASSERT_TRUE(job->Start());
    // The search may have failed before it is followed, as it throws at the start of `Run`. Its
    // failure has to come through all the same.
    AnalysisLinks::FollowSearch(*window, job);
    QPointer<dlogImportProgress> progress = dlogImportProgress::ImplicitInstance();
    const bool reached = QTest::qWaitFor([&] { return !raised.isEmpty(); }, 10000);
    // Put back before the assertion: a failed ASSERT returns at once and would leave a handler
    // that refers to a dead local.
    EventGuard::SetUnhandledExceptionHandler(previous);
    ASSERT_TRUE(reached);
    EXPECT_EQ(raised, (QStringList{"RedundentMovesThread.Run: the search broke"}));
    // The failure goes to the handler alone; no message box is shown for it as well.
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_TRUE(!progress || !progress->isVisible());
    EXPECT_NE(window->CurrentPage(), 11);
    EXPECT_FALSE(windImportLog::ImplicitInstance()->isVisible());
}

TEST_F(AnalysisLinksTest, CancelInTheProgressDialogRaisesBothSearchesFlagsOfTheOpenShow)
{
    QPointer<dlogImportProgress> progress = dlogImportProgress::ImplicitInstance();
    progress->pushCancel_Action(); // no search yet: nothing to raise
    auto unused = std::make_shared<UnusedPresetThread>(AnalysisJobInput{});
    auto moves = std::make_shared<RedundentMovesThread>(AnalysisJobInput{});
    // Without a show connection both end as they start; their flags stay.
    ASSERT_TRUE(unused->Start() && moves->Start());
    // Both threads have ended before the button is pressed, so the flags are read with no search
    // running.
    ASSERT_TRUE(unused->Wait(10000) && moves->Wait(10000));
    window->SetUnusedPresetSearchThread(unused);
    window->SetRedundantMoveSearchThread(moves);
    progress->pushCancel_Action();
    EXPECT_TRUE(unused->Input().abortOperation->load());
    EXPECT_TRUE(moves->Input().abortOperation->load());
    EXPECT_TRUE(progress->isVisible());
    progress->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AnalysisLinksTest, ClosingTheProgressMidSearchBringsAFreshOneAtTheNextStep)
{
    auto job = std::make_shared<SteppedSearch>(AnalysisJobInput{});
    window->SetRedundantMoveSearchThread(job);
    ASSERT_TRUE(job->Start());
    AnalysisLinks::FollowSearch(*window, job);
    // Taken without a wait, so `FollowSearch` must have the dialog on screen by the time it
    // returns.
    QPointer<dlogImportProgress> first = openProgress();
    ASSERT_TRUE(first);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first->textLine1()->text() == QStringLiteral("Searching for redundent moves"); }, 10000));
    EXPECT_TRUE(first->pushCancel()->isEnabled());

    first->close(); // the user's close box; the search goes on
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The search is halted at `waitFor(1)` and reports nothing in this time, so no dialog may come
    // back until the next step.
    QTest::qWait(300);
    EXPECT_EQ(openProgress(), nullptr);

    job->allowed.store(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openProgress() != nullptr; }, 10000));
    dlogImportProgress* second = openProgress();
    EXPECT_TRUE(second->isModal());
    // Line3 is the last thing this step sets, after the progress value, so the checks below wait
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->textLine3()->text() == QStringLiteral("Channel : 7"); }, 10000));
    // A new dialog in its initial state, showing only what the search reported since.
    EXPECT_EQ(second->textLine1()->text(), QString());
    EXPECT_FALSE(second->pushCancel()->isEnabled());
    // The 1 comes from `SetProgressValue(1, 3)`. The 3 was already given with 0 of 3 before the
    // first dialog closed, so it is nothing new and the maximum is expected at 100.
    EXPECT_EQ(second->progProgressBar()->Value(), 1.0);
    EXPECT_EQ(second->progProgressBar()->Maximum(), 100);

    // Lets `Run` return. The end of the search must close the second dialog too and bring up the
    // log.
    job->allowed.store(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openProgress() == nullptr; }, 10000));
    EXPECT_TRUE(windImportLog::ImplicitInstance()->isVisible());
    windImportLog::ImplicitInstance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
