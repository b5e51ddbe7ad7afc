/*
 * Checks that a worker thread which ends with a database transaction still open gets it rolled
 * back before its end state can be seen from outside. The worker opens a nested transaction,
 * inserts a row and then finishes, is cancelled or throws, depending on the test parameter. A
 * latch keeps its thread from exiting while the main thread looks at the depth, the table and the
 * log.
 */
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/WorkerThread.h"

#include <gtest/gtest.h>
#include <latch>
#include <stdexcept>

namespace {

// Keeps a thread from exiting until released, so a test sees what the worker base
// did at the end of the run, before the thread's own exit could do it.
struct HoldAtThreadExit {
    HoldAtThreadExit() {}
    ~HoldAtThreadExit()
    {
        // Null in a thread that never set a gate, whose exit then goes straight on.
        if (gate)
            gate->wait();
    }
    std::latch* gate = nullptr;
};
thread_local HoldAtThreadExit tHold;

class TransactionWorker : public WorkerThread {
public:
    TransactionWorker(SQLiteDatabasePtr db, WorkerThread::State end, std::latch* gate)
        : mDb(std::move(db)), mEnd(end), mGate(gate)
    {}
    // Run uses the members below, so the wait has to happen here, while they still exist.
    ~TransactionWorker() override { StopAndWait(); }

protected:
    void Run() override
    {
        mDb->BeginTransaction();
        // The second call only nests, which gives the depth 2 expected in the log line.
        mDb->BeginTransaction();
        mDb->SQLExecute("INSERT INTO T VALUES ('half done')");
        tHold.gate = mGate; // first used after the connection: its exit runs before the connection's
        if (mEnd == State::Cancelled)
            Checkpoint();
        if (mEnd == State::EndedWithError)
            throw std::runtime_error("import failed");
    }
    QString WorkerName() const override { return QStringLiteral("thrdTestImport"); }

private:
    SQLiteDatabasePtr mDb;
    State mEnd;
    std::latch* mGate;
};

class WorkerTransactionEnd : public ::testing::TestWithParam<WorkerThread::State> {};

} // namespace

TEST_P(WorkerTransactionEnd, RollsBackWhatTheRunLeftOpenBeforeTheEndIsPublished)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE T (v)"));
    DebugLog::Capture log;
    std::latch gate(1);
    TransactionWorker worker(db, GetParam(), &gate);
    // The request is made before Start, so it is already there when Run reaches Checkpoint and the
    // outcome does not depend on timing.
    if (GetParam() == WorkerThread::State::Cancelled)
        worker.Cancel();
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.Wait(10000));
    EXPECT_EQ(worker.GetState(), GetParam());
    // The worker's thread is still alive here.
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_TRUE(db->SQLExecute("INSERT INTO T VALUES ('main')"));
    EXPECT_TRUE(db->BeginTransaction());
    EXPECT_TRUE(db->Commit());
    // A surviving insert of the worker would show up here as a second value beside main.
    auto rs = db->SQLSelect("SELECT group_concat(v) FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "main");
    EXPECT_TRUE(log.contains("SQLiteDatabase - thrdTestImport ended with its transaction open (depth 2); rolled back"));
    gate.count_down();
}

INSTANTIATE_TEST_SUITE_P(EndStates, WorkerTransactionEnd,
                         ::testing::Values(WorkerThread::State::Finished, WorkerThread::State::Cancelled,
                                           WorkerThread::State::EndedWithError),
                         [](const ::testing::TestParamInfo<WorkerThread::State>& info) {
                             switch (info.param) {
                             case WorkerThread::State::Finished: return std::string("Finished");
                             case WorkerThread::State::Cancelled: return std::string("Cancelled");
                             default: return std::string("EndedWithError");
                             }
                         });
