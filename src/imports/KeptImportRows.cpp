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

void KeptImportRows::lostRows(int64_t rows, const QString& reason)
{
    if (rows <= 0)
        return;
    mRefusedRows += rows;
    mRefusedRowsReason = reason;
}

void KeptImportRows::RowsRefused(int64_t rows, const QString& reason) { lostRows(rows, reason); }

KeptImportRows::Landed KeptImportRows::Commit(SQLiteTransaction& transaction, const SQLiteDatabase& db, const QString& step,
                                              int64_t rows)
{
    // A level with no changed row carries no mark: the show would be marked
    // for a run of which it holds nothing.
    const bool marking = mMarkState == MarkState::Pending && transaction.IsOpen() && transaction.Changed();
    if (marking) {
        QString reason;
        if (!mMark(reason)) {
            transaction.Rollback();
            mRefusal = reason;
            note(mLost, step);
            lostRows(rows, reason);
            return Landed::Lost;
        }
    }
    // A level that changed no row and took none that waited (a removal that
    // found nothing to remove) stores nothing of the run.
    const bool storing = transaction.Changed() || !mWaiting.isEmpty();
    if (transaction.Commit()) {
        waitingStored();
        mStoredSome = mStoredSome || storing;
        if (marking)
            mMarkState = MarkState::Stored;
        return Landed::Stored;
    }
    mRefusal = db.ErrorMessage();
    mCommitRefused = true;
    if (transaction.Kept()) {
        note(mWaiting, step);
        mWaitingRows += rows;
        if (marking)
            mMarkState = MarkState::Waiting;
        return Landed::Kept;
    }
    if (!db.TransactionOwnedByThisThread())
        waitingLost();
    note(mLost, step);
    lostRows(rows, mRefusal);
    return Landed::Lost;
}

void KeptImportRows::Wrote(const SQLiteDatabase& db, const QString& step, bool written)
{
    if (!written) {
        if (db.Refused()) {
            mRefusal = db.ErrorMessage();
            mCommitRefused = true;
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

KeptImportRows::Landed KeptImportRows::WriteRow(const std::shared_ptr<SQLiteDatabase>& db, const QString& step,
                                                const std::function<bool()>& write)
{
    if (!MarkPending()) {
        const bool written = write();
        if (!written)
            lostRows(1, db->ErrorMessage());
        Wrote(*db, step, written);
        if (!written)
            return Landed::Lost;
        if (!db->HoldsKeptTransaction())
            return Landed::Stored;
        ++mWaitingRows; // goes in, or is refused, with what waits
        return Landed::Kept;
    }
    // Refused, the row is lost as its own statement would have been.
    SQLiteTransaction level(db);
    if (!write()) {
        lostRows(1, db->ErrorMessage());
        level.Rollback();
        return Landed::Lost;
    }
    return Commit(level, *db, step, 1);
}

bool KeptImportRows::MarkShowWith(const std::shared_ptr<SQLiteDatabase>& db, std::function<bool(QString& reason)> mark,
                                  QString& refusal)
{
    if (mMarkState != MarkState::None && mMarkState != MarkState::Pending)
        return true;
    {
        // Tried first, so that a show that will not take it keeps the whole
        // file out, with nothing removed or written.
        SQLiteTransaction trial(db);
        if (!trial.Began()) {
            refusal = db->ErrorMessage();
            return false;
        }
        if (!mark(refusal))
            return false;
    }
    mMark = std::move(mark);
    mMarkState = MarkState::Pending;
    return true;
}

QStringList KeptImportRows::CountLine(const QString& line)
{
    if (!mWaiting.isEmpty()) {
        mHeldLines << line;
        return {};
    }
    return std::exchange(mStoredLines, {}) << line;
}

QStringList KeptImportRows::TakeStoredLines() { return std::exchange(mStoredLines, {}); }

QString KeptImportRows::StoredLaterText(const QStringList& leaveOut) const
{
    // A level given no name of its own (a unit no level was released into)
    // holds nothing a name would tell.
    QStringList steps = mStoredLater;
    for (const QString& step : leaveOut + QStringList{QString()})
        steps.removeAll(step);
    if (steps.isEmpty())
        return {};
    return QStringLiteral("Stored with a later commit after a refused one: ") + steps.join(QStringLiteral(", "))
           + QLatin1Char('.');
}

void KeptImportRows::waitingStored()
{
    mWaitingRows = 0;
    moveAll(mWaiting, mStoredLater);
    mStoredLines += std::exchange(mHeldLines, {});
    if (mMarkState == MarkState::Waiting)
        mMarkState = MarkState::Stored;
}

void KeptImportRows::waitingLost()
{
    lostRows(std::exchange(mWaitingRows, 0), mRefusal);
    moveAll(mWaiting, mLost);
    mHeldLines.clear();
    if (mMarkState == MarkState::Waiting)
        mMarkState = MarkState::Pending;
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
    mCommitRefused = true;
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
