#include "db/RecordSet.h"
#include "db/DatabaseField.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "platform/runtime/DebugLog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <optional>
#include <stdexcept>
#include <thread>

// SQLite rolls a whole transaction back by itself when the file cannot grow
// (a full disk; here a page limit just above the file's size): the levels its
// owner still has open must refuse every later write instead of running it on
// its own, and no commit of them may answer stored.
namespace {

class SelfEndedTransaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mPath = mDir.filePath("show.db");
        mDb = SQLiteDatabase::create(mPath);
        ASSERT_TRUE(mDb->CreateDatabase());
        ASSERT_TRUE(mDb->SQLExecute("CREATE TABLE T ( rowID integer PRIMARY KEY, Name varchar, Pad varchar )"));
        SQLiteTransaction fill(mDb);
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(insert(QString::number(i)));
        ASSERT_TRUE(fill.Commit());
        mLog.emplace();
    }

    bool insert(const QString& name)
    {
        return mDb->SQLExecute("INSERT INTO T (Name, Pad) VALUES ('" + name + "', printf('%.4000c', 'x'))");
    }
    int64_t count(const QString& where = "1")
    {
        auto rs = mDb->SQLSelect("SELECT count(*) FROM T WHERE " + where);
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // The file may grow by `pages` more pages from now on.
    void limitGrowth(int pages)
    {
        auto rs = mDb->SQLSelect("PRAGMA page_count");
        ASSERT_TRUE(rs);
        ASSERT_TRUE(mDb->SQLExecute("PRAGMA max_page_count = " + QString::number(rs->IdxField(1)->IntegerValue() + pages)));
    }
    void freeSpace() { ASSERT_TRUE(mDb->SQLExecute("PRAGMA max_page_count = 1073741823")); }
    // Inserts until SQLite refuses one; answers how many went in before.
    int insertUntilFull()
    {
        for (int i = 0; i < 1000; ++i)
            if (!insert("new" + QString::number(i))) {
                EXPECT_EQ(mDb->ErrorCode(), SQLITE_FULL);
                return i;
            }
        ADD_FAILURE() << "the file never filled";
        return -1;
    }

    QTemporaryDir mDir;
    QString mPath;
    SQLiteDatabasePtr mDb;
    std::optional<DebugLog::Capture> mLog;
};

} // namespace

TEST_F(SelfEndedTransaction, EveryLaterWriteOfItsLevelsIsRefusedAndNoCommitAnswersStored)
{
    limitGrowth(3);
    SQLiteTransaction outer(mDb);
    ASSERT_TRUE(mDb->SQLExecute("DELETE FROM T WHERE Name = '0'"));
    {
        SQLiteTransaction inner(mDb);
        ASSERT_GT(insertUntilFull(), 0);
        EXPECT_TRUE(mDb->TransactionEndedItself());
        EXPECT_FALSE(inner.IsOpen());
        EXPECT_FALSE(outer.IsOpen());
        // Deletes and inserts after the end would each be committed on their own.
        for (const char* sql : {"DELETE FROM T WHERE Name = '1'", "INSERT INTO T (Name) VALUES ('late')",
                                "UPDATE T SET Name = 'changed' WHERE Name = '2'", "DELETE FROM T WHERE Name = '3'; SELECT 1"}) {
            EXPECT_FALSE(mDb->SQLExecute(sql)) << sql;
            EXPECT_EQ(mDb->ErrorMessage(), "database or disk is full") << sql;
            EXPECT_FALSE(mDb->Refused()) << sql;
        }
        // A begin here would open a transaction of its own.
        EXPECT_FALSE(mDb->BeginTransaction());
        EXPECT_EQ(mDb->ErrorMessage(), "database or disk is full");
        // Reads see what the file holds.
        EXPECT_EQ(count(), 50);
        EXPECT_FALSE(inner.Commit());
        EXPECT_EQ(mDb->ErrorMessage(), "database or disk is full");
    }
    EXPECT_TRUE(mDb->TransactionEndedItself());
    EXPECT_FALSE(outer.Commit());
    EXPECT_EQ(mDb->ErrorMessage(), "database or disk is full");
    // Held for the guard, which rolls it back: the connection then takes transactions again.
    EXPECT_TRUE(mDb->TransactionEndedItself());
    EXPECT_TRUE(outer.Rollback());
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_EQ(count(), 50);
    EXPECT_EQ(count("Name IN ('0', '1', '2', '3', 'late', 'changed')"), 4);
    freeSpace();
    SQLiteTransaction again(mDb);
    ASSERT_TRUE(insert("after"));
    EXPECT_TRUE(again.Commit());
    EXPECT_EQ(count(), 51);
}

