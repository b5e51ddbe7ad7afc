/*
 * Reads the UUIDs of a table once into a hash from UUID bytes to row id, then answers for many
 * records from memory. Read builds the snapshot; Mark and HintRow both go through rowOf, which
 * finds a row only for a record that covers accepts. Nothing refreshes the hash, so a later write
 * to the table does not show in it.
 */
#include "records/activerecord/StoredRowMarks.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

std::optional<StoredRowMarks> StoredRowMarks::Read(const std::shared_ptr<SQLiteDatabase>& db, const QString& table)
{
    if (!db)
        return std::nullopt;
    // Only a text equals the text MatchStoredRow binds, byte for byte (the
    // column has no collation of its own); NULLs and blobs never match.
    const RecordSetPtr rs
        = db->SQLSelect(QStringLiteral("SELECT rowID, CAST(\"UUID\" AS BLOB) FROM ") + SQLiteDatabase::QuoteIdentifier(table)
                        + QStringLiteral(" WHERE typeof(\"UUID\") = 'text' ORDER BY rowID"));
    if (!rs)
        return std::nullopt;
    StoredRowMarks marks;
    // Kept only to compare addresses in covers; it does not keep the database alive.
    marks.mDb = db.get();
    marks.mTable = table;
    marks.mRowByUUID.reserve(qsizetype(rs->RecordCount()));
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QByteArray uuid = rs->IdxField(2)->BlobValue();
        // Rows arrive by ascending rowID and insert would overwrite: without this test, rows 4 and
        // 9 of one UUID would leave 9.
        if (!marks.mRowByUUID.contains(uuid)) // the lowest rowID of the UUID stays
            marks.mRowByUUID.insert(uuid, rs->IdxField(1)->IntegerValue());
    }
    return marks;
}

bool StoredRowMarks::covers(const KE_ActiveRecord_Base& record) const
{
    return record.Database().get() == mDb && record.DatabaseTable() == mTable && !record.GetUUID().isEmpty();
}

int64_t StoredRowMarks::rowOf(const KE_ActiveRecord_Base& record) const
{
    if (!covers(record))
        return -1;
    const auto found = mRowByUUID.constFind(record.GetUUID().toUtf8());
    return found == mRowByUUID.cend() ? -1 : found.value();
}

bool StoredRowMarks::Mark(KE_ActiveRecord_Base& record) const
{
    if (!covers(record))
        return false;
    // covers has passed, so -1 from rowOf can only mean that no row was found, which marks the
    // record new.
    record.SetRowID(rowOf(record));
    return true;
}

void StoredRowMarks::HintRow(KE_ActiveRecord_Base& record) const
{
    if (record.IsNew())
        return;
    // The test keeps a -1 from reaching SetRowID, which would turn a stored record into a new one.
    if (const int64_t row = rowOf(record); row >= 0)
        record.SetRowID(row);
}
