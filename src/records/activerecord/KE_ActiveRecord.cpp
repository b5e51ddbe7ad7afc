/*
 * Moves one record between memory and its table row. Load, Delete and the update half of Save find
 * the row through selectByKey(), which needs a database and a usable key; Save picks insert or
 * update by the new flag, and an update that finds no row turns into an insert. The row id, UUID,
 * new flag and error fields are the state these steps share. The code is compiled once for each
 * key type, and the key type decides at compile time how rows are found and which column an update
 * is written by.
 */
#include "records/activerecord/KE_ActiveRecord.h"

#include "common/DebugAssert.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteStatementEntry.h"

namespace {

constexpr bool byUUID(KE_RecordKey key) { return key == KE_RecordKey::UUID; }

} // namespace

template <KE_RecordKey Key>
KE_ActiveRecord<Key>::KE_ActiveRecord(std::shared_ptr<SQLiteDatabase> database, const QString& table)
    : mBaseDatabaseTable(table), mBaseDatabase(std::move(database))
{}

// Only stores the key. The new flag stays true until a load finds the row, so saving before that
// inserts.
template <KE_RecordKey Key>
KE_ActiveRecord<Key>::KE_ActiveRecord(const KeyValue& key, std::shared_ptr<SQLiteDatabase> database, const QString& table,
                                      DeferLoad)
    : mBaseDatabaseTable(table), mBaseDatabase(std::move(database))
{
    if constexpr (byUUID(Key))
        mBaseUUID = key;
    else
        mBaseRowID = key;
}

template <KE_RecordKey Key>
KE_ActiveRecord<Key>::~KE_ActiveRecord() = default;

// The error fields and the record's own stored fields are not taken over, so a copying class must
// bring its fields itself.
template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::CopyIdentityFrom(const KE_ActiveRecord& other)
{
    mBaseDatabase = other.mBaseDatabase;
    mBaseDatabaseTable = other.mBaseDatabaseTable;
    mBaseDatabaseSchema = other.mBaseDatabaseSchema;
    mBaseIsNewRecord = other.mBaseIsNewRecord;
    mBaseRowID = other.mBaseRowID;
    mBaseUUID = other.mBaseUUID;
}

