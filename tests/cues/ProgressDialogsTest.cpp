/*
 * Drives two modal progress dialogs while work runs on another thread, and checks that they close
 * when the work ends, fails or is cancelled. The usage dialog is given a pass object, which it
 * polls and cancels through IChannelUsagePass; the tracking dialog runs a pass made by the
 * controller and returns its error text. Both calls block until the dialog is closed, so clicks
 * are scheduled with a timer beforehand. Time limits stay below the length of a full pass.
 */
#include "support/CaptionFit.h"

#include "common/ConsoleDataIdentity.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/IChannelUsagePass.h"
#include "cues/tracking/ProgressReport.h"
#include "cues/tracking/dlogChannelUsageProgressThreaded.h"
#include "cues/tracking/dlogLoadingTrackingThreaded.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "platform/widgets/FwProgressBar.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A channel usage pass over `pairs` pairs of about 1 ms each, on its own
// thread, stopping before the next pair once cancelled.
class FakeUsagePass : public IChannelUsagePass {
public:
    // With `throws` set nothing is actually thrown: the loop ends after pair 10 and mDone is still
    // set. CheckThread() then returns true as after a full run, while cancelled() stays false.
    FakeUsagePass(std::shared_ptr<ProgressReport> progress, int pairs, bool throws = false)
    {
        // The thread starts in the constructor body, when the atomics it uses are already
        // initialised. It holds its own reference to the progress, which therefore stays alive as
        // long as the worker.
        mWorker = std::thread([this, progress, pairs, throws] {
            progress->SetProgressMaximum(pairs);
            for (int i = 0; i < pairs && !mCancel.load(); ++i) {
                progress->SetProgressValue(i);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (throws && i == 10)
                    break; // the view ends a failed pass as done too
            }
            mStoppedAt.store(std::chrono::steady_clock::now().time_since_epoch().count());
            mDone.store(true);
        });
    }
    ~FakeUsagePass() override
    {
        // Cancels before joining, or the destructor would wait for all the remaining pairs. The
        // join itself is required, as destroying a joinable std::thread ends the program.
        mCancel.store(true);
        mWorker.join();
    }
    bool CheckThread() override { return mDone.load(); }
    void CancelThread() override { mCancel.store(true); }
    bool cancelled() const { return mCancel.load(); }

private:
    std::atomic<bool> mCancel{false};
    std::atomic<bool> mDone{false};
    std::atomic<int64_t> mStoppedAt{0};
    std::thread mWorker;
};

TEST(ChannelUsageProgress, HasNoCloseBoxAndIgnoresEscape)
{
    dlogChannelUsageProgressThreaded dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Processing..."));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(CaptionsFit(&dialog));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // A close request from the window system (there is no box to click) is refused too.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Cancelled());
}

TEST(ChannelUsageProgress, AWorkerMayReportThroughTheDialogsOwnSetters)
{
    dlogChannelUsageProgressThreaded dialog;
    // A pass that reports through the dialog rather than its shared progress.
    class Reporting : public IChannelUsagePass {
    public:
        // The worker calls the dialog from its own thread and holds it by reference, so the dialog
        // must outlive the worker.
        explicit Reporting(dlogChannelUsageProgressThreaded& d)
            : mWorker([this, &d] {
                  d.SetProgressMaximum(40);
                  d.SetProgressValue(30);
                  // Stays busy until cancelled, so the dialog cannot close before the bar has been
                  // checked.
                  while (!mCancel.load())
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
              })
        {}
        ~Reporting() override
        {
            mCancel.store(true);
            mWorker.join();
        }
        bool CheckThread() override { return mCancel.load(); }
        void CancelThread() override { mCancel.store(true); }

    private:
        // Must be declared before mWorker: members are initialised in order of declaration, and
        // the thread reads this flag as soon as it starts.
        std::atomic<bool> mCancel{false};
        std::thread mWorker;
    };
    auto pass = std::make_shared<Reporting>(dialog);
    // Runs once ShowDialog() is processing events. The checks use EXPECT, so the click on Cancel
    // comes even if one fails; without it the worker would never end.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.progProgressBar()->value() == 30; }, 2000));
        EXPECT_EQ(dialog.progProgressBar()->Maximum(), 40);
        dialog.pushCancel()->click();
    });
    dialog.ShowDialog(pass);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ChannelUsageProgress, CancelClosesItSoonAfterTheCurrentPair)
{
    dlogChannelUsageProgressThreaded dialog;
    // 2000 pairs of at least 1 ms take 2 seconds or more. Cancelled at 300 ms, the pass still has
    // some 1.7 seconds to go, so closing within 800 ms shows that the cancel worked.
    auto pass = std::make_shared<FakeUsagePass>(dialog.Progress(), 2000);
    QElapsedTimer clock;
    QTimer::singleShot(300, &dialog, [&] {
        clock.start();
        dialog.pushCancel()->click();
    });
    dialog.ShowDialog(pass);
    EXPECT_TRUE(pass->cancelled());
    EXPECT_LT(clock.elapsed(), 800); // a tick to pass it on, one to see the pass over (slack for a busy machine)
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.progProgressBar()->Maximum(), 2000);
}

