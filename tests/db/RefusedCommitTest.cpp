/*
 * Checks what becomes of a transaction when its commit is refused because another reader holds the
 * file. A refused transaction is either kept open, so that a later begin joins it and a later
 * commit stores its rows, or rolled back by the guard that opened it. The tests hold the file with
 * a HeldRead, try a commit, and then compare the rows seen on the writing connection with those a
 * fresh connection finds stored. The last tests let a worker thread end while it still holds kept
 * rows.
 */
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/WorkerThread.h"
#include "support/HeldRead.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// What the file holds, as a third program reads it.
QString storedIn(const QString& file)
{
    // A connection of its own sees committed rows only, which is what sets this result apart from
    // seen().
    auto db = SQLiteDatabase::create(file);
    if (!db->Connect())
        return QStringLiteral("(no file)");
    // The inner select hands over the rows by rowid, so the text follows the order of insertion,
    // as in "a,b". With no rows group_concat gives NULL, which the tests expect as an empty
    // string.
    auto rs = db->SQLSelect(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT v FROM T ORDER BY rowid)"));
    return rs ? rs->IdxField(1)->StringValue() : QStringLiteral("(no select)");
}

class RefusedCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mFile = mDir.filePath(QStringLiteral("show.db"));
        mDb = SQLiteDatabase::create(mFile);
        ASSERT_TRUE(mDb->CreateDatabase());
        ASSERT_TRUE(mDb->SQLExecute(QStringLiteral("CREATE TABLE T (v)")));
    }
    // The value is pasted between single quotes, so it must not contain one itself.
    bool insert(const char* v) { return mDb->SQLExecute(QStringLiteral("INSERT INTO T VALUES ('%1')").arg(v)); }
    QString stored() const { return storedIn(mFile); }
    // What the show's own connection sees, its open transaction included.
    QString seen() const
    {
        auto rs = mDb->SQLSelect(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT v FROM T ORDER BY rowid)"));
        return rs ? rs->IdxField(1)->StringValue() : QString();
    }

    // Declared before mDb: members are destroyed in reverse order, so the fixture lets go of the
    // database before the folder is removed.
    QTemporaryDir mDir;
    QString mFile;
    std::shared_ptr<SQLiteDatabase> mDb;
};

} // namespace

TEST_F(RefusedCommit, KeepsTheTransactionForTheNextCommitThatSucceeds)
{
    {
        // The inner block ends the read before the next section starts, so the commit there finds
        // the file free.
        HeldRead reader(*mDb);
        ASSERT_TRUE(mDb->BeginTransaction());
        ASSERT_TRUE(insert("a"));
        EXPECT_FALSE(mDb->Commit());
        EXPECT_TRUE(mDb->ErrorMessage().contains(QStringLiteral("locked")));
        EXPECT_TRUE(mDb->HoldsKeptTransaction());
        // The refused commit does not lower the depth. The level stays open with its row until a
        // later commit or rollback ends it.
        EXPECT_EQ(mDb->TransactionDepth(), 1);
        EXPECT_EQ(seen(), "a");
    }
    // The next section: its begin joins what was kept and its commit takes it along.
    ASSERT_TRUE(mDb->BeginTransaction());
    // After the begin the transaction belongs to a running section again, so it no longer counts
    // as kept.
    EXPECT_FALSE(mDb->HoldsKeptTransaction());
    ASSERT_TRUE(insert("b"));
    ASSERT_TRUE(mDb->Commit());
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(stored(), "a,b");
}

TEST_F(RefusedCommit, AKeepingGuardLeavesTheRowsForTheNextGuardAndARefusedAgainStillKeeps)
{
    HeldRead reader(*mDb);
    reader.EndAfterRefusals(2); // the other program ends its read after the second refusal
    {
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("a"));
        EXPECT_FALSE(tx.Commit());
        EXPECT_TRUE(tx.Kept());
        // A guard that kept its rows has given up its level, so leaving the block does not roll
        // "a" back.
        EXPECT_FALSE(tx.IsOpen());
    }
    {
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("b"));
        EXPECT_FALSE(tx.Commit()); // the reader still holds the file
        EXPECT_TRUE(tx.Kept());
    }
    EXPECT_TRUE(mDb->HoldsKeptTransaction());
    EXPECT_EQ(seen(), "a,b");
    EXPECT_FALSE(reader.Holding());
    EXPECT_EQ(reader.Refusals(), 2);
    {
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("c"));
        // This is the third commit and the first without a reader. It stores "a" and "b" from the
        // kept transaction together with its own "c".
        EXPECT_TRUE(tx.Commit());
        EXPECT_FALSE(tx.Kept());
    }
    EXPECT_EQ(stored(), "a,b,c");
}

