#include "db/SQLiteTransaction.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"

SQLiteTransaction::SQLiteTransaction(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db))
{
    mBegan = mDb && mDb->BeginTransaction();
    mDone = !mBegan;
    if (mBegan)
        mLevel = mDb->TransactionDepth();
}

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
    if (!mDb->Commit())
        return false;
    mDone = mCommitted = true;
    return true;
}

bool SQLiteTransaction::Rollback()
{
    if (mDone)
        return true;
    mDone = true;
    return mDb->Rollback();
}
