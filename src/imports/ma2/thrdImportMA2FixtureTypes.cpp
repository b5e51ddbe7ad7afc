#include "imports/ma2/thrdImportMA2FixtureTypes.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/console/CFixtureType.h"

QString thrdImportMA2FixtureTypes::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Fixture Type file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2FixtureTypes::Parse(const QString& text)
{
    return modMA2::MA2_ProcessFixtureTypeFile(mSession, text);
}

int64_t thrdImportMA2FixtureTypes::Save()
{
    int64_t count = 0;
    if (mSession.mFixtureTypes.empty())
        return count;
    SetProgressTextLine2(QStringLiteral("Saving Fixture Types..."));
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    for (const auto& type : mSession.mFixtureTypes) {
        if (!type)
            continue;
        const QString index = QString::number(type->FixtureTypeIndex);
        const QString sql = QStringLiteral("SELECT 1 FROM FixtureTypes WHERE FixtureTypeIndex = ? LIMIT 1");
        auto existing = mCtx.db->Prepare(sql);
        auto rs = existing ? existing->SQLSelect({QVariant::fromValue<qint64>(type->FixtureTypeIndex)}) : nullptr;
        // Saved beside a stored type of the same index, it would stand behind
        // the old one in every lookup: a type whose twin may stay is left out.
        if (!rs) {
            ShowDBQuery::LogSelectError(*mCtx.db, sql);
            LogText(QStringLiteral("Fixture Type Save Object Error: ") + mCtx.db->ErrorMessage(), true);
            continue;
        }
        // The stored type goes only with its replacement: the delete and the
        // save are one level, taken back whole when the show refuses the save.
        const bool inside = transaction.IsOpen();
        SQLiteTransaction level(mCtx.db,
                                inside ? SQLiteTransaction::RefusedCommit::RollBack : SQLiteTransaction::RefusedCommit::Keep);
        // The line naming the stored type's removal stands only where the
        // removal went in: with the new type, or told with its refusal.
        const QString conflictLine = QStringLiteral("Import Fixture Type Conflict - (Index: ") + index
                                     + QStringLiteral("). Deleting previous Fixture Type with same ID.");
        const bool replacing = rs->RecordCount() > 0;
        if (replacing) {
            NoteReplacesRows();
            auto remove = mCtx.db->Prepare(QStringLiteral("DELETE FROM FixtureTypes WHERE FixtureTypeIndex = ?"));
            if (!remove || !remove->SQLExecute({QVariant::fromValue<qint64>(type->FixtureTypeIndex)})) {
                const QString error = mCtx.db->ErrorMessage();
                Kinds().Wrote(Kind(), false);
                level.Rollback();
                LogText(conflictLine);
                LogText(QStringLiteral("ERROR - Fixture Type (Index: ") + index
                            + QStringLiteral(") not imported, the stored one could not be deleted: ") + error,
                        true);
                continue;
            }
        }
        type->ChangeDatabase(mCtx.db, QStringLiteral("FixtureTypes"));
        type->Save();
        QString error = type->Error() ? type->ErrorMessage() : QString();
        bool stored = error.isEmpty();
        if (stored && inside) {
            stored = level.Commit();
            error = mCtx.db->ErrorMessage();
        } else if (stored) {
            // The table's transaction ended by SQLite itself (a full disk):
            // the type is a commit of its own, with the run's console.
            stored = KeptRows().Commit(level, *mCtx.db, QStringLiteral("the fixture types")) != KeptImportRows::Landed::Lost;
            error = KeptRows().Refusal();
        }
        Kinds().Wrote(Kind(), stored);
        if (!stored) {
            level.Rollback();
            LogText(QStringLiteral("Fixture Type Save Object Error: ") + error, true);
            continue;
        }
        countSavedRow();
        if (replacing)
            LogText(conflictLine);
        LogText(QStringLiteral("Fixture Type : (Index: ") + index + QStringLiteral(") ") + type->FixtureTypeName
                + QLatin1Char(' ') + type->FixtureTypeMode + QStringLiteral(" (Short: ") + type->FixtureTypeShortName
                + QLatin1Char(')'));
        ++count;
    }
    // A commit the show lost holds none of the rows the count would name.
    if (commitKindTable(transaction, count > 0, QStringLiteral("Fixture Type Commit Error : "),
                        QStringLiteral("the fixture types"), count)
        == KeptImportRows::Landed::Lost)
        count = 0;
    return count;
}

QString thrdImportMA2FixtureTypes::CountLine(int64_t count) const
{
    return QStringLiteral("Fixture Types Added : ") + QString::number(count);
}

void thrdImportMA2FixtureTypes::Clear() { mSession.MA2_ClearFixtureTypes(); }
