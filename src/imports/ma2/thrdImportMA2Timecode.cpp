/*
 * Turns a Timecode export into TimecodeList rows. Parse leaves the lists in mSession, Save writes
 * them to the show's database from there, and Clear empties them, so Save has to come between the
 * two.
 */
#include "imports/ma2/thrdImportMA2Timecode.h"

#include "db/SQLiteTransaction.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/console/CTimecodeList.h"

QString thrdImportMA2Timecode::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Timecode file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Timecode::Parse(const QString& text) { return modMA2::MA2_ProcessTimecode(mSession, text); }

void thrdImportMA2Timecode::RemoveReplaced()
{
    // The query has no WHERE, so it covers every TimecodeList row, not just those whose number the
    // file also brings.
    removeConflicting(QStringLiteral("TimecodeList"), QStringLiteral("Import Timecode conflict - Deleting Timecode Data"),
                      QStringLiteral("Timecode Import Error - Deleting conflicted Timecode. Error : "), QString(), {},
                      QStringLiteral("SELECT * FROM TimecodeList"));
}

// Counts only lists that were stored: with three entries, one null and one refused, the result is
// 1, or 0 if the commit is then lost.
int64_t thrdImportMA2Timecode::Save()
{
    int64_t count = 0;
    // Leaves before a transaction is opened when the file gave no lists.
    if (mSession.mTimecodeLists.empty())
        return count;
    SetProgressTextLine2(QStringLiteral("Saving Timecode Lists..."));
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    for (const auto& list : mSession.mTimecodeLists) {
        if (!list)
            continue;
        list->ChangeDatabase(mCtx.db, QStringLiteral("TimecodeList"));
        // A refused list is skipped without ending the loop, so the lists after it still get their
        // turn.
        if (!saveKindRecord(*list, QStringLiteral("the timecode lists"), QStringLiteral("Timecode List Save Object Error: "),
                            &transaction))
            continue;
        LogText(QStringLiteral("Timecode List : (ID: ") + QString::number(list->TCNumber) + QStringLiteral(") ") + list->TCName);
        ++count;
    }
    // A commit the show lost holds none of the rows the count would name.
    if (commitKindTable(transaction, count > 0, QStringLiteral("Timecode List Data Commit Error : "),
                        QStringLiteral("the timecode lists"), count)
        == KeptImportRows::Landed::Lost)
        count = 0;
    return count;
}

QString thrdImportMA2Timecode::CountLine(int64_t count) const
{
    return QStringLiteral("Timecode Lists Added : ") + QString::number(count);
}

void thrdImportMA2Timecode::Clear() { mSession.MA2_ClearTimecodeLists(); }