TEST(ChannelUsageProgress, APassThatFailsClosesItToo)
{
    dlogChannelUsageProgressThreaded dialog;
    auto pass = std::make_shared<FakeUsagePass>(dialog.Progress(), 2000, true);
    QElapsedTimer clock;
    clock.start();
    dialog.ShowDialog(pass);
    EXPECT_LT(clock.elapsed(), 1500);
    // The dialog closed because the pass reported itself done, not because it was cancelled.
    EXPECT_FALSE(pass->cancelled());
}

// ---------------------------------------------------------------------------

class TrackingProgressDialog : public ::testing::Test {
protected:
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    CTrackedCueDataController controller;
    QStringList statuses;
    // Declared after statuses, which its callback appends to, so it is destroyed first and the
    // callback never meets a dead list.
    dlogLoadingTrackingThreaded dialog{[this](const QString& text, int64_t) { statuses.append(text); }};

    void SetUp() override
    {
        ASSERT_TRUE(show->CreateDatabase());
        ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData")))));
        // A cut-down CueList with a few columns, whereas CueData is created from the real schema.
        ASSERT_TRUE(show->SQLExecute(QStringLiteral(
            "CREATE TABLE CueList (rowID integer PRIMARY KEY, SequenceID varchar, CueNumberAsNumeric double, Part varchar)")));
        controller.CreateDatabase();
    }
};

TEST_F(TrackingProgressDialog, ShowsZeroPercentUntilAMaximumArrivesAndReturnsTheLastError)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tracked Cue Data"));
    EXPECT_TRUE(CaptionsFit(&dialog));
    // One cue row gives the pass something to insert, which the trigger below then refuses.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral(
        "INSERT INTO CueData (Channel, SequenceID, CueNumber, CueNumberAsNumeric, NumParameters) VALUES (5, '1', '1', 1, 0)")));
    // RAISE(ABORT) makes SQLite fail the insert with 'refused' as its message, which is the text
    // expected after the line break in the returned error.
    ASSERT_TRUE(controller.Database()->SQLExecute(
        QStringLiteral("CREATE TRIGGER Refuse BEFORE INSERT ON ChannelData BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QString error = dialog.LoadTrackedCueData(
        controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(3, QStringLiteral("tracking"))));
    EXPECT_EQ(error, QStringLiteral("Tracked Cue Data Insert error.\nrefused"));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), QStringLiteral("Loading Tracked CueData 0%"));
    EXPECT_FALSE(dialog.isVisible());
    // The reports went to the dialog, not to the window.
    EXPECT_TRUE(controller.ProgressErrorMsg().isEmpty());
}

TEST_F(TrackingProgressDialog, APassThatThrowsClosesItWithItsMessage)
{
    QElapsedTimer clock;
    clock.start();
    // Without a show database the pass fails on its worker thread. The failure has to come back as
    // the returned text and still close the dialog, rather than leave the call blocked.
    const QString error
        = dialog.LoadTrackedCueData(controller.MakePass(nullptr, std::make_shared<ConsoleDataIdentity>(3, QString())));
    EXPECT_EQ(error, QStringLiteral("CTrackedCueDataThread.ThreadRun"));
    EXPECT_LT(clock.elapsed(), 1500);
}

} // namespace
