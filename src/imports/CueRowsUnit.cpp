#include "imports/CueRowsUnit.h"

#include "db/SQLiteDatabase.h"

CueRowsUnit::CueRowsUnit(const std::shared_ptr<SQLiteDatabase>& db, KeptImportRows& rows, const QString& step)
    : mDb(db), mRows(rows), mStep(step), mLevel(db, SQLiteTransaction::RefusedCommit::Keep)
{
    mHolding = mLevel.Began();
}

void CueRowsUnit::CueDataRow(bool stored) { mCueData.Row(stored); }

KeptImportRows::Landed CueRowsUnit::commitUnit()
{
    mHolding = false;
    mLanded = mRows.Commit(mLevel, *mDb, mStep);
    return mLanded;
}

KeptImportRows::Landed CueRowsUnit::Commit(SQLiteTransaction& level, const QString& step)
{
    if (!mHolding)
        return mRows.Commit(level, *mDb, step);
    if (mStep.isEmpty())
        mStep = step;
    // A release, which no reader of the file refuses; one that fails found the
    // transaction ended by SQLite itself, the unit with it.
    if (!level.Commit()) {
        mHolding = false;
        mLanded = mRows.Commit(level, *mDb, mStep);
        return mLanded;
    }
    return mCueData.stored > 0 ? commitUnit() : KeptImportRows::Landed::Stored;
}

CueRowsUnit::Ended CueRowsUnit::End()
{
    if (!mHolding)
        return Ended::Earlier;
    if (mCueData.NoneStored()) {
        mHolding = false;
        mLevel.Rollback();
        mRows.TookBack(mStep);
        return Ended::TakenBack;
    }
    commitUnit();
    return Ended::Committed;
}

void CueRowsUnit::TakeBack()
{
    if (!mHolding)
        return;
    mHolding = false;
    mLevel.Rollback();
}

QString CueRowsUnit::TakenBackText()
{
    return QStringLiteral("Cue lists not imported, the show took none of their cue data: the cue rows they replace are kept.");
}
