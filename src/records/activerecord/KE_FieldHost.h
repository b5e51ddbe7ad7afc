#pragma once

#include "records/activerecord/KE_Sparse.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

class KE_FieldTable;
struct KE_FieldInfo;
class RecordSet;
class SQLiteDatabase;

// What the two record bases share: the record's field table and the moves between
// fields and rows. A record class never derives from this directly.
class KE_FieldHost {
public:
    // Trims the field list of the next insert (fields may be removed from the list).
    using OptimisePropertiesDelegate = std::function<void(std::vector<const KE_FieldInfo*>& fields)>;

    virtual ~KE_FieldHost();
    // The record class's fields; an empty table for a class that declares none.
    virtual const KE_FieldTable& FieldTable() const;

    // By-name access (letter case ignored), for scripts and generic editors.
    // Invalid variant / false for a name the class does not have.
    QVariant GetFieldValue(const QString& name) const;
    bool SetFieldValue(const QString& name, const QVariant& value);

    // For a copy of a row that an undo writes back, which must give back what
    // was stored: from now on each load notes the stored fields its row held as
    // NULL, and a save writes NULL into each of them that still holds its kind's
    // empty value (0, empty text, false, no picture) instead of that value. A
    // record that never asks loads and saves NULL as the kind's empty value.
    void KeepStoredNulls();
    // Whether the field was NULL in the row of the last load since
    // KeepStoredNulls and still holds its kind's empty value: a save writes NULL.
    bool SavesAsNull(const KE_FieldInfo& field) const { return mStoredNulls && keptNullStillEmpty(field); }
    // GetFieldValue, or a null variant where a save would write NULL.
    QVariant GetSavedFieldValue(const QString& name) const;

protected:
    KE_FieldHost() = default;
    KE_FieldHost(const KE_FieldHost&) = default;
    KE_FieldHost& operator=(const KE_FieldHost&) = default;

    // Copies the current row into every stored field. Throws NilObjectException at the
    // first stored field whose column the row lacks (fields before it are set).
    void loadStoredFields(RecordSet& rs);
    // Inserts a row of the stored fields, or of those the delegate leaves; a slot the
    // record holds nothing in goes as its kind's empty value. True on success.
    bool insertStoredFields(SQLiteDatabase& db, const QString& table, const OptimisePropertiesDelegate* delegate);
    // Rewrites every stored field of the row whose `keyColumn` is `key` (absent slots
    // as their kind's empty value).
    bool updateStoredFields(SQLiteDatabase& db, const QString& table, const QString& keyColumn, int64_t key);
    // Throws NilObjectException when the result layout lacks a stored field's column.
    void requireStoredColumns(RecordSet& rs) const;
    void clearFamilies();

private:
    bool keptNullStillEmpty(const KE_FieldInfo& field) const;

    struct StoredNulls {
        std::vector<bool> byIndex;             // by field index: NULL in the row last loaded
        bool isEmpty() const { return false; } // kept, also when the row held none
    };
    KE_Sparse<StoredNulls> mStoredNulls; // only for a record that keeps them
};
