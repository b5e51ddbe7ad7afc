#include "imports/ma2/thrdImportMA2Sequence.h"

#include "cues/CCueList_Cue.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/cues/CCueData.h"

#include <utility>

QString thrdImportMA2Sequence::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Sequence file: ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Sequence::Parse(const QString& text)
{
    SetProgressTextLine2(QStringLiteral("Importing..."));
    return modMA2::MA2_ProcessSequence(mSession, text);
}

modMA2::ParseStatus thrdImportMA2Sequence::ParseFile(const QByteArray& bytes)
{
    SetProgressTextLine2(QStringLiteral("Importing..."));
    return modMA2::MA2_ProcessSequence(mSession, bytes);
}

bool thrdImportMA2Sequence::saveCueData(CCueData& record)
{
    record.ChangeDatabase(mCtx.db, QStringLiteral("CueData"));
    record.OptimiseProperties();
    // Its lines follow the cue lists' count line, as the cue data is saved after them.
    return saveRecord(record, QStringLiteral("Cue Data Save Object Error: "), &mCueDataErrors);
}

int64_t thrdImportMA2Sequence::Save()
{
    mCueListCount = 0;
    mRemovalRefused = false;
    mTakenBack = false;
    CueRowsUnit unit(mCtx.db, KeptRows(), mReplaced.isEmpty() ? QString() : QStringLiteral("the removal of the old rows"));
    if (!mReplaced.isEmpty()) {
        QString error;
        if (!ConsoleDataOps::RemoveImportedSequence(mCtx, mReplaced, error)) {
            unit.TakeBack();
            mRemovalRefused = true;
            LogText(QStringLiteral("Import conflict - Delete Error: ") + error, true);
            KeepFileOut(error);
            return 0;
        }
    }
    if (!mSession.mCueListItems.empty()) {
        SetProgressTextLine2(QStringLiteral("Saving Cue Lists..."));
        SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
        for (const auto& cue : mSession.mCueListItems) {
            if (!cue)
                continue;
            cue->ChangeDatabase(mCtx.db, QStringLiteral("CueList"));
            if (saveRecord(*cue, QStringLiteral("Cue List Save Object Error: ")))
                ++mCueListCount;
        }
        commitTable(transaction, QStringLiteral("Cue List Commit Error : "), QStringLiteral("the cue lists"), nullptr, &unit);
    }
    const auto& data = mSession.mCueDataItems;
    int64_t count = 0;
    if (!data.empty()) {
        SetProgressTextLine2(QStringLiteral("Saving Cue Data..."));
        SetProgressMaximum(int64_t(data.size()) - 1);
        SetProgressValue(0);
        SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
        for (size_t i = 0; i < data.size(); ++i) {
            if (data[i]) {
                const bool saved = saveCueData(*data[i]);
                unit.CueDataRow(saved);
                if (saved)
                    ++count;
            }
            SetProgressValue(int64_t(i));
        }
        // Its line follows the cue lists' count line with the rows' own.
        commitTable(transaction, QStringLiteral("Cue Data Commit Error : "), QStringLiteral("the cue data"), &mCueDataErrors,
                    &unit);
    }
    // A file without cue data commits its cue lists here.
    const CueRowsUnit::Ended ended = unit.End();
    if (ended == CueRowsUnit::Ended::TakenBack) {
        mTakenBack = true;
        mCueListCount = 0;
        KeepOut();
    } else if (ended == CueRowsUnit::Ended::Committed && unit.Landed() != KeptImportRows::Landed::Stored) {
        LogText(QStringLiteral("Cue List Commit Error : ") + KeptRows().Refusal(), true);
    }
    return count;
}

void thrdImportMA2Sequence::LogCountLines(int64_t count)
{
    if (mRemovalRefused)
        return;
    LogCountText(QStringLiteral("Cues Added : ") + QString::number(mCueListCount));
    for (const QString& line : std::exchange(mCueDataErrors, {}))
        LogText(line, true);
    LogCountText(CountLine(count));
    if (mTakenBack)
        LogText(QStringLiteral("ERROR - ") + CueRowsUnit::TakenBackText(), true);
}

QString thrdImportMA2Sequence::CountLine(int64_t count) const
{
    return QStringLiteral("Channel Cues Added : ") + QString::number(count);
}

void thrdImportMA2Sequence::Clear()
{
    mCueDataErrors.clear();
    mSession.MA2_ClearCueListItems();
    mSession.MA2_ClearCueDataItems();
}
