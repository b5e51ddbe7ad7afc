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

// Rolls the level that began at `changesAtBegin` back, and counts its changes undone.
bool rollBackLevel(SQLiteDatabase& db, int64_t changesAtBegin)
{
    const int64_t changes = netChanges(db) - changesAtBegin;
    if (!db.Rollback())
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
        mLevel = mDb->TransactionDepth();
        mChangesAtBegin = netChanges(*mDb);
    }
}

bool SQLiteTransaction::Changed() const { return mBegan && netChanges(*mDb) != mChangesAtBegin; }

bool SQLiteTransaction::IsOpen() const
{
    return !mDone && mDb->TransactionOwnedByThisThread() && mDb->TransactionDepth() >= mLevel;
}

SQLiteTransaction::~SQLiteTransaction()
{
    if (mDone)
        return;
    if (!rollBackLevel(*mDb, mChangesAtBegin))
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
    // Refused: the rows stay on the connection for the next commit; or SQLite
    // ended the transaction itself, and there is nothing left to roll back.
    const bool held = mDb->HoldsKeptTransaction();
    if (held || !IsOpen()) {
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
    return rollBackLevel(*mDb, mChangesAtBegin);
}
