#include "presets/data/PresetLastImport.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"

#include <QDateTime>

namespace {

[[noreturn]] void fail(const SQLiteDatabase& db, const QString& what)
{
    throw DatabaseException(QStringLiteral("BuildPresetLastImport - ") + what + QStringLiteral(" Error : ") + db.ErrorMessage());
}

// Every preset type's snapshot when `presetType` is null, else that type's.
void buildSnapshot(const std::shared_ptr<SQLiteDatabase>& db, const QString* presetType)
{
    if (!db)
        throw NilObjectException(QStringLiteral("BuildPresetLastImport"));
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = QStringLiteral("%1/%2/%3 %4:%5")
                              .arg(now.date().day())
                              .arg(now.date().month())
                              .arg(now.date().year())
                              .arg(now.time().hour())
                              .arg(now.time().minute());
    // The old snapshot goes only together with the new one's arrival: a
    // failure rolls back to the snapshot as it was (a savepoint inside an
    // import's own transaction).
    SQLiteTransaction transaction(db);
    if (!transaction.Began())
        fail(*db, QStringLiteral("Begin"));
    bool removed = false;
    if (presetType) {
        auto remove = db->Prepare(QStringLiteral("DELETE FROM PresetData_LastImport WHERE PresetType = ?"));
        removed = remove && remove->SQLExecute({*presetType});
    } else {
        removed = db->SQLExecute(QStringLiteral("DELETE FROM PresetData_LastImport"));
    }
    if (!removed)
        fail(*db, QStringLiteral("Delete"));
    RecordSetPtr presets;
    if (presetType) {
        auto select = db->Prepare(
            QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData WHERE PresetType = ? GROUP BY PresetID"));
        presets = select ? select->SQLSelect({*presetType}) : nullptr;
    } else {
        const QString sql
            = QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData GROUP BY PresetType, PresetID");
        presets = db->SQLSelect(sql);
        if (!presets)
            ShowDBQuery::LogSelectError(*db, sql);
    }
    if (!presets)
        fail(*db, QStringLiteral("Select"));
    auto insert = db->Prepare(QStringLiteral("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName, "
                                             "ImportDateTime) VALUES (?, ?, ?, ?)"));
    if (!insert)
        fail(*db, QStringLiteral("Insert"));
    for (; !presets->AfterLastRow(); presets->MoveNext()) {
        const QVariantList values{presets->IdxField(1)->StringValue(), presets->IdxField(2)->StringValue(),
                                  presets->IdxField(3)->StringValue(), stamp};
        if (!insert->SQLExecute(values))
            fail(*db, QStringLiteral("Insert"));
    }
    presets->Close();
    if (!transaction.Commit())
        fail(*db, QStringLiteral("Commit"));
}

} // namespace

void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db) { buildSnapshot(db, nullptr); }

void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetType)
{
    if (!presetType.isEmpty())
        buildSnapshot(db, &presetType);
}
