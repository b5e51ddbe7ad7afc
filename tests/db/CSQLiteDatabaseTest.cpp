/*
 * Exercises the CSQLiteDatabase wrapper: how it creates, opens, borrows, copies and closes a
 * SQLiteDatabase connection, and what it logs when a step fails. Many checks pair a return value
 * with the exact log line, so the wording of the log is part of what is tested. Transactions nest
 * by depth, and a commit that is refused leaves its transaction open, which the last test follows
 * through to the close. Connections that the wrapper opened itself are ended by it, while a
 * borrowed one is left to its owner.
 */
#include "db/CSQLiteDatabase.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "support/HeldRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records the order in which the wrapper calls its hooks. The schema hook also creates a real
// table, so it proves that the connection is already usable at that point.
class SchemaDatabase : public CSQLiteDatabase {
public:
    QStringList calls;

protected:
    void CreateDatabaseSchema(const std::shared_ptr<SQLiteDatabase>& c) override
    {
        calls << "schema";
        c->SQLExecute("CREATE TABLE S (v)");
    }
    void DatabaseConnected(const std::shared_ptr<SQLiteDatabase>&) override { calls << "connected"; }
    // The wrapper asks by name whether a hook is present. This override has to list the same two
    // hooks that are overridden above, since IsEventImplemented reports what it returns.
    bool ImplementsHook(const QString& name) const override
    {
        return name == "CreateDatabaseSchema" || name == "DatabaseConnected";
    }
};

} // namespace

TEST(CSQLiteDatabase, NewInMemoryDatabaseRunsTheHooksInOrder)
{
    DebugLog::Capture log;
    SchemaDatabase db;
    db.NewDatabase({});
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.calls, QStringList({"schema", "connected"}));
    EXPECT_EQ(log.lines(),
              QStringList({"CSQLiteDatabase - In memory database", "CSQLiteDatabase.NewDatabase - Database connected"}));
    // The cache size is read back from SQLite itself, which shows that NewDatabase applied it to
    // this connection. IdxField counts columns from 1.
    auto rs = db.Database()->SQLSelect("PRAGMA cache_size");
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 20000);
    EXPECT_TRUE(db.IsEventImplemented("CreateDatabaseSchema"));
    // The plain base class answers false for the same name, so the true above comes from the
    // subclass.
    EXPECT_FALSE(CSQLiteDatabase().IsEventImplemented("CreateDatabaseSchema"));
}

// An empty path is logged but is no failure: the result is a working database without a file, able
// to take tables and transactions.
TEST(CSQLiteDatabase, OpenWithoutAFileOpensAnInMemoryDatabase)
{
    DebugLog::Capture log;
    SchemaDatabase db;
    db.OpenDatabase({});
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(log.lines(), QStringList({"CSQLiteDatabase.OpenDatabase - nil file passed.",
                                        "CSQLiteDatabase.OpenDatabase - Database connected"}));
    EXPECT_EQ(db.calls, QStringList({"connected"})) << "an open builds no schema";
    EXPECT_TRUE(db.Database()->DatabaseFile().isEmpty());
    EXPECT_TRUE(db.Database()->SQLExecute("CREATE TABLE t (x)"));
    EXPECT_TRUE(db.BeginTransaction());
}

