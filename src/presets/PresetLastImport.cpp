/*
 * Replaces the rows of PresetData_LastImport with a fresh reading of PresetData, for all preset
 * types or for one. Both public functions go through buildSnapshot, which deletes the old rows,
 * selects one row per preset and inserts it with a shared time stamp, in one transaction that ends
 * with Commit.
 */
#include "presets/PresetLastImport.h"

#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"

#include <QDateTime>

namespace {

// Every preset type's snapshot when `presetType` is null, else that type's.
void buildSnapshot(const std::shared_ptr<SQLiteDatabase>& db, const QString* presetType)
{
    if (!db)
        return;
    SQLiteTransaction transaction(db);
    bool removed = false;
    if (presetType) {
        auto remove = db->Prepare(QStringLiteral("DELETE FROM PresetData_LastImport WHERE PresetType = ?"));
        // A statement that could not be prepared counts as a failed delete too, since remove is
        // then null.
        removed = remove && remove->SQLExecute({*presetType});
    } else {
        removed = db->SQLExecute(QStringLiteral("DELETE FROM PresetData_LastImport"));
    }
    if (!removed)
        modAppGlobals::WriteDebugLog(QStringLiteral("BuildPresetLastImport - Delete Error : ") + db->ErrorMessage(), true);
    RecordSetPtr presets;
    if (presetType) {
        auto select = db->Prepare(
            QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData WHERE PresetType = ? GROUP BY PresetID"));
        presets = select ? select->SQLSelect({*presetType}) : nullptr;
    } else {
        // Without a type filter the grouping needs PresetType as well, or equal numbers of two
        // types would fall into one row.
        presets = db->SQLSelect(
            QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData GROUP BY PresetType, PresetID"));
    }
    if (presets) {
        // Read once before the loop, so the rows of one run carry the same stamp. The numbers are
        // not padded: 09:07 is stored as 9:7.
        const QDateTime now = QDateTime::currentDateTime();
        const QString stamp = QStringLiteral("%1/%2/%3 %4:%5")
                                  .arg(now.date().day())
                                  .arg(now.date().month())
                                  .arg(now.date().year())
                                  .arg(now.time().hour())
                                  .arg(now.time().minute());
        auto insert = db->Prepare(QStringLiteral("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName, "
                                                 "ImportDateTime) VALUES (?, ?, ?, ?)"));
        for (; !presets->AfterLastRow(); presets->MoveNext()) {
            // IdxField counts from 1, in the column order of the select.
            const QVariantList values{presets->IdxField(1)->StringValue(), presets->IdxField(2)->StringValue(),
                                      presets->IdxField(3)->StringValue(), stamp};
            if (!insert || !insert->SQLExecute(values))
                modAppGlobals::WriteDebugLog(QStringLiteral("BuildPresetLastImport - Insert Error : ") + db->ErrorMessage(),
                                             true);
        }
        presets->Close();
    }
    transaction.Commit();
}

} // namespace

void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db) { buildSnapshot(db, nullptr); }

void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetType)
{
    if (!presetType.isEmpty())
        buildSnapshot(db, &presetType);
}
