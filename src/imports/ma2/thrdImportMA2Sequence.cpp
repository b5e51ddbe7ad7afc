#include "imports/ma2/thrdImportMA2Sequence.h"

#include "cues/CCueList_Cue.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/cues/CCueData.h"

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

void thrdImportMA2Sequence::removeReplaced()
{
    for (const QString& label : mReplace) {
        for (const char* table : {"CueList", "CueData"}) {
            auto remove = mCtx.db->Prepare(QStringLiteral("DELETE FROM ") + QLatin1String(table)
                                           + QStringLiteral(" WHERE SequenceID = ?"));
            if (!remove || !remove->SQLExecute({label}))
                throw DatabaseException(QStringLiteral("ERROR - Deleting Sequence '") + label + QStringLiteral("' : ")
                                        + mCtx.db->ErrorMessage());
        }
    }
}

void thrdImportMA2Sequence::saveCueData(CCueData& record)
{
    record.ChangeDatabase(mCtx.db, QStringLiteral("CueData"));
    record.OptimiseProperties();
    saveRecord(record, QStringLiteral("Cue Data Save Object Error: "));
}

modMA2::ParseStatus thrdImportMA2Sequence::ParseFileStreamed(const QString& path)
{
    SetProgressTextLine2(QStringLiteral("Importing..."));
    // The replaced rows go first, so the rows saved during the parse stay.
    removeReplaced();
    mStreamed = true;
    mStreamedRows = 0;
    mSession.mCueDataSink = [this](std::shared_ptr<CCueData> record) {
        saveCueData(*record);
        ++mStreamedRows;
    };
    struct Unhook {
        modMA2::MA2ParseSession& session;
        ~Unhook() { session.mCueDataSink = nullptr; }
    } unhook{mSession};
    // The rows saved while the file is read, in a level of their own inside the
    // import's transaction, so a file that proves unsound part way can be read again
    // from nothing; the replaced rows stay removed.
    SQLiteTransaction streamed(mCtx.db);
    if (!streamed.Began())
        throw DatabaseException(QStringLiteral("ERROR - Could not begin the import: ") + mCtx.db->ErrorMessage());
    bool undone = false;
    const modMA2::ParseStatus status = modMA2::MA2_ProcessSequenceFile(mSession, path, [this, &streamed, &undone] {
        undone = true;
        if (!streamed.Rollback())
            throw DatabaseException(QStringLiteral("ERROR - Could not take back the rows read: ") + mCtx.db->ErrorMessage());
        mStreamedRows = 0;
    });
    if (!undone && !streamed.Commit())
        throw DatabaseException(QStringLiteral("ERROR - Could not commit the import: ") + mCtx.db->ErrorMessage());
    return status;
}

int64_t thrdImportMA2Sequence::Save()
{
    if (!mStreamed)
        removeReplaced();
    mCueListCount = 0;
    int64_t cues = 0;
    if (!mSession.mCueListItems.empty())
        SetProgressTextLine2(QStringLiteral("Saving Cue Lists..."));
    for (const auto& cue : mSession.mCueListItems) {
        cue->ChangeDatabase(mCtx.db, QStringLiteral("CueList"));
        saveRecord(*cue, QStringLiteral("Cue List Save Object Error: "));
        ++cues;
    }
    const auto& data = mSession.mCueDataItems;
    int64_t count = mStreamed ? mStreamedRows : 0;
    if (!data.empty()) {
        SetProgressTextLine2(QStringLiteral("Saving Cue Data..."));
        SetProgressMaximum(int64_t(data.size()) - 1);
        SetProgressValue(0);
    }
    for (size_t i = 0; i < data.size(); ++i) {
        saveCueData(*data[i]);
        ++count;
        SetProgressValue(int64_t(i));
    }
    mCueListCount = cues;
    return count;
}

void thrdImportMA2Sequence::LogCountLines(int64_t count, bool saved)
{
    LogText(QStringLiteral("Cues Added : ") + QString::number(saved ? mCueListCount : 0));
    LogText(CountLine(count));
}

QString thrdImportMA2Sequence::CountLine(int64_t count) const
{
    return QStringLiteral("Channel Cues Added : ") + QString::number(count);
}

void thrdImportMA2Sequence::Clear()
{
    mStreamed = false;
    mStreamedRows = 0;
    mSession.MA2_ClearCueListItems();
    mSession.MA2_ClearCueDataItems();
}
