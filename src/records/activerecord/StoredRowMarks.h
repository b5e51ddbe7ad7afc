#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class KE_ActiveRecord_Base;
class SQLiteDatabase;

// Every UUID of one table as the show holds it at one moment, read in one
// pass: what MatchStoredRow answers for each of many records, without a
// select (and, on a table with no UUID index, a scan) per record. The answers
// stand only while nobody writes the rows of those UUIDs; a run whose records
// each write only their own row marks each one before its write.
class StoredRowMarks {
public:
    // Nothing, when the table could not be read.
    static std::optional<StoredRowMarks> Read(const std::shared_ptr<SQLiteDatabase>& db, const QString& table);

    // As MatchStoredRow: the record's mark set to the row of its UUID (the
    // lowest rowID of it), or new when there is none. False, with the record
    // left as it was, for a record of another database or table, or without
    // a UUID.
    bool Mark(KE_ActiveRecord_Base& record) const;
    // Gives a stored record the row id of its UUID's row, where the read
    // found one; its mark stays. Only a hint: the record's loads and saves
    // check the row's UUID and look the UUID up when it is not that row's.
    void HintRow(KE_ActiveRecord_Base& record) const;

private:
    // The row of the record's UUID; -1 for none, and for a record of another
    // database or table, or without a UUID.
    int64_t rowOf(const KE_ActiveRecord_Base& record) const;
    bool covers(const KE_ActiveRecord_Base& record) const;

    StoredRowMarks() = default;
    const SQLiteDatabase* mDb = nullptr;
    QString mTable;
    QHash<QByteArray, int64_t> mRowByUUID; // the UUID's UTF-8 bytes
};
