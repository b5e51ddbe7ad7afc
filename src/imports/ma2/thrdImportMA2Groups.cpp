/*
 * Moves the groups the parse leaves in the session into the show's Groups table, in one
 * transaction. The old groups' removal is asked for first but waits for the first group the show
 * takes, so Save must write through saveKindRecord.
 */
#include "imports/ma2/thrdImportMA2Groups.h"

#include "db/SQLiteTransaction.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/console/CGroup.h"

QString thrdImportMA2Groups::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Group file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Groups::Parse(const QString& text) { return modMA2::MA2_ProcessGroups(mSession, text); }

void thrdImportMA2Groups::RemoveReplaced()
{
    removeConflicting(QStringLiteral("Groups"), QStringLiteral("Import Groups conflict - Deleting Groups Data"),
                      QStringLiteral("Group Import Error - Deleting conflicted Group. Error : "));
}

int64_t thrdImportMA2Groups::Save()
{
    int64_t count = 0;
    // No transaction is opened for an empty parse; the waiting removal then goes in at the file's
    // end.
    if (mSession.mGroups.empty())
        return count;
    SetProgressTextLine2(QStringLiteral("Saving Groups..."));
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    for (const auto& group : mSession.mGroups) {
        if (!group)
            continue;
        // Both calls bind the record to the show, which saveKindRecord needs done beforehand.
        group->ChangeDatabase(mCtx.db, QStringLiteral("Groups"));
        group->Serialise();
        // A refused group is logged and skipped: five groups with one refused give a count of 4.
        if (!saveKindRecord(*group, QStringLiteral("the groups"), QStringLiteral("Group Save Object Error: "), &transaction))
            continue;
        LogText(QStringLiteral("Group : (ID: ") + group->GroupID + QStringLiteral(") ") + group->GroupName);
        ++count;
    }
    // A commit the show lost holds none of the rows the count would name.
    if (commitKindTable(transaction, count > 0, QStringLiteral("Group Data Commit Error : "), QStringLiteral("the groups"), count)
        == KeptImportRows::Landed::Lost)
        count = 0;
    return count;
}

QString thrdImportMA2Groups::CountLine(int64_t count) const { return QStringLiteral("Groups Added : ") + QString::number(count); }

void thrdImportMA2Groups::Clear() { mSession.MA2_ClearGroups(); }
