#pragma once

#include "records/KE_FieldHost.h"
#include "records/KE_FieldTable.h"

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteDatabase;

// Base of the records found by their SQLite row id (the table's first column rowID)
// instead of a UUID. Same field mapping and error rules as KE_ActiveRecord_Base.
class KE_ActiveRecord_BaseRowID : public KE_FieldHost {
public:
    struct DeferLoad {};

    KE_ActiveRecord_BaseRowID();
    KE_ActiveRecord_BaseRowID(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // Keeps the row id whether or not a row is found; a derived class calls Load() (KE_ROWID_RECORD does).
    KE_ActiveRecord_BaseRowID(int64_t rowID, std::shared_ptr<SQLiteDatabase> database, const QString& table, DeferLoad);
    ~KE_ActiveRecord_BaseRowID() override;

    virtual void Load();
    virtual void Save();
    virtual std::unique_ptr<KE_ActiveRecord_BaseRowID> Clone() const;
    virtual void Delete();
    virtual bool Error() const { return mBaseError; }
    virtual QString ErrorMessage() const { return mBaseErrorMessage; }
    virtual int64_t GetRowID() const { return mBaseRowID; }
    virtual void MakeNew();
    virtual bool IsNew() const { return mBaseIsNewRecord; }
    virtual void SetRowID(int64_t rowID);
    virtual void ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& table);

    const std::shared_ptr<SQLiteDatabase>& Database() const { return mBaseDatabase; }
    const QString& DatabaseTable() const { return mBaseDatabaseTable; }

protected:
    // Deletes the first row whose UUID column holds `uuid` (bound, never pasted).
    virtual void DeleteUsingUUID(const QString& uuid);
    void CopyIdentityFrom(const KE_ActiveRecord_BaseRowID& other);
    template <class T>
    std::unique_ptr<KE_ActiveRecord_BaseRowID> cloneAs() const
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

    int64_t mBaseRowID = -1;
    QString mBaseDatabaseTable;
    std::shared_ptr<SQLiteDatabase> mBaseDatabase;
    bool mBaseIsNewRecord = true;
    bool mBaseError = false;
    QString mBaseErrorMessage;
    QString mBaseUUID;

private:
    void InsertRecord();
    void UpdateRecord();
    bool stored() const { return mBaseRowID >= 0 && mBaseDatabase; }
    std::shared_ptr<RecordSet> selectByRowID();
    void copyErrorState();
    void deleteFirstRow(RecordSet& rs);
};

// Declares the field table and Clone of a rowID-keyed record class that writes its own constructors.
#define KE_ROWID_RECORD_FIELDS(Class)                                                                       \
public:                                                                                                     \
    const KE_FieldTable& FieldTable() const override;                                                       \
    static const KE_FieldTable& Fields();                                                                   \
    std::unique_ptr<KE_ActiveRecord_BaseRowID> Clone() const override { return cloneAs<Class>(); }          \
    static void DeclareFields(KE_FieldTable::Builder<Class>& f);                                            \
                                                                                                            \
private:

// Declares the base's constructors (the row id one loads the row), the field table and
// Clone of a rowID-keyed record class.
#define KE_ROWID_RECORD(Class)                                                                              \
public:                                                                                                     \
    Class() = default;                                                                                      \
    Class(std::shared_ptr<SQLiteDatabase> database, const QString& table)                                   \
        : KE_ActiveRecord_BaseRowID(std::move(database), table) {}                                          \
    Class(int64_t rowID, std::shared_ptr<SQLiteDatabase> database, const QString& table)                    \
        : KE_ActiveRecord_BaseRowID(rowID, std::move(database), table, KE_ActiveRecord_BaseRowID::DeferLoad{}) \
    {                                                                                                       \
        Load();                                                                                             \
    }                                                                                                       \
    KE_ROWID_RECORD_FIELDS(Class)
