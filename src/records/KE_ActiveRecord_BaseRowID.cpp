/*
 * Loads, saves and deletes one table row found by its rowID. The row id and the new flag steer the
 * work: Save inserts a new record and updates any other, and an update whose row has gone turns
 * into an insert. A successful insert or delete moves both fields together. Database errors are
 * copied from the shared database object into the record, while an OrvException goes on to the
 * caller under the operation's name.
 */
#include "records/KE_ActiveRecord_BaseRowID.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/OrvException.h"

namespace {

// Failures other than database errors leave with the names the program reports for
// both record bases ("KE_ActiveRecord_Base.<op>").
template <class Fn>
void renamed(const char* op, Fn&& body)
{
    // The exception is changed by reference and rethrown as the same object. Wrappers nest, so the
    // outermost name wins: a throw in InsertRecord during Save reaches the caller as
    // "KE_ActiveRecord_Base.Save".
    try {
        body();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("KE_ActiveRecord_Base.") + QString::fromLatin1(op));
        throw;
    }
}

} // namespace

KE_ActiveRecord_BaseRowID::KE_ActiveRecord_BaseRowID() = default;

KE_ActiveRecord_BaseRowID::KE_ActiveRecord_BaseRowID(std::shared_ptr<SQLiteDatabase> database, const QString& table)
    : mBaseDatabaseTable(table), mBaseDatabase(std::move(database))
{
}

// The new flag stays true here although an id is given; only a Load that finds the row clears it.
// Saving before that inserts.
KE_ActiveRecord_BaseRowID::KE_ActiveRecord_BaseRowID(int64_t rowID, std::shared_ptr<SQLiteDatabase> database,
                                                     const QString& table, DeferLoad)
    : mBaseRowID(rowID), mBaseDatabaseTable(table), mBaseDatabase(std::move(database))
{
}

KE_ActiveRecord_BaseRowID::~KE_ActiveRecord_BaseRowID() = default;

std::unique_ptr<KE_ActiveRecord_BaseRowID> KE_ActiveRecord_BaseRowID::Clone() const
{
    // The copy shares the database and keeps the row id, so saving a clone of a stored record
    // writes to the same row.
    return cloneAs<KE_ActiveRecord_BaseRowID>();
}

// Field values and the error state are not taken over; a copy constructor that starts from this
// must copy its own fields.
void KE_ActiveRecord_BaseRowID::CopyIdentityFrom(const KE_ActiveRecord_BaseRowID& other)
{
    mBaseDatabase = other.mBaseDatabase;
    mBaseDatabaseTable = other.mBaseDatabaseTable;
    mBaseIsNewRecord = other.mBaseIsNewRecord;
    mBaseRowID = other.mBaseRowID;
    mBaseUUID = other.mBaseUUID;
}

void KE_ActiveRecord_BaseRowID::SetRowID(int64_t rowID)
{
    mBaseRowID = rowID;
    // Zero counts as a stored id, as it does in stored(). After SetRowID(42), Save updates row 42,
    // or inserts and takes the new row's id if there is no row 42.
    mBaseIsNewRecord = rowID < 0;
}

void KE_ActiveRecord_BaseRowID::MakeNew()
{
    mBaseIsNewRecord = true;
    mBaseRowID = -1;
}

void KE_ActiveRecord_BaseRowID::ChangeDatabase(std::shared_ptr<SQLiteDatabase> database, const QString& table)
{
    mBaseDatabase = std::move(database);
    mBaseDatabaseTable = table;
    // The old id means nothing in another table, so the next Save inserts there. The field values
    // stay.
    MakeNew();
}

void KE_ActiveRecord_BaseRowID::copyErrorState()
{
    // Needs a database; the callers check for one first. It reads the state of the moment, so it
    // belongs right after the operation it reports.
    mBaseError = mBaseDatabase->Error();
    mBaseErrorMessage = mBaseDatabase->ErrorMessage();
}

