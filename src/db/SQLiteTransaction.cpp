#include "db/SQLiteTransaction.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"

SQLiteTransaction::SQLiteTransaction(std::shared_ptr<SQLiteDatabase> db, RefusedCommit refused)
    : mDb(std::move(db)), mRefused(refused)
{
    mBegan = mDb && mDb->BeginTransaction();
    mDone = !mBegan;
    if (mBegan) {
        mLevel = mDb->TransactionDepth();
        mChangesAtBegin = mDb->TotalChanges();
    }
}

bool SQLiteTransaction::Changed() const { return mBegan && mDb->TotalChanges() != mChangesAtBegin; }

bool SQLiteTransaction::IsOpen() const
{
    return !mDone && mDb->TransactionOwnedByThisThread() && mDb->TransactionDepth() >= mLevel;
}

SQLiteTransaction::~SQLiteTransaction()
{
    if (mDone)
        return;
    if (!mDb->Rollback())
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
    return mDb->Rollback();
}
