#include "db/SQLiteTransaction.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"

#include <unordered_map>

namespace {

// The rows that the calling thread's levels taken back had changed, by
// connection. A transaction is written by the thread that owns it alone, so a
// level tells the rows it holds changed from the connection's total without
// those of inner levels taken back since.
thread_local std::unordered_map<const SQLiteDatabase*, int64_t> tUndoneChanges;

int64_t netChanges(const SQLiteDatabase& db)
{
    const auto undone = tUndoneChanges.find(&db);
    return db.TotalChanges() - (undone == tUndoneChanges.end() ? 0 : undone->second);
}

// Rolls `level`, begun at `changesAtBegin`, back with every level still open on
// it, and counts their changes undone. A level already ended has nothing left.
bool rollBackLevel(SQLiteDatabase& db, SQLiteDatabase::Level level, int64_t changesAtBegin)
{
    if (!db.LevelOpen(level))
        return true;
    const int64_t changes = netChanges(db) - changesAtBegin;
    if (!db.RollbackLevel(level))
        return false;
    tUndoneChanges[&db] += changes;
    return true;
}

} // namespace

SQLiteTransaction::SQLiteTransaction(std::shared_ptr<SQLiteDatabase> db, RefusedCommit refused)
    : mDb(std::move(db)), mRefused(refused)
{
    mBegan = mDb && mDb->BeginTransaction();
    mDone = !mBegan;
    if (mBegan) {
        mLevel = mDb->InnermostLevel();
        mChangesAtBegin = netChanges(*mDb);
    }
}

bool SQLiteTransaction::Changed() const { return mBegan && netChanges(*mDb) != mChangesAtBegin; }

bool SQLiteTransaction::IsOpen() const { return !mDone && mDb->LevelOpen(mLevel) && mDb->TransactionOwnedByThisThread(); }

SQLiteTransaction::~SQLiteTransaction()
{
    if (mDone)
        return;
    if (!rollBackLevel(*mDb, mLevel, mChangesAtBegin))
        modAppGlobals::WriteDebugLog(QStringLiteral("SQLiteTransaction - Rollback failed: ") + mDb->ErrorMessage());
}

bool SQLiteTransaction::Commit()
{
    if (mDone)
        return mCommitted;
    if (mRefused == RefusedCommit::RollBack)
        return (mDone = mCommitted = mDb->CommitOrHoldLevel());
    if (mDb->Commit()) {
        mDone = mCommitted = true;
        return true;
    }
    // Refused: the rows stay on the connection for the next commit; or the
    // commit ended the level (SQLite had ended the transaction itself), and
    // there is nothing left to roll back.
    const bool held = mDb->HoldsKeptTransaction();
    if (held || !mDb->LevelOpen(mLevel)) {
        mDone = true;
        // Only another program's read keeps the rows; any other failure took them back.
        mKept = held && mDb->Refused();
    }
    return false;
}

bool SQLiteTransaction::Rollback()
{
    if (mDone)
        return true;
    mDone = true;
    return rollBackLevel(*mDb, mLevel, mChangesAtBegin);
}
