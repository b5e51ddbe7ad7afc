#pragma once

#include "records/activerecord/KE_ActiveRecord.h"

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteDatabase;

// Base of the records found by their SQLite row id (the table's first column rowID)
// instead of a UUID. Same field mapping and error rules as KE_ActiveRecord_Base, whose
// body it shares (KE_ActiveRecord); it has no UUID operations, no XML form and no
// delegate, and never reads mBaseUUID.
class KE_ActiveRecord_BaseRowID : public KE_ActiveRecord<KE_RecordKey::RowID> {
public:
    KE_ActiveRecord_BaseRowID();
    KE_ActiveRecord_BaseRowID(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // Keeps the row id whether or not a row is found; a derived class calls Load() (KE_ROWID_RECORD does).
    KE_ActiveRecord_BaseRowID(int64_t rowID, std::shared_ptr<SQLiteDatabase> database, const QString& table, DeferLoad);
    ~KE_ActiveRecord_BaseRowID() override;

    virtual std::unique_ptr<KE_ActiveRecord_BaseRowID> Clone() const;

protected:
    // Deletes the first row whose UUID column holds `uuid` (bound, never pasted).
    virtual void DeleteUsingUUID(const QString& uuid);
    template <class T>
    std::unique_ptr<KE_ActiveRecord_BaseRowID> cloneAs() const
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

// Declares the field table and Clone of a rowID-keyed record class that writes its own constructors.
#define KE_ROWID_RECORD_FIELDS(Class) KE_RECORD_FIELDS_ON(Class, KE_ActiveRecord_BaseRowID)

// Declares the base's constructors (the row id one loads the row), the field table and
// Clone of a rowID-keyed record class.
#define KE_ROWID_RECORD(Class) KE_RECORD_ON(Class, KE_ActiveRecord_BaseRowID)