TEST_F(SelfEndedTransaction, PlainBeginAndCommitEndTheirLevelAndARollbackAnswersDone)
{
    limitGrowth(2);
    ASSERT_TRUE(mDb->BeginTransaction());
    ASSERT_TRUE(mDb->BeginTransaction());
    insertUntilFull();
    // A release and a commit both answer false; each ends its level.
    EXPECT_FALSE(mDb->Commit());
    EXPECT_TRUE(mDb->TransactionEndedItself());
    EXPECT_FALSE(mDb->SQLExecute("DELETE FROM T"));
    EXPECT_FALSE(mDb->SQLExecute("COMMIT"));
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_EQ(count(), 50);

    ASSERT_TRUE(mDb->BeginTransaction());
    insertUntilFull();
    EXPECT_TRUE(mDb->Rollback());
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_TRUE(mDb->Commit()); // nothing open any more
    EXPECT_EQ(count(), 50);
}

TEST_F(SelfEndedTransaction, AGuardHeldForItsCallerIsRolledBackByIt)
{
    limitGrowth(2);
    {
        SQLiteTransaction outer(mDb);
        SQLiteTransaction inner(mDb, SQLiteTransaction::RefusedCommit::Keep);
        insertUntilFull();
        EXPECT_FALSE(inner.Commit());
        EXPECT_FALSE(inner.Kept());
        EXPECT_FALSE(outer.Commit());
        EXPECT_TRUE(mDb->TransactionEndedItself()); // the outer guard still has to go
    }
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(count(), 50);
}

// A guard of plain begins (no SQLiteTransaction) tells its level by its id:
// the depth answers 0 once SQLite ended the transaction, while its levels are
// open until their owners end them.
TEST_F(SelfEndedTransaction, ALevelStaysOpenByItsIdUntilItsOwnerEndsIt)
{
    limitGrowth(2);
    ASSERT_TRUE(mDb->BeginTransaction());
    const SQLiteDatabase::Level outer = mDb->InnermostLevel();
    ASSERT_TRUE(mDb->BeginTransaction());
    const SQLiteDatabase::Level inner = mDb->InnermostLevel();
    EXPECT_NE(outer, 0u);
    EXPECT_NE(inner, outer);
    bool seenElsewhere = true;
    std::thread([&] { seenElsewhere = mDb->LevelOpen(outer) || mDb->InnermostLevel() != 0; }).join();
    EXPECT_FALSE(seenElsewhere);

    insertUntilFull();
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_TRUE(mDb->LevelOpen(outer));
    EXPECT_TRUE(mDb->LevelOpen(inner));
    EXPECT_EQ(mDb->InnermostLevel(), inner);
    // The outer owner's rollback ends the level left open on it too.
    EXPECT_TRUE(mDb->RollbackLevel(outer));
    EXPECT_FALSE(mDb->LevelOpen(inner));
    EXPECT_FALSE(mDb->LevelOpen(outer));
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_TRUE(mDb->RollbackLevel(outer)); // nothing of it is left

    freeSpace();
    ASSERT_TRUE(mDb->BeginTransaction());
    EXPECT_FALSE(mDb->LevelOpen(inner)) << "a new level never takes an ended one's id";
    ASSERT_TRUE(insert("after"));
    EXPECT_TRUE(mDb->Commit());
    EXPECT_EQ(count(), 51);
}

// The kept level below a guard's goes with the transaction SQLite ended: the
// depth under the guard shifts, its own level keeps its id and its rollback
// frees the connection.
TEST_F(SelfEndedTransaction, ALevelBegunOnKeptRowsKeepsItsIdWhenTheyGo)
{
    auto reader = SQLiteDatabase::create(mPath);
    ASSERT_TRUE(reader->Connect());
    ASSERT_TRUE(mDb->SQLExecute("PRAGMA busy_timeout = 50"));
    ASSERT_TRUE(reader->BeginTransaction());
    ASSERT_EQ(reader->SQLSelect("SELECT count(*) FROM T")->RecordCount(), 1);
    {
        SQLiteTransaction kept(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("kept"));
        EXPECT_FALSE(kept.Commit());
        EXPECT_TRUE(kept.Kept());
    }
    ASSERT_TRUE(reader->Rollback());
    limitGrowth(2);
    ASSERT_TRUE(mDb->BeginTransaction());
    const SQLiteDatabase::Level level = mDb->InnermostLevel();
    insertUntilFull();
    EXPECT_TRUE(mDb->TransactionEndedItself());
    EXPECT_TRUE(mDb->LevelOpen(level));
    EXPECT_TRUE(mDb->RollbackLevel(level));
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_FALSE(mDb->HoldsKeptTransaction());
    EXPECT_EQ(mDb->InnermostLevel(), 0u);
    freeSpace();
    ASSERT_TRUE(insert("after"));
    EXPECT_EQ(count("Name IN ('kept', 'after')"), 1);
}

