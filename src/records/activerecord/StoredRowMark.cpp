/*
 * Looks up the row that holds the record's UUID and sets the record's row id from it, or -1 when
 * no row has that UUID.
 */
#include "records/activerecord/StoredRowMark.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

bool MatchStoredRow(KE_ActiveRecord_Base& record)
{
    const std::shared_ptr<SQLiteDatabase>& db = record.Database();
    const QString uuid = record.GetUUID();
    if (!db || uuid.isEmpty())
        return false;
    auto stmt = db->Prepare(QStringLiteral("SELECT rowID FROM ") + SQLiteDatabase::QuoteIdentifier(record.DatabaseTable())
                            + QStringLiteral(" WHERE \"UUID\" = ? ORDER BY rowID"));
    auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, uuid); }) : nullptr;
    if (!rs)
        return false;
    // Rows come in rowID order, so of rows 4 and 9 sharing the UUID the record gets 4.
    record.SetRowID(rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1);
    return true;
}
