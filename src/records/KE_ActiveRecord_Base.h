#pragma once

#include "records/KE_FieldHost.h"
#include "records/KE_FieldTable.h"

#include <QString>
#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// Base of the UUID-keyed records: a record is one row of one table, found by its text
// column UUID. Its stored fields are those of the class's field table (names holding
// "mBase" or "mNonDB_" are never stored). Database errors never raise: they land in
// Error()/ErrorMessage() after each load, save or delete. Other failures raise again
// with the message "KE_ActiveRecord_Base." + the operation.
//
// Declaring a record class:
//     class CRigCheck : public KE_ActiveRecord_Base {
//         KE_RECORD(CRigCheck)
//     public:
//         QString SequenceID;
//         double FromCue = 0;
//     };
//     KE_FIELD_TABLE(CRigCheck) { f.text("SequenceID", &CRigCheck::SequenceID); ...; f.uuid(); }
class KE_ActiveRecord_Base : public KE_FieldHost {
public:
    struct DeferLoad {};

    KE_ActiveRecord_Base();
    // A new record of that table with a fresh UUID; no database access.
    KE_ActiveRecord_Base(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // Attaches the record to the row of that UUID. A derived class calls Load() itself
    // once its members exist (KE_RECORD does), because a base constructor cannot fill them.
    KE_ActiveRecord_Base(const QString& uuid, std::shared_ptr<SQLiteDatabase> database, const QString& table, DeferLoad);
    ~KE_ActiveRecord_Base() override;

    virtual void Load();
    virtual void Save();
    virtual void Delete();
    // A copy of the record, same class and values; it does not keep the insert-trimming
    // delegate of the source, so it trims by its own state.
    virtual std::unique_ptr<KE_ActiveRecord_Base> Clone() const;
    virtual bool Error() const { return mBaseError; }
    virtual QString ErrorMessage() const { return mBaseErrorMessage; }
    virtual int64_t GetRowID() const { return mBaseRowID; }
    virtual void MakeNew();
    virtual bool IsNew() const { return mBaseIsNewRecord; }
    virtual void SetRowID(int64_t rowID);
    virtual void ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    virtual QString GetUUID() const { return mBaseUUID; }
    virtual void SetUUID(const QString& uuid);
    virtual void AssignNewUUID();
    virtual QString ToXMLString() const;
    // Sets stored fields from a record's XML text; false (and one log line) when the
    // text is not well-formed. An empty text changes nothing and succeeds.
    virtual bool FromXMLString(const QString& xml);
    virtual void InstallDelegate(OptimisePropertiesDelegate delegate);
    virtual void LoadFromRecordSet(RecordSet* rs);

    const std::shared_ptr<SQLiteDatabase>& Database() const { return mBaseDatabase; }
    const QString& DatabaseTable() const { return mBaseDatabaseTable; }

    // The row's UUID column, for classes whose table has one (their field table maps it
    // with f.uuid()); kept in step with the key by AssignNewUUID and loading.
    QString UUID;

protected:
    // Copies only the identity of another record (database, table, new flag, row id,
    // key): what a record class's own copy constructor starts from.
    void CopyIdentityFrom(const KE_ActiveRecord_Base& other);
    template <class T>
    std::unique_ptr<KE_ActiveRecord_Base> cloneAs() const
    {
        auto c = std::make_unique<T>(static_cast<const T&>(*this));
        c->mBaseOptimisePropertyDelegate = nullptr;
        return c;
    }

    int64_t mBaseRowID = -1;
    QString mBaseDatabaseTable;
    std::shared_ptr<SQLiteDatabase> mBaseDatabase;
    bool mBaseIsNewRecord = true;
    bool mBaseError = false;
    QString mBaseErrorMessage;
    QString mBaseUUID;
    OptimisePropertiesDelegate mBaseOptimisePropertyDelegate;

private:
    void InsertRecord();
    void UpdateRecord();
    void SetUUIDFromClass();
    void copyErrorState();
    void setOwnError(const QString& message);
    std::shared_ptr<RecordSet> selectByKey();
};

// Declares the field table and Clone of a UUID-keyed record class; for a class that
// writes its own constructors (each calling a base constructor first).
#define KE_RECORD_FIELDS(Class)                                                                           \
public:                                                                                                   \
    const KE_FieldTable& FieldTable() const override;                                                     \
    static const KE_FieldTable& Fields();                                                                 \
    std::unique_ptr<KE_ActiveRecord_Base> Clone() const override { return cloneAs<Class>(); }             \
    static void DeclareFields(KE_FieldTable::Builder<Class>& f);                                          \
                                                                                                          \
private:

// Declares the base's three constructors (the UUID one loads the row), the field table
// and Clone of a UUID-keyed record class.
#define KE_RECORD(Class)                                                                                  \
public:                                                                                                   \
    Class() = default;                                                                                    \
    Class(std::shared_ptr<SQLiteDatabase> database, const QString& table)                                 \
        : KE_ActiveRecord_Base(std::move(database), table) {}                                             \
    Class(const QString& uuid, std::shared_ptr<SQLiteDatabase> database, const QString& table)            \
        : KE_ActiveRecord_Base(uuid, std::move(database), table, KE_ActiveRecord_Base::DeferLoad{})       \
    {                                                                                                     \
        Load();                                                                                           \
    }                                                                                                     \
    KE_RECORD_FIELDS(Class)