std::shared_ptr<RecordSet> KE_ActiveRecord_BaseRowID::selectByRowID()
{
    // A table name cannot be a bound parameter, so it is quoted into the text, while the id is
    // bound.
    auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT * FROM ") + SQLiteDatabase::QuoteIdentifier(mBaseDatabaseTable)
                                       + QStringLiteral(" WHERE rowID = ?"));
    if (!stmt)
        return nullptr;
    const int64_t id = mBaseRowID;
    return stmt->Select([id](SQLiteBinder& b) { b.Integer(0, id); });
}

void KE_ActiveRecord_BaseRowID::Load()
{
    renamed("Load", [&] {
        if (!stored())
            return;
        auto rs = selectByRowID();
        // With no row found, the fields, the id and the new flag stay as they were, so a record
        // just built from a missing id remains new.
        if (rs && rs->RecordCount() > 0) {
            loadStoredFields(*rs);
            mBaseIsNewRecord = false;
        }
        copyErrorState();
    });
}

void KE_ActiveRecord_BaseRowID::Save()
{
    renamed("Save", [&] {
        if (!mBaseDatabase) {
            mBaseError = true;
            mBaseErrorMessage = QStringLiteral("KE_ActiveRecord_Base.Save - the record has no database");
            return;
        }
        if (mBaseIsNewRecord)
            InsertRecord();
        else
            UpdateRecord();
    });
}

void KE_ActiveRecord_BaseRowID::InsertRecord()
{
    renamed("InsertRecord", [&] {
        if (!mBaseDatabase)
            return;
        const bool ok = insertStoredFields(*mBaseDatabase, mBaseDatabaseTable, nullptr);
        copyErrorState();
        // The id is read before anything else can insert through this database. On failure the id
        // and flag keep their values.
        if (ok) {
            mBaseRowID = mBaseDatabase->LastRowID();
            mBaseIsNewRecord = false;
        }
    });
}

void KE_ActiveRecord_BaseRowID::UpdateRecord()
{
    renamed("UpdateRecord", [&] {
        if (!stored())
            return;
        auto rs = selectByRowID();
        if (!rs) {
            // A failed lookup is no missing row: write nothing rather than a duplicate.
            copyErrorState();
            return;
        }
        if (rs->RecordCount() < 1) {
            // The row was deleted meanwhile; inserting stores the values again and replaces the
            // old id with the new row's.
            InsertRecord();
            return;
        }
        requireStoredColumns(*rs);
        updateStoredFields(*mBaseDatabase, mBaseDatabaseTable, QStringLiteral("rowID"), mBaseRowID);
        copyErrorState();
    });
}

void KE_ActiveRecord_BaseRowID::deleteFirstRow(RecordSet& rs)
{
    rs.MoveFirst();
    rs.Edit();
    rs.DeleteRecord();
    const bool ok = rs.Update();
    copyErrorState();
    // Only a successful Update makes the record new, so a failed delete still points at its row.
    // The field values survive, and a later Save would insert them again.
    if (ok) {
        mBaseRowID = -1;
        mBaseIsNewRecord = true;
    }
    rs.Close();
}

void KE_ActiveRecord_BaseRowID::Delete()
{
    renamed("Delete", [&] {
        if (!stored())
            return;
        auto rs = selectByRowID();
        if (!rs || rs->RecordCount() < 1)
            return;
        deleteFirstRow(*rs);
    });
}

void KE_ActiveRecord_BaseRowID::DeleteUsingUUID(const QString& uuid)
{
    renamed("Delete", [&] {
        if (!stored())
            return;
        auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT * FROM ") + SQLiteDatabase::QuoteIdentifier(mBaseDatabaseTable)
                                           + QStringLiteral(" WHERE \"UUID\" = ?"));
        auto rs = stmt ? stmt->Select([&uuid](SQLiteBinder& b) { b.Text(0, uuid); }) : nullptr;
        if (rs && rs->RecordCount() > 0)
            deleteFirstRow(*rs);
        // Repeats the copy after a deletion, but is the only one when the statement could not be
        // prepared or no row matched.
        copyErrorState();
    });
}