// The new flag follows the sign: 0 and above count as an existing row, -1 as a new record. No
// lookup checks that the row exists.
template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::SetRowID(int64_t rowID)
{
    mBaseRowID = rowID;
    mBaseIsNewRecord = rowID < 0;
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::MakeNew()
{
    mBaseIsNewRecord = true;
    mBaseRowID = -1;
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& table)
{
    mBaseDatabase = std::move(database);
    mBaseDatabaseTable = table;
    mBaseDatabaseSchema = QString();
    // This call is virtual: a UUID record also draws a fresh UUID here, so a caller who wants to
    // load an existing row must set the key after changing the database, not before.
    MakeNew();
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& schema, const QString& table)
{
    ChangeDatabase(std::move(database), table);
    // Set last, because the call above clears the schema.
    mBaseDatabaseSchema = schema;
}

template <KE_RecordKey Key>
QString KE_ActiveRecord<Key>::quotedTable() const
{
    const QString table = SQLiteDatabase::QuoteIdentifier(mBaseDatabaseTable);
    return mBaseDatabaseSchema.name().isEmpty() ? table
                                                : SQLiteDatabase::QuoteIdentifier(mBaseDatabaseSchema) + QLatin1Char('.') + table;
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::copyErrorState()
{
    mBaseError = mBaseDatabase->Error();
    mBaseErrorMessage = mBaseDatabase->ErrorMessage();
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::setOwnError(const QString& message)
{
    mBaseError = true;
    mBaseErrorMessage = message;
}

template <KE_RecordKey Key>
bool KE_ActiveRecord<Key>::hasStoredKey() const
{
    if (!mBaseDatabase)
        return false;
    if constexpr (byUUID(Key))
        return !mBaseUUID.isEmpty();
    else
        return mBaseRowID >= 0;
}

// Returns null when the statement could not be prepared or run, and a record set without rows when
// the key matches nothing. Callers rely on that difference: Delete reports the first as an error
// and ignores the second.
template <KE_RecordKey Key>
std::shared_ptr<RecordSet> KE_ActiveRecord<Key>::selectByKey()
{
    if constexpr (byUUID(Key)) {
        // A record that knows its row finds it by the row id, UUID checked: a
        // table without a UUID index (CueList) is scanned whole for each UUID.
        // A row id that no longer holds the UUID goes on to the UUID's own lookup.
        if (mBaseRowID >= 0) {
            auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT * FROM ") + quotedTable()
                                               + QStringLiteral(" WHERE rowID = ? AND \"UUID\" = ?"));
            auto rs = stmt ? stmt->Select([this](SQLiteBinder& b) {
                b.Integer(0, mBaseRowID);
                b.Text(1, mBaseUUID);
            })
                           : nullptr;
            if (rs && rs->RecordCount() > 0)
                return rs;
        }
    }
    const QString where = byUUID(Key) ? QStringLiteral(" WHERE \"UUID\" = ?") : QStringLiteral(" WHERE rowID = ?");
    auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT * FROM ") + quotedTable() + where);
    if (!stmt)
        return nullptr;
    return stmt->Select([this](SQLiteBinder& b) {
        if constexpr (byUUID(Key))
            b.Text(0, mBaseUUID);
        else
            b.Integer(0, mBaseRowID);
    });
}

// ---- loading -------------------------------------------------------------------------

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::Load()
{
    renamed("Load", [&] {
        if (!hasStoredKey())
            return;
        auto rs = selectByKey();
        if (rs && rs->RecordCount() > 0) {
            loadStoredFields(*rs);
            mBaseIsNewRecord = false;
            rowLoaded();
        }
        // Runs also when no row matched; the fields and the new flag then stay as they were.
        copyErrorState();
    });
}

// ---- saving and deleting -------------------------------------------------------------

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::Save()
{
    // The inner steps rename exceptions too, and the outermost name wins: one raised while
    // inserting first reads "KE_ActiveRecord_Base.InsertRecord", then leaves here as
    // "KE_ActiveRecord_Base.Save".
    renamed("Save", [&] {
        // Without a database nothing is written and the error fields stay as
        // they were; a delegate serves one save, also one that wrote nothing.
        DebugAssert(mBaseDatabase != nullptr, QStringLiteral("mBaseDatabase is nil"));
        if (!mBaseDatabase) {
            saveDone();
            return;
        }
        if (mBaseIsNewRecord)
            InsertRecord();
        else
            UpdateRecord();
        saveDone();
    });
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::InsertRecord()
{
    renamed("InsertRecord", [&] {
        if (!mBaseDatabase)
            return;
        const bool ok = insertStoredFields(*mBaseDatabase, mBaseDatabaseTable, insertDelegate());
        copyErrorState();
        // A failed insert leaves the record new, so the next Save tries the insert again instead
        // of looking for a row.
        if (ok) {
            mBaseRowID = mBaseDatabase->LastRowID();
            mBaseIsNewRecord = false;
        }
    });
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::UpdateRecord()
{
    renamed("UpdateRecord", [&] {
        if (!mBaseDatabase)
            return;
        // Without a key there is no row to look for, and this path does not fall back to an
        // insert. For a UUID record the error set here stays, since the return skips
        // copyErrorState().
        if (!hasStoredKey()) {
            if constexpr (byUUID(Key))
                setOwnError(QStringLiteral("KE_ActiveRecord_Base.Save - the record has no UUID"));
            return;
        }
        // No row found, also when the lookup itself failed: the insert runs, and
        // its outcome is what the record reports.
        auto rs = selectByKey();
        if (!rs || rs->RecordCount() < 1) {
            InsertRecord();
            return;
        }
        requireStoredColumns(*rs);
        if constexpr (byUUID(Key)) {
            // The row was found by its UUID: it is written back by its table's own row key.
            const auto& cols = *rs->Columns();
            // keyColumn counts from 0 and IdxField() from 1, so key column 0 is read as field 1; a
            // negative keyColumn means the result has no row key.
            const DatabaseField* key = cols.keyColumn >= 0 ? rs->IdxField(cols.keyColumn + 1) : nullptr;
            if (!key || key->IsNull()) {
                setOwnError(QStringLiteral("KE_ActiveRecord_Base.Save - the table ") + mBaseDatabaseTable
                            + QStringLiteral(" has no rowID column to update by"));
                return;
            }
            updateStoredFields(*mBaseDatabase, cols.keyTable, cols.keyName, key->IntegerValue());
        } else {
            updateStoredFields(*mBaseDatabase, mBaseDatabaseTable, QStringLiteral("rowID"), mBaseRowID);
        }
        copyErrorState();
    });
}

// Expects at least one row in the set. The record gives up its row id only when the update
// succeeded; after a failure it still points at the row, so the delete can be repeated. A UUID
// record keeps its UUID either way.
template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::deleteFirstRow(RecordSet& rs)
{
    rs.MoveFirst();
    rs.Edit();
    rs.DeleteRecord();
    const bool ok = rs.Update();
    copyErrorState();
    if (ok) {
        mBaseRowID = -1;
        mBaseIsNewRecord = true;
    }
    rs.Close();
}

template <KE_RecordKey Key>
void KE_ActiveRecord<Key>::Delete()
{
    renamed("Delete", [&] {
        if (!hasStoredKey())
            return;
        auto rs = selectByKey();
        if (!rs) {
            // The lookup itself failed (a locked library): say so, or the
            // caller would take the row for deleted while it stays.
            copyErrorState();
            return;
        }
        // Nothing was there to delete, so the row id, new flag and error fields keep their values.
        if (rs->RecordCount() < 1)
            return;
        deleteFirstRow(*rs);
    });
}

// The header declares both instantiations extern, so the member bodies above are generated here
// for the whole program; another key type would need its own line in both places.
template class KE_ActiveRecord<KE_RecordKey::UUID>;
template class KE_ActiveRecord<KE_RecordKey::RowID>;