TEST_F(RefusedCommit, ALevelRolledBackOnAKeptTransactionLeavesWhatWasKept)
{
    {
        HeldRead reader(*mDb);
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("a"));
        EXPECT_FALSE(tx.Commit());
    }
    // A section that fails midway: only its own rows go.
    try {
        // The exception leaves the block before any Commit, so the guard's destructor rolls back
        // its level, and "lost" goes with it.
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("lost"));
        throw std::runtime_error("the file ended");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(mDb->HoldsKeptTransaction());
    EXPECT_EQ(seen(), "a");
    // An empty section is enough to store what was kept, now that the reader is gone.
    ASSERT_TRUE(mDb->BeginTransaction());
    ASSERT_TRUE(mDb->Commit());
    EXPECT_EQ(stored(), "a");
}

TEST_F(RefusedCommit, ARollingBackGuardOnAKeptTransactionTakesOnlyItsOwnRows)
{
    HeldRead reader(*mDb);
    ASSERT_TRUE(mDb->BeginTransaction());
    ASSERT_TRUE(insert("kept"));
    EXPECT_FALSE(mDb->Commit());
    {
        // A command: refused, it is undone inside the transaction and rolled back.
        SQLiteTransaction tx(mDb);
        ASSERT_TRUE(insert("command"));
        // A transaction was already open, yet this commit is refused like an outermost one,
        // because what lies beneath it is kept rows and not a section still running.
        EXPECT_FALSE(tx.Commit());
        EXPECT_TRUE(tx.IsOpen()) << "the command still runs its revert inside the transaction";
        EXPECT_FALSE(tx.Kept());
    }
    EXPECT_TRUE(mDb->HoldsKeptTransaction());
    EXPECT_EQ(seen(), "kept");
    reader.End();
    ASSERT_TRUE(mDb->EndKeptTransaction());
    EXPECT_EQ(stored(), "kept");
}

TEST_F(RefusedCommit, AnOutermostRollingBackGuardRollsBackItsRefusedRows)
{
    HeldRead reader(*mDb);
    {
        SQLiteTransaction tx(mDb);
        ASSERT_TRUE(insert("a"));
        EXPECT_FALSE(tx.Commit());
        // Without Keep the guard stays open after the refusal, and its destructor does the
        // rollback that the checks below the block look for.
        EXPECT_TRUE(tx.IsOpen());
    }
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_FALSE(mDb->HoldsKeptTransaction());
    EXPECT_EQ(seen(), "");
}

// A step's revert runs inside the step's refused guard before that guard rolls
// back: the revert's own guard commits only its level, even when the other
// program lets the file go meanwhile, so nothing of the step is stored.
TEST_F(RefusedCommit, AGuardInsideARefusedRollingBackGuardCommitsOnlyItsOwnLevel)
{
    HeldRead reader(*mDb);
    // The reader lets go after the step's refusal. From then on a real commit would succeed, so a
    // revert that committed more than its level would show up as stored rows.
    reader.EndAfterRefusals(1);
    {
        SQLiteTransaction tx(mDb);
        ASSERT_TRUE(insert("work"));
        EXPECT_FALSE(tx.Commit());
        EXPECT_FALSE(mDb->HoldsKeptTransaction());
        {
            SQLiteTransaction revert(mDb);
            ASSERT_TRUE(insert("revert"));
            EXPECT_TRUE(revert.Commit());
        }
        // The revert has ended its own level and the step's level remains. Its rollback takes both
        // "work" and "revert".
        EXPECT_EQ(mDb->TransactionDepth(), 1);
    }
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(stored(), "");
}

TEST_F(RefusedCommit, EndingTheKeptTransactionCommitsItOrRollsItBackWithTheRefusal)
{
    {
        HeldRead reader(*mDb);
        ASSERT_TRUE(mDb->BeginTransaction());
        ASSERT_TRUE(insert("a"));
        EXPECT_FALSE(mDb->Commit());
        // The reader still holds the file, so this last attempt is refused too. Here the rows are
        // not kept again but rolled back, and the refusal stays readable as the error.
        EXPECT_FALSE(mDb->EndKeptTransaction());
        EXPECT_TRUE(mDb->ErrorMessage().contains(QStringLiteral("locked")));
        EXPECT_EQ(mDb->TransactionDepth(), 0);
        EXPECT_EQ(seen(), "");
    }
    // With nothing kept the call succeeds and leaves no error, although the call before it ended
    // with "locked".
    EXPECT_TRUE(mDb->EndKeptTransaction()) << "nothing kept: nothing to end";
    EXPECT_FALSE(mDb->Error());
    {
        HeldRead reader(*mDb);
        ASSERT_TRUE(mDb->BeginTransaction());
        ASSERT_TRUE(insert("b"));
        EXPECT_FALSE(mDb->Commit());
    }
    EXPECT_TRUE(mDb->EndKeptTransaction());
    EXPECT_EQ(stored(), "b");
}

TEST_F(RefusedCommit, AnotherThreadsWriteIsRefusedWhileATransactionIsKept)
{
    {
        HeldRead reader(*mDb);
        ASSERT_TRUE(mDb->BeginTransaction());
        ASSERT_TRUE(insert("a"));
        EXPECT_FALSE(mDb->Commit());
    }
    // Starts as true so that only a failed insert can turn it false. The join comes before the
    // check, so the two threads never touch it at once.
    bool wrote = true;
    std::thread other([&] { wrote = insert("other"); });
    other.join();
    EXPECT_FALSE(wrote);
    ASSERT_TRUE(mDb->EndKeptTransaction());
    EXPECT_EQ(stored(), "a");
}

