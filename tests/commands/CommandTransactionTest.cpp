/*
 * Runs small insert commands through CommandHistory on a one-column SQLite table and counts the
 * rows to see whether a command took effect as a whole or not at all. The history reaches the
 * database through the registered provider, while the commands write to the same database
 * directly. Provider, history and error presenter are shared static state, so the fixture sets
 * them up and resets them around each test.
 */
#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"
#include "commands/CommandHistory.h"
#include "db/IShowDBProvider.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>
#include <future>
#include <thread>

namespace {

class Document : public IShowDBProvider {
public:
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
};

// Inserts one row on execute and removes it on undo; can fail after writing.
class CmdInsertRow : public CommandBase {
public:
    CmdInsertRow(std::shared_ptr<SQLiteDatabase> db, int id, bool throwAfterWrite = false)
        : CommandBase("Insert"), mDb(std::move(db)), mId(id), mThrow(throwAfterWrite)
    {}
    // Offers two ways to fail: a refused statement is reported through ErrorMsg, while mThrow
    // raises an exception after the row is already written, so that only a rollback can remove it.
    void Execute() override
    {
        if (!mDb->SQLExecute(QStringLiteral("INSERT INTO t(id) VALUES (%1)").arg(mId)))
            ErrorMsg(mDb->ErrorMessage());
        if (mThrow)
            throw DatabaseException("failed after writing");
    }
    // Deletes by id, so ids must differ within a test.
    void Unexecute() override { mDb->SQLExecute(QStringLiteral("DELETE FROM t WHERE id = %1").arg(mId)); }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    int mId;
    bool mThrow;
};

class CommandTransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.db->CreateDatabase());
        ASSERT_TRUE(doc.db->SQLExecute("CREATE TABLE t(id INTEGER)"));
        ShowDBTools::SetShowDBProvider(&doc);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& t) { errors << t; });
    }
    // The provider is a plain pointer to doc and the presenter captures this, so both must be
    // withdrawn before the fixture is destroyed.
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    int64_t rows()
    {
        auto rs = doc.db->SQLSelect("SELECT COUNT(*) FROM t");
        // A failed select gives -1, which can't be mistaken for an empty table. Fields are counted
        // from 1.
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    Document doc;
    QStringList errors;
};

TEST_F(CommandTransactionTest, GroupFailingAtItsSecondChildLeavesTheDatabaseAsBefore)
{
    auto g = std::make_shared<CommandGroupBase>("Add Fixtures");
    g->AppendCommand(std::make_shared<CmdInsertRow>(doc.db, 1));
    // Rows 1 and 2 are both written before the exception. Zero rows afterwards shows that the
    // finished first child was rolled back along with the failing one.
    g->AppendCommand(std::make_shared<CmdInsertRow>(doc.db, 2, true));
    g->AppendCommand(std::make_shared<CmdInsertRow>(doc.db, 3));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(doc.db->TransactionDepth(), 0);
    ASSERT_EQ(errors.size(), 1);
}

TEST_F(CommandTransactionTest, LargeGroupIsOneCommitAndUndoesWhole)
{
    auto g = std::make_shared<CommandGroupBase>("Add Fixtures");
    // Uses ids 0 to 199, so the count must go 200, 0, 200 through execute, undo and redo.
    for (int i = 0; i < 200; ++i)
        g->AppendCommand(std::make_shared<CmdInsertRow>(doc.db, i));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(rows(), 200);
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows(), 0);
    CommandHistory::RedoCommand();
    EXPECT_EQ(rows(), 200);
}

TEST_F(CommandTransactionTest, ShowBusyInAnotherThreadRefusesTheCommand)
{
    // began makes sure that the worker's transaction is open before the command is tried. release
    // is set only after ExecuteCommand returns, so the refusal has to come without waiting for the
    // worker; otherwise the two threads would block each other.
    std::promise<void> began, release;
    std::thread worker([&] {
        doc.db->BeginTransaction();
        began.set_value();
        release.get_future().wait();
        doc.db->Commit();
    });
    began.get_future().wait();
    CommandHistory::ExecuteCommand(std::make_shared<CmdInsertRow>(doc.db, 7));
    release.set_value();
    worker.join();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("busy"));
}

} // namespace