TEST_F(SelfEndedTransaction, RowsAReadersRefusalKeptGoWithItAndNoLevelWaitsForThem)
{
    // Another program's read holds the commit back: the rows are kept for the next commit.
    auto reader = SQLiteDatabase::create(mPath);
    ASSERT_TRUE(reader->Connect());
    ASSERT_TRUE(mDb->SQLExecute("PRAGMA busy_timeout = 50"));
    ASSERT_TRUE(reader->BeginTransaction());
    ASSERT_EQ(reader->SQLSelect("SELECT count(*) FROM T")->RecordCount(), 1);
    {
        SQLiteTransaction kept(mDb, SQLiteTransaction::RefusedCommit::Keep);
        ASSERT_TRUE(insert("kept"));
        EXPECT_FALSE(kept.Commit());
        EXPECT_TRUE(kept.Kept());
    }
    EXPECT_TRUE(mDb->HoldsKeptTransaction());
    ASSERT_TRUE(reader->Rollback());

    limitGrowth(2);
    {
        SQLiteTransaction next(mDb, SQLiteTransaction::RefusedCommit::Keep);
        insertUntilFull();
        EXPECT_FALSE(next.Commit());
        EXPECT_FALSE(next.Kept());
    }
    // The kept rows went with the transaction, and no level is left to end.
    EXPECT_FALSE(mDb->TransactionEndedItself());
    EXPECT_FALSE(mDb->HoldsKeptTransaction());
    EXPECT_TRUE(mDb->EndKeptTransaction());
    EXPECT_EQ(count("Name = 'kept'"), 0);
    freeSpace();
    SQLiteTransaction after(mDb);
    ASSERT_TRUE(insert("after"));
    EXPECT_TRUE(after.Commit());
    EXPECT_EQ(count(), 51);
}

TEST_F(SelfEndedTransaction, OtherThreadsReadButCannotWriteUntilItsLevelsEnd)
{
    limitGrowth(2);
    SQLiteTransaction level(mDb);
    insertUntilFull();
    bool wrote = true;
    int64_t seen = -1;
    std::thread([&] {
        wrote = insert("other");
        seen = count();
    }).join();
    EXPECT_FALSE(wrote);
    EXPECT_EQ(seen, 50);
    EXPECT_TRUE(level.Rollback());
    freeSpace();
    std::thread([&] { wrote = insert("other"); }).join();
    EXPECT_TRUE(wrote);
}

TEST_F(SelfEndedTransaction, AThreadEndingWithItsLevelsOpenLeavesTheConnectionFree)
{
    limitGrowth(2);
    std::thread([&] {
        ASSERT_TRUE(mDb->BeginTransaction());
        insertUntilFull();
    }).join();
    const QStringList lines = mLog->lines();
    EXPECT_EQ(lines.filter("rolled the open transaction back itself").size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("ended with the levels of a transaction the database had rolled back itself").size(), 1);
    freeSpace();
    SQLiteTransaction level(mDb);
    ASSERT_TRUE(insert("after"));
    EXPECT_TRUE(level.Commit());
    EXPECT_EQ(count(), 51);
}

TEST_F(SelfEndedTransaction, ADiscardedRunWritesNothingToTheFileAndRestoresTheConnection)
{
    const auto hash = [this] {
        QFile f(mPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    };
    const QByteArray before = hash();
    const int64_t spill = mDb->SQLSelect("PRAGMA cache_spill")->IdxField(1)->IntegerValue();
    int64_t inside = -1;
    ASSERT_TRUE(mDb->RunDiscarded([&] {
        ASSERT_TRUE(mDb->SQLExecute("DELETE FROM T"));
        SQLiteTransaction nested(mDb);
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(insert("discarded"));
        EXPECT_TRUE(nested.Commit());
        inside = count();
    }));
    EXPECT_EQ(inside, 200);
    EXPECT_EQ(count(), 50);
    EXPECT_EQ(hash(), before);
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(mDb->SQLSelect("PRAGMA journal_mode")->IdxField(1)->StringValue(), "delete");
    EXPECT_EQ(mDb->SQLSelect("PRAGMA cache_spill")->IdxField(1)->IntegerValue(), spill);

    // Only with no transaction open; a raise still restores everything.
    SQLiteTransaction open(mDb);
    bool ran = false;
    EXPECT_FALSE(mDb->RunDiscarded([&] { ran = true; }));
    EXPECT_FALSE(ran);
    ASSERT_TRUE(open.Rollback());
    EXPECT_THROW(mDb->RunDiscarded([&] {
        ASSERT_TRUE(insert("thrown"));
        throw std::runtime_error("raised");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 50);
    EXPECT_EQ(mDb->TransactionDepth(), 0);
    EXPECT_EQ(mDb->SQLSelect("PRAGMA journal_mode")->IdxField(1)->StringValue(), "delete");
}