TEST_F(RefusedCommit, ACommitFailingForAnotherReasonTakesItsLevelBackAndLeavesWhatWasKept)
{
    ASSERT_TRUE(mDb->SQLExecute(QStringLiteral("PRAGMA foreign_keys = ON")));
    ASSERT_TRUE(mDb->SQLExecute(QStringLiteral("CREATE TABLE P (id INTEGER PRIMARY KEY); "
                                               "CREATE TABLE C (p INTEGER REFERENCES P(id) DEFERRABLE INITIALLY DEFERRED)")));
    const auto orphan = [&] { return mDb->SQLExecute(QStringLiteral("INSERT INTO C VALUES (99)")); };
    {
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("alone"));
        ASSERT_TRUE(orphan());
        EXPECT_FALSE(tx.Commit());
        EXPECT_TRUE(mDb->ErrorMessage().contains(QStringLiteral("FOREIGN KEY")));
        EXPECT_FALSE(tx.Kept());
    }
    EXPECT_EQ(mDb->TransactionDepth(), 0) << "kept, it would fail every later commit the same way";
    {
        HeldRead reader(*mDb);
        ASSERT_TRUE(mDb->BeginTransaction());
        ASSERT_TRUE(insert("kept"));
        EXPECT_FALSE(mDb->Commit());
    }
    {
        SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("orphaned"));
        ASSERT_TRUE(orphan());
        // The failure takes back "orphaned" and the row in C. Had that row stayed, the commit of
        // "next" below would fail on the same foreign key.
        EXPECT_FALSE(tx.Commit());
        EXPECT_FALSE(tx.Kept());
    }
    EXPECT_TRUE(mDb->HoldsKeptTransaction());
    ASSERT_TRUE(mDb->BeginTransaction());
    ASSERT_TRUE(insert("next"));
    ASSERT_TRUE(mDb->Commit());
    EXPECT_EQ(stored(), "kept,next");
}

namespace {

// A worker whose last commit is refused: the worker base ends its run with the kept rows.
class KeepingWorker : public WorkerThread {
public:
    KeepingWorker(SQLiteDatabasePtr db, bool raise) : mDb(std::move(db)), mRaise(raise) {}
    ~KeepingWorker() override { StopAndWait(); }
    std::unique_ptr<HeldRead> reader;
    bool endReaderBeforeRunEnds = false;

protected:
    void Run() override
    {
        {
            SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
            mDb->SQLExecute(QStringLiteral("INSERT INTO T VALUES ('read')"));
            // The result is not looked at: the refusal is the case wanted, and it leaves 'read' in
            // the kept transaction.
            tx.Commit();
        }
        // Ending the read here lets the commit made at the end of the run succeed. Otherwise that
        // commit is refused as well and the rows are rolled back.
        if (endReaderBeforeRunEnds)
            reader->End();
        if (mRaise) {
            SQLiteTransaction tx(mDb, SQLiteTransaction::RefusedCommit::Keep);
            mDb->SQLExecute(QStringLiteral("INSERT INTO T VALUES ('half')"));
            // Unwinding destroys the guard uncommitted, so 'half' is rolled back while 'read'
            // stays kept.
            throw std::runtime_error("import failed");
        }
    }
    QString WorkerName() const override { return QStringLiteral("thrdTestImport"); }

private:
    SQLiteDatabasePtr mDb;
    bool mRaise;
};

} // namespace

TEST_F(RefusedCommit, AWorkerEndingWithKeptRowsCommitsThemAndRollsBackOnlyWhatWasHalfDone)
{
    DebugLog::Capture log;
    KeepingWorker worker(mDb, true);
    worker.reader = std::make_unique<HeldRead>(*mDb);
    // Run reads the reader and this flag on the worker thread, so both are set before Start.
    worker.endReaderBeforeRunEnds = true;
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.Wait(10000));
    EXPECT_EQ(worker.GetState(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(stored(), "read");
    EXPECT_TRUE(log.contains("SQLiteDatabase - thrdTestImport ended holding rows of a refused commit; committed"));
}

TEST_F(RefusedCommit, AWorkerWhoseKeptRowsAreRefusedAtItsEndHasThemRolledBackAndLogged)
{
    DebugLog::Capture log;
    KeepingWorker worker(mDb, false);
    worker.reader = std::make_unique<HeldRead>(*mDb);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.Wait(10000));
    worker.reader.reset();
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(stored(), "");
    EXPECT_TRUE(log.contains("SQLiteDatabase - thrdTestImport ended with its transaction open (depth 1); rolled back"));
    // The main thread can write again, which it could not if the worker had left its transaction
    // open.
    EXPECT_TRUE(mDb->SQLExecute(QStringLiteral("INSERT INTO T VALUES ('main')")));
}