TEST(CSQLiteDatabase, OpenFailuresAreLoggedAndLeaveItClosed)
{
    DebugLog::Capture log;
    CSQLiteDatabase db;
    QTemporaryDir dir;
    QFile f(dir.filePath("junk.orv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 2048 bytes of the letter j carry no SQLite header, so the file exists and can be read but is
    // refused as a database.
    f.write(QByteArray(2048, 'j'));
    f.close();
    db.OpenDatabase(dir.filePath("junk.orv"));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(log.lines().value(0).startsWith("CSQLiteDatabase.OpenDatabase - Connect Failed. Error: "));
    log.clear();
    // On a closed object the calls fail softly: BeginTransaction returns false with its own log
    // line, and Prepare returns null.
    EXPECT_FALSE(db.BeginTransaction());
    EXPECT_EQ(log.lines(), QStringList({"CSQLiteDatabase.BeginTransaction - ERROR database not open"}));
    EXPECT_EQ(db.Prepare("SELECT 1"), nullptr);
}

TEST(CSQLiteDatabase, TransactionCallsLogTheirFailures)
{
    CSQLiteDatabase db;
    db.NewDatabase({});
    EXPECT_TRUE(db.BeginTransaction());
    EXPECT_TRUE(db.BeginTransaction()); // nested: a savepoint
    EXPECT_TRUE(db.EndTransaction());
    EXPECT_TRUE(db.EndTransaction());
    EXPECT_TRUE(db.EndTransaction()); // nothing open: succeeds

    DebugLog::Capture log;
    bool began = true;
    db.BeginTransaction();
    // The transaction opened on this thread cannot be nested into from another one, so the second
    // begin is refused with code 5, SQLite's busy code. The join comes before began is read, so
    // there is no race on it.
    std::thread([&] { began = db.BeginTransaction(); }).join();
    EXPECT_FALSE(began);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith("CSQLiteDatabase.BeginTransaction - ERROR Code: 5 ERROR Message: "));
    EXPECT_TRUE(db.RollbackTransaction());
}

// The owner's transaction is the witness here. Neither CloseDatabase nor the destructor of the
// borrower may touch it, so the depth must still be 1 afterwards and the owner still connected.
TEST(CSQLiteDatabase, BorrowedConnectionIsNeverClosed)
{
    auto owner = SQLiteDatabase::create();
    ASSERT_TRUE(owner->CreateDatabase());
    ASSERT_TRUE(owner->BeginTransaction());
    {
        CSQLiteDatabase borrowed;
        borrowed.ConnectToDatabase(owner);
        EXPECT_TRUE(borrowed.IsOpen());
        borrowed.CloseDatabase();
    }
    EXPECT_TRUE(owner->IsConnected());
    EXPECT_EQ(owner->TransactionDepth(), 1);

    CSQLiteDatabase empty;
    // Handing over null is accepted and leaves the object closed; asking it for DatabaseError then
    // throws, since there is no connection to ask.
    empty.ConnectToDatabase(nullptr);
    EXPECT_FALSE(empty.IsOpen());
    EXPECT_THROW(empty.DatabaseError(), NilObjectException);
}

TEST(CSQLiteDatabase, FileErrorsAndCopies)
{
    DebugLog::Capture log;
    CSQLiteDatabase memory;
    memory.NewDatabase({});
    log.clear();
    // A database in memory has no file that could have an error, so this returns false with a log
    // line, while FileErrorCode and CopyDatabaseFileTo below stay silent.
    EXPECT_FALSE(memory.FileError());
    EXPECT_EQ(log.lines(), QStringList({"CSQLiteDatabase.FileError - Database or DatabaseFile = nil"}));
    log.clear();
    EXPECT_EQ(memory.FileErrorCode(), 0);
    memory.CopyDatabaseFileTo("/tmp/never-written.orv");
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_FALSE(QFile::exists("/tmp/never-written.orv"));

    QTemporaryDir dir;
    CSQLiteDatabase file;
    file.NewDatabase(dir.filePath("a.orv"));
    file.Database()->SQLExecute("CREATE TABLE K (v)");
    file.CopyDatabaseFileTo(dir.filePath("b.orv"));
    EXPECT_FALSE(file.FileError());
    EXPECT_TRUE(QFile::exists(dir.filePath("b.orv")));
    log.clear();
    // The target folder does not exist, so the copy fails. FileError, false after the good copy
    // before it, has to turn true.
    file.CopyDatabaseFileTo(dir.filePath("missing/dir/c.orv"));
    EXPECT_TRUE(file.FileError());
    EXPECT_TRUE(log.contains("CSQLiteDatabase.CopyDatabaseFileTo - File error: "));
}

// The error read-outs give the wrapped connection's last statement; CommitDatabase ends an
// open transaction and keeps what it wrote, and on an object with nothing open does nothing.
TEST(CSQLiteDatabase, ErrorCodeAndCommitActOnTheWrappedConnection)
{
    CSQLiteDatabase db;
    db.CommitDatabase();
    EXPECT_THROW(db.DatabaseErrorCode(), NilObjectException);
    db.NewDatabase({});
    ASSERT_TRUE(db.IsOpen());
    EXPECT_FALSE(db.Database()->SQLExecute("SELECT * FROM Missing"));
    // Code 1 is SQLite's general error, given here for the missing table. The next successful
    // statement sets it back to 0, so it must be read straight after the failure.
    EXPECT_EQ(db.DatabaseErrorCode(), 1);
    EXPECT_TRUE(db.DatabaseError());
    ASSERT_TRUE(db.Database()->SQLExecute("CREATE TABLE T (v)"));
    EXPECT_EQ(db.DatabaseErrorCode(), 0);
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_TRUE(db.Database()->SQLExecute("INSERT INTO T VALUES (7)"));
    db.CommitDatabase();
    EXPECT_EQ(db.Database()->TransactionDepth(), 0);
    // A rollback after it finds nothing left to undo.
    db.RollbackTransaction();
    auto rs = db.Database()->SQLSelect("SELECT count(*) FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1);
}

// Another program reads the file while an own database commits: the commit is
// refused and logged, the rows stay for the next commit, and the close commits
// them once more; refused there too, the close rolls them back and logs it.
TEST(CSQLiteDatabase, ARefusedCommitKeepsItsRowsForTheNextAndTheCloseSaysWhenItLosesThem)
{
    // In the first round the read ends before the close, so the close can commit and one row
    // remains. In the second it is still held, so the close rolls back and none does.
    for (const bool readOutlastsTheClose : {false, true}) {
        SCOPED_TRACE(readOutlastsTheClose);
        QTemporaryDir dir;
        const QString path = dir.filePath("own.orv");
        DebugLog::Capture log;
        {
            CSQLiteDatabase db;
            db.NewDatabase(path);
            ASSERT_TRUE(db.Database()->SQLExecute("CREATE TABLE T (v)"));
            ASSERT_TRUE(db.BeginTransaction());
            ASSERT_TRUE(db.Database()->SQLExecute("INSERT INTO T VALUES (7)"));
            const auto connection = db.Database(); // the close lets it go; the read outlives it
            HeldRead read(*connection);
            // The refused commit must leave the transaction open. If it were dropped here, the
            // close in the first round would have no row left to save.
            EXPECT_FALSE(db.EndTransaction());
            EXPECT_TRUE(log.contains("CSQLiteDatabase.EndTransaction - ERROR Code: 5 ERROR Message: database is locked"));
            db.CommitDatabase(); // refused again, nothing logged
            if (!readOutlastsTheClose)
                read.End();
            db.CloseDatabase();
        }
        EXPECT_EQ(log.contains("CSQLiteDatabase.CloseDatabase - ERROR Code: 5 ERROR Message: database is locked"),
                  readOutlastsTheClose);
        // A fresh read-only connection sees just what reached the file, whatever the closed
        // connection had pending.
        auto reader = SQLiteDatabase::create(path);
        ASSERT_TRUE(reader->ConnectReadOnly());
        auto rs = reader->SQLSelect("SELECT count(*) FROM T");
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->IdxField(1)->IntegerValue(), readOutlastsTheClose ? 0 : 1);
    }
}
