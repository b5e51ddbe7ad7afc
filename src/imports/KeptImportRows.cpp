#include "imports/KeptImportRows.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"

#include <utility>

namespace {

// A step met again right after itself (rows written one by one) is named once.
void note(QStringList& steps, const QString& step)
{
    if (steps.isEmpty() || steps.constLast() != step)
        steps << step;
}

void moveAll(QStringList& from, QStringList& to)
{
    for (const QString& step : std::as_const(from))
        note(to, step);
    from.clear();
}

} // namespace

KeptImportRows::Landed KeptImportRows::Commit(SQLiteTransaction& transaction, const SQLiteDatabase& db, const QString& step)
{
    if (transaction.Commit()) {
        waitingStored();
        mStoredSome = true;
        return Landed::Stored;
    }
    mRefusal = db.ErrorMessage();
    if (transaction.Kept()) {
        note(mWaiting, step);
        return Landed::Kept;
    }
    if (!db.TransactionOwnedByThisThread())
        waitingLost();
    note(mLost, step);
    return Landed::Lost;
}

void KeptImportRows::Wrote(const SQLiteDatabase& db, const QString& step, bool written)
{
    if (!written) {
        if (db.Refused()) {
            mRefusal = db.ErrorMessage();
            note(mLost, step);
        }
        return;
    }
    if (db.HoldsKeptTransaction())
        note(mWaiting, step);
    else
        mStoredSome = true;
}

void KeptImportRows::TookBack(const QString& step) { note(mLost, step); }

QStringList KeptImportRows::CountLine(const QString& line)
{
    if (!mWaiting.isEmpty()) {
        mHeldLines << line;
        return {};
    }
    return std::exchange(mStoredLines, {}) << line;
}

QStringList KeptImportRows::TakeStoredLines() { return std::exchange(mStoredLines, {}); }

void KeptImportRows::waitingStored()
{
    moveAll(mWaiting, mStoredLater);
    mStoredLines += std::exchange(mHeldLines, {});
}

void KeptImportRows::waitingLost()
{
    moveAll(mWaiting, mLost);
    mHeldLines.clear();
}

bool KeptImportRows::End(SQLiteDatabase& db)
{
    if (!db.HoldsKeptTransaction()) {
        // SQLite ended the transaction itself, and what waited went with it.
        waitingLost();
        return true;
    }
    if (db.EndKeptTransaction()) {
        waitingStored();
        mStoredSome = true;
        return true;
    }
    mRefusal = db.ErrorMessage();
    waitingLost();
    return false;
}

QStringList EndGrandMAKeptRows(KeptImportRows& rows, SQLiteDatabase& db)
{
    const QString from = rows.Waiting().value(0);
    if (rows.End(db))
        return {};
    return {QStringLiteral("ERROR - Database Commit Error : ") + rows.Refusal(),
            QStringLiteral("              Nothing of this file is stored from ")
                + (from.isEmpty() ? QStringLiteral("its first commit error") : from) + QStringLiteral(" on.")};
}
