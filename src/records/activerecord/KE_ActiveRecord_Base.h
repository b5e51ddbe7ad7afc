#pragma once

#include "records/activerecord/KE_ActiveRecord.h"

#include <QString>
#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// Base of the UUID-keyed records: a record is one row of one table, found by its text
// column UUID. Its stored fields are those of the class's field table (names holding
// "mBase" or "mNonDB_" are never stored). Database errors never raise: they land in
// Error()/ErrorMessage() after each load, save or delete. Other failures raise again
// with the message "KE_ActiveRecord_Base." + the operation. Beyond the body it shares
// with the row-keyed base (KE_ActiveRecord), it keeps the UUID column and the key in
// step, has the XML text form, and lets a delegate trim the columns of the next insert.
//
// Declaring a record class:
//     class CRigCheck : public KE_ActiveRecord_Base {
//         KE_RECORD(CRigCheck)
//     public:
//         QString SequenceID;
//         double FromCue = 0;
//     };
//     KE_FIELD_TABLE(CRigCheck) { f.text("SequenceID", &CRigCheck::SequenceID); ...; f.uuid(); }
class KE_ActiveRecord_Base : public KE_ActiveRecord<KE_RecordKey::UUID> {
public:
    KE_ActiveRecord_Base();
    // A new record of that table with a fresh UUID; no database access.
    KE_ActiveRecord_Base(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // Attaches the record to the row of that UUID. A derived class calls Load() itself
    // once its members exist (KE_RECORD does), because a base constructor cannot fill them.
    KE_ActiveRecord_Base(const QString& uuid, std::shared_ptr<SQLiteDatabase> database, const QString& table, DeferLoad);
    ~KE_ActiveRecord_Base() override;

    // A copy of the record, same class and values; it does not keep the insert-trimming
    // delegate of the source, so it trims by its own state.
    virtual std::unique_ptr<KE_ActiveRecord_Base> Clone() const;
    void MakeNew() override;
    virtual QString GetUUID() const { return mBaseUUID; }
    virtual void SetUUID(const QString& uuid);
    virtual void AssignNewUUID();
    virtual QString ToXMLString() const;
    // Sets fields of the class from a record's XML text; false (and one log line) when the
    // text is not well-formed. An empty text changes nothing and succeeds.
    virtual bool FromXMLString(const QString& xml);
    virtual void InstallDelegate(OptimisePropertiesDelegate delegate);
    virtual void LoadFromRecordSet(RecordSet* rs);

    // The row's UUID column, for classes whose table has one (their field table maps it
    // with f.uuid()); kept in step with the key by AssignNewUUID and loading.
    QString UUID;

protected:
    template <class T>
    std::unique_ptr<KE_ActiveRecord_Base> cloneAs() const
    {
        auto c = std::make_unique<T>(static_cast<const T&>(*this));
        c->mBaseOptimisePropertyDelegate = nullptr;
        return c;
    }

    void rowLoaded() override { SetUUIDFromClass(); }
    const OptimisePropertiesDelegate* insertDelegate() const override
    {
        return mBaseOptimisePropertyDelegate ? &mBaseOptimisePropertyDelegate.get() : nullptr;
    }
    // A delegate serves one save.
    void saveDone() override { mBaseOptimisePropertyDelegate = nullptr; }

    KE_Sparse<OptimisePropertiesDelegate> mBaseOptimisePropertyDelegate;

private:
    void SetUUIDFromClass();
};

// Declares the field table and Clone of a UUID-keyed record class; for a class that
// writes its own constructors (each calling a base constructor first).
#define KE_RECORD_FIELDS(Class) KE_RECORD_FIELDS_ON(Class, KE_ActiveRecord_Base)

// Declares the base's three constructors (the UUID one loads the row), the field table
// and Clone of a UUID-keyed record class.
#define KE_RECORD(Class) KE_RECORD_ON(Class, KE_ActiveRecord_Base)
