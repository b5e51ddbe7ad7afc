#include "imports/CueRowsUnit.h"

#include "db/SQLiteDatabase.h"

#include <QStringList>
#include <algorithm>
#include <utility>

CueLedger::CueLedger(QString dataTable) : mDataTable(std::move(dataTable)) {}

QString CueLedger::key(const CueKey& cue)
{
    // Built once per cue data row of a file: one allocation, the texts apart
    // by a nul and the entry's 64 bits as four characters.
    QString text;
    text.reserve(cue.sequenceID.size() + cue.cueNumber.size() + cue.part.size() + 7);
    text.append(cue.sequenceID).append(QChar(0)).append(cue.cueNumber).append(QChar(0)).append(cue.part).append(QChar(0));
    const auto entry = uint64_t(cue.entry);
    for (int shift = 0; shift < 64; shift += 16)
        text.append(QChar(char16_t((entry >> shift) & 0xFFFFu)));
    return text;
}

void CueLedger::DataRow(const CueKey& key, bool stored, int64_t rowID)
{
    ++mDataBrought;
    if (!stored)
        return;
    Cue& cue = mCues[CueLedger::key(key)];
    cue.dataRows.push_back(rowID);
    if (cue.rowStored && cue.dataRows.size() == 1)
        ++mPairs;
}

void CueLedger::DataRow(bool stored)
{
    ++mDataBrought;
    if (stored)
        ++mUnnamedStored;
}

bool CueLedger::CueRow(SQLiteDatabase& db, const CueKey& key, bool stored)
{
    ++mRowsBrought;
    Cue& cue = mCues[CueLedger::key(key)];
    if (stored) {
        if (!cue.rowStored) {
            cue.rowStored = true;
            ++mRowsStored;
            if (!cue.dataRows.empty())
                ++mPairs;
        }
        return true;
    }
    cue.rowRefused = true;
    // The cue's data written before its row goes out with it; data that
    // cannot tell this row from one of its cue that went in stays with that.
    if (cue.rowStored || cue.dataRows.empty())
        return true;
    const std::vector<int64_t> rows = std::exchange(cue.dataRows, {});
    mTakenOut += int64_t(rows.size());
    constexpr size_t kChunk = 500;
    for (size_t at = 0; at < rows.size(); at += kChunk) {
        QStringList ids;
        for (size_t i = at; i < std::min(rows.size(), at + kChunk); ++i)
            ids << QString::number(rows[i]);
        if (!db.SQLExecute(QStringLiteral("DELETE FROM ") + SQLiteDatabase::QuoteIdentifier(mDataTable)
                           + QStringLiteral(" WHERE rowid IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')')))
            return false;
    }
    return true;
}

bool CueLedger::Refused(const CueKey& cue) const
{
    const auto it = mCues.constFind(key(cue));
    return it != mCues.constEnd() && it->rowRefused && !it->rowStored;
}

bool CueLedger::PairTaken() const { return mPairs > 0 || mUnnamedStored > 0; }

bool CueLedger::Taken() const
{
    if (PairTaken())
        return true;
    // A file of cue rows only.
    return mDataBrought == 0 && mRowsStored > 0;
}

CueRowsUnit::CueRowsUnit(const std::shared_ptr<SQLiteDatabase>& db, KeptImportRows& rows, const QString& step,
                         const QString& dataTable)
    : mDb(db), mRows(rows), mStep(step), mLevel(db, SQLiteTransaction::RefusedCommit::Keep), mCues(dataTable)
{
    mHolding = mLevel.Began();
}

KeptImportRows::Landed CueRowsUnit::commitUnit()
{
    mHolding = false;
    mLanded = mRows.Commit(mLevel, *mDb, mStep, std::exchange(mUnitRows, 0));
    return mLanded;
}

KeptImportRows::Landed CueRowsUnit::Commit(SQLiteTransaction& level, const QString& step, int64_t rows)
{
    if (!mHolding)
        return mRows.Commit(level, *mDb, step, rows);
    if (mStep.isEmpty())
        mStep = step;
    // A release, which no reader of the file refuses; one that fails found the
    // transaction ended by SQLite itself, the unit with it.
    if (!level.Commit()) {
        mHolding = false;
        mLanded = mRows.Commit(level, *mDb, mStep, std::exchange(mUnitRows, 0) + rows);
        return mLanded;
    }
    mUnitRows += rows;
    // Only a cue row with its data commits the unit early: a cue row before
    // its data cannot tell yet whether data will follow.
    return mCues.PairTaken() ? commitUnit() : KeptImportRows::Landed::Stored;
}

CueRowsUnit::Ended CueRowsUnit::End()
{
    if (!mHolding)
        return Ended::Earlier;
    if (mCues.NoneTaken()) {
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

QString CueRowsUnit::TakenBackText(bool rowsKept)
{
    const QString notImported = QStringLiteral("Cue lists not imported, the show took none of their cues with their cue data");
    return notImported + (rowsKept ? QStringLiteral(": the cue rows they replace are kept.") : QStringLiteral("."));
}
