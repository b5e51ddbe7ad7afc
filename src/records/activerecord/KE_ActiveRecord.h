#pragma once

#include "platform/runtime/OrvException.h"
#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_FieldTable.h"
#include "records/activerecord/KE_Sparse.h"
#include "records/activerecord/KE_TableName.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>

class RecordSet;
class SQLiteDatabase;

// How a record finds its row: by its text column "UUID" (the key held in mBaseUUID) or
// by its SQLite row id (held in mBaseRowID).
enum class KE_RecordKey { UUID, RowID };

// The one body of both record bases: a record is one row of one table, found by its
// key, its stored fields those of the class's field table. Only the key differs between
// the two bases; KE_ActiveRecord_Base (UUID) and KE_ActiveRecord_BaseRowID (row id) are
// the classes records derive from. Database errors never raise: they land in
// Error()/ErrorMessage() after each load, save or delete. Other failures raise again
// with the message "KE_ActiveRecord_Base." + the operation, whatever the key.
template <KE_RecordKey Key>
class KE_ActiveRecord : public KE_FieldHost {
public:
    using KeyValue = std::conditional_t<Key == KE_RecordKey::UUID, QString, int64_t>;
    struct DeferLoad {};

    ~KE_ActiveRecord() override;

    virtual void Load();
    virtual void Save();
    // Deletes the record's row; only a delete that happened makes the record new again.
    virtual void Delete();
    virtual bool Error() const { return mBaseError; }
    virtual QString ErrorMessage() const { return mBaseErrorMessage.get(); }
    virtual int64_t GetRowID() const { return mBaseRowID; }
    virtual void MakeNew();
    virtual bool IsNew() const { return mBaseIsNewRecord; }
    virtual void SetRowID(int64_t rowID);
    virtual void ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // The same for a table of a database attached to the connection as `schema`
    // (empty: the main one): its row is looked up there. Its one user reads with
    // it and moves the record to the show before saving it.
    void ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& schema, const QString& table);

    const std::shared_ptr<SQLiteDatabase>& Database() const { return mBaseDatabase; }
    const QString& DatabaseTable() const { return mBaseDatabaseTable; }

protected:
    KE_ActiveRecord() = default;
    KE_ActiveRecord(const KE_ActiveRecord&) = default;
    KE_ActiveRecord& operator=(const KE_ActiveRecord&) = default;
    KE_ActiveRecord(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // Keeps the key whether or not a row has it; the record class loads once its members exist.
    KE_ActiveRecord(const KeyValue& key, std::shared_ptr<SQLiteDatabase> database, const QString& table, DeferLoad);

    // Copies only the identity of another record (database, table, new flag, row id,
    // key): what a record class's own copy constructor starts from.
    void CopyIdentityFrom(const KE_ActiveRecord& other);

    // Steps the UUID-keyed base adds to the shared ones; the row-keyed base has none.
    virtual void rowLoaded() {}
    virtual const OptimisePropertiesDelegate* insertDelegate() const { return nullptr; }
    virtual void saveDone() {}

    // Runs `body`; a program exception leaves it with the message "KE_ActiveRecord_Base.<op>",
    // the name the program reports for both record bases.
    template <class Fn>
    static void renamed(const char* op, Fn&& body)
    {
        try {
            body();
        } catch (OrvException& e) {
            e.setMessage(QStringLiteral("KE_ActiveRecord_Base.") + QString::fromLatin1(op));
            throw;
        }
    }

    // Deletes the first row of `rs`; the record turns new when that worked.
    void deleteFirstRow(RecordSet& rs);
    void copyErrorState();
    void setOwnError(const QString& message);
    // A database, and a key to find the row by.
    bool hasStoredKey() const;
    // The table as statements name it: quoted, and after its quoted schema when it has one.
    QString quotedTable() const;

    int64_t mBaseRowID = -1;
    KE_TableName mBaseDatabaseTable;
    KE_TableName mBaseDatabaseSchema; // empty: the main database
    std::shared_ptr<SQLiteDatabase> mBaseDatabase;
    bool mBaseIsNewRecord = true;
    bool mBaseError = false;
    KE_Sparse<QString> mBaseErrorMessage;
    QString mBaseUUID;

private:
    void InsertRecord();
    void UpdateRecord();
    std::shared_ptr<RecordSet> selectByKey();
};

extern template class KE_ActiveRecord<KE_RecordKey::UUID>;
extern template class KE_ActiveRecord<KE_RecordKey::RowID>;

// Declares the field table and Clone of a record class on `Base` (either record base);
// for a class that writes its own constructors (each calling a base constructor first).
#define KE_RECORD_FIELDS_ON(Class, Base) \
public: \
    const KE_FieldTable& FieldTable() const override; \
    static const KE_FieldTable& Fields(); \
    std::unique_ptr<Base> Clone() const override { return cloneAs<Class>(); } \
    static void DeclareFields(KE_FieldTable::Builder<Class>& f); \
\
private:

// Declares the base's three constructors (the keyed one loads the row), the field table
// and Clone of a record class on `Base`.
#define KE_RECORD_ON(Class, Base) \
public: \
    Class() = default; \
    Class(std::shared_ptr<SQLiteDatabase> database, const QString& table) : Base(std::move(database), table) {} \
    Class(const Base::KeyValue& key, std::shared_ptr<SQLiteDatabase> database, const QString& table) \
        : Base(key, std::move(database), table, Base::DeferLoad{}) \
    { \
        Load(); \
    } \
    KE_RECORD_FIELDS_ON(Class, Base)
