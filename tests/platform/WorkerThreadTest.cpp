/*
 * Runs small lambdas on a WorkerThread and checks the state each run ends in, the progress it
 * published and whether CleanUp was called. A test sets the lambda, calls Start, may call Cancel,
 * and reads the results after Wait has returned true. Tests that must catch a worker in the middle
 * of its work spin on an atomic which the lambda sets, rather than trusting to a delay.
 */
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/WorkerThread.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace {

// A worker whose work is a lambda; the test drives it through the public API.
class LambdaWorker : public WorkerThread {
public:
    // Set it before Start: Run calls it with no lock, and an empty std::function would throw.
    std::function<void(LambdaWorker&)> work;
    // Atomic, so that the test may read it whichever thread CleanUp runs on.
    std::atomic<int> cleanUps{0};
    std::atomic<State> cleanUpState{State::NotStarted};

    // The stop has to happen in this class. Once this destructor is done, work and the counters
    // are destroyed and the virtual calls no longer reach Run and CleanUp here, while the thread
    // might still need them.
    ~LambdaWorker() override { StopAndWait(); }

    using WorkerThread::Checkpoint;
    using WorkerThread::SetProgressDetail;
    using WorkerThread::SetProgressField;
    using WorkerThread::SetProgressText;
    using WorkerThread::SetProgressValue;
    using WorkerThread::ShouldStop;

protected:
    void Run() override { work(*this); }
    void CleanUp(State endState) override
    {
        ++cleanUps;
        cleanUpState = endState;
    }
    QString WorkerName() const override { return QStringLiteral("thrdTestImport"); }
};

TEST(WorkerThread, FinishesAndPublishesProgress)
{
    LambdaWorker w;
    w.work = [](LambdaWorker& self) {
        for (int i = 1; i <= 10; ++i) {
            self.Checkpoint();
            self.SetProgressValue(i, 10);
        }
        self.SetProgressText(QStringLiteral("Importing cues"));
        self.SetProgressDetail(QStringLiteral("Cue 10"));
        self.SetProgressField(QStringLiteral("cues"), 10);
    };
    EXPECT_EQ(w.GetState(), WorkerThread::State::NotStarted);
    EXPECT_FALSE(w.Wait(0));
    ASSERT_TRUE(w.Start());
    // A second Start is refused whether the first run is still going or already over.
    EXPECT_FALSE(w.Start());
    ASSERT_TRUE(w.Wait(5000));
    EXPECT_EQ(w.GetState(), WorkerThread::State::Finished);
    const WorkerThread::Progress p = w.GetProgress();
    EXPECT_EQ(p.value, 10);
    EXPECT_EQ(p.maximum, 10);
    EXPECT_EQ(p.text, QStringLiteral("Importing cues"));
    EXPECT_EQ(p.detail, QStringLiteral("Cue 10"));
    EXPECT_EQ(p.fields.value(QStringLiteral("cues")).toInt(), 10);
    // A run that finishes gets no CleanUp; the cancelled and failed runs below get exactly one,
    // with their end state.
    EXPECT_EQ(w.cleanUps, 0);
    EXPECT_TRUE(w.ErrorMessage().isEmpty());
}

TEST(WorkerThread, CancelEndsTheRunAtTheNextCheckpoint)
{
    LambdaWorker w;
    std::atomic<int> passes{0};
    w.work = [&](LambdaWorker& self) {
        for (;;) {
            // The loop has no exit of its own, so the run can end only by Checkpoint not
            // returning.
            self.Checkpoint();
            ++passes;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    ASSERT_TRUE(w.Start());
    // Three passes prove that the loop is running and that Checkpoint lets it through before a
    // cancel is asked for.
    while (passes < 3)
        std::this_thread::yield();
    w.Cancel();
    ASSERT_TRUE(w.Wait(5000));
    EXPECT_EQ(w.GetState(), WorkerThread::State::Cancelled);
    EXPECT_EQ(w.cleanUps, 1);
    EXPECT_EQ(w.cleanUpState.load(), WorkerThread::State::Cancelled);
}

TEST(WorkerThread, ReturningEarlyOnAnObservedCancelCountsAsCancelled)
{
    LambdaWorker w;
    std::atomic<bool> started{false};
    w.work = [&](LambdaWorker& self) {
        started = true;
        // The lambda returns normally here. What makes the run Cancelled is that ShouldStop told
        // it of the request; the next test's work never asks and ends as Finished.
        while (!self.ShouldStop())
            std::this_thread::yield();
    };
    ASSERT_TRUE(w.Start());
    while (!started)
        std::this_thread::yield();
    w.Cancel();
    ASSERT_TRUE(w.Wait(5000));
    EXPECT_EQ(w.GetState(), WorkerThread::State::Cancelled);
}

TEST(WorkerThread, ALateCancelDoesNotHideCompletedWork)
{
    LambdaWorker w;
    w.work = [](LambdaWorker&) {};
    w.Cancel(); // requested, but the work never looks
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(w.Wait(5000));
    EXPECT_EQ(w.GetState(), WorkerThread::State::Finished);
}

struct ErrorCase {
    const char* name;
    std::function<void()> raise;
    const char* type;
    const char* message;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class WorkerErrorTest : public ::testing::TestWithParam<ErrorCase> {};
TEST_P(WorkerErrorTest, AnyExceptionEndsWithErrorAndKeepsTheMessage)
{
    const ErrorCase& c = GetParam();
    // Capturing starts before the worker does, so the line logged at the end of the run is caught;
    // the check below allows that one line and no other.
    DebugLog::Capture log;
    LambdaWorker w;
    w.work = [&](LambdaWorker&) { c.raise(); };
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(w.Wait(5000));
    EXPECT_EQ(w.GetState(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(w.ErrorType(), QString::fromUtf8(c.type));
    EXPECT_EQ(w.ErrorMessage(), QString::fromUtf8(c.message));
    // The failure itself is kept, to be raised again where it is handed on.
    ASSERT_TRUE(w.Error());
    try {
        std::rethrow_exception(w.Error());
    } catch (...) {
        // It describes the exception being handled, so it must be called inside the catch block.
        EXPECT_EQ(EventGuard::DescribeCurrentException(QString()).typeName, QString::fromUtf8(c.type));
    }
    EXPECT_EQ(w.cleanUps, 1);
    EXPECT_EQ(w.cleanUpState.load(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("thrdTestImport.Run - ended with error : ") + QString::fromUtf8(c.message)});
}
// An OrvException without a text gives its type name as the message. A thrown int is no exception
// class, so 42 comes out as "Unknown Exception" for both type and message, and the log line ends
// with those words.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkerErrorTest,
    ::testing::Values(ErrorCase{"Database", [] { throw DatabaseException(QStringLiteral("disk I/O error"), 10); },
                                "DatabaseException", "disk I/O error"},
                      ErrorCase{"Std", [] { throw std::out_of_range("index 7"); }, "std::out_of_range", "index 7"},
                      ErrorCase{"NoMessage", [] { throw OrvException(); }, "OrvException", "OrvException"},
                      ErrorCase{"Unknown", [] { throw 42; }, "Unknown Exception", "Unknown Exception"}));

TEST(WorkerThread, DestroyingARunningWorkerStopsItFirst)
{
    // Declared outside the block so that it outlives the worker, whose lambda writes to it.
    std::atomic<bool> started{false};
    {
        LambdaWorker w;
        w.work = [&](LambdaWorker& self) {
            started = true;
            for (;;)
                self.Checkpoint();
        };
        ASSERT_TRUE(w.Start());
        // Waiting for the flag makes sure the destructor meets a run in progress, not one that has
        // yet to begin.
        while (!started)
            std::this_thread::yield();
    } // no hang, no crash
    SUCCEED();
}

} // namespace
