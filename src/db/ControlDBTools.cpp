/*
 * Holds the console library's connection in one mutex-guarded global and creates, version-checks
 * and reports on the file through it. SetControlDB must have run before creation or error display,
 * since both go through requireDB and throw without a connection. The version read passes the
 * pointer on unchecked, null included.
 */
#include "db/ControlDBTools.h"

#include "db/LibraryDBSchema.h"
#include "db/LibraryFiles.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <mutex>

namespace ControlDBTools {

namespace {

std::mutex gMutex;
std::shared_ptr<SQLiteDatabase> gControlDB;

const QString kVersionColumn = QStringLiteral("ControlDatabaseVersion");

std::shared_ptr<SQLiteDatabase> requireDB(const char* where)
{
    // The local shared pointer keeps the connection alive for the caller even if SetControlDB
    // replaces it meanwhile. The mutex covers only the copying of the pointer, not the database
    // work that follows.
    auto db = ControlDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(where));
    return db;
}

} // namespace

std::shared_ptr<SQLiteDatabase> ControlDB()
{
    std::lock_guard lock(gMutex);
    return gControlDB;
}

void SetControlDB(std::shared_ptr<SQLiteDatabase> db)
{
    std::lock_guard lock(gMutex);
    // Dropping the previous connection happens while the lock is held. If this was its last owner
    // it is destroyed here, so its destructor must not call ControlDB() or SetControlDB().
    gControlDB = std::move(db);
}

bool CreateControlDatabase()
{
    auto db = requireDB("ControlDBTools.CreateControlDatabase");
    const QString versionTitle = QStringLiteral("Control VersionInfo Database Error");
    // The version row goes into the table that the statement before it creates, so these two must
    // keep their order.
    return LibraryFiles::CreateLibraryFile(
        *db, QStringLiteral("Control Database Error"),
        {{ShowDBSchema::CreateTableSQL(LibraryDBSchema::ControlVersionInfo()), versionTitle},
         {LibraryDBSchema::VersionRowInsertSQL(kVersionColumn, LibraryDBSchema::kControlDatabaseVersion), versionTitle},
         {ShowDBSchema::CreateTableSQL(LibraryDBSchema::Consoles()), QStringLiteral("Console Database Error")}});
}

int64_t GetControlDatabaseVersion() { return LibraryFiles::ReadVersion(ControlDB(), kVersionColumn); }

void UpdateControlDatabaseSchema()
{
    try {
        const QString eol = fw::EndOfLine();
        Prompts::instance().MsgBox(QStringLiteral("Control Database created with an earlier software version.") + eol
                                   + QStringLiteral("Database will be updated."));
        // No step exists yet: any version below the current one cannot be brought up.
        if (GetControlDatabaseVersion() < LibraryDBSchema::kControlDatabaseVersion)
            Prompts::instance().MsgBox(QStringLiteral("An error occured while attempting to upgrade the database."));
        else
            Prompts::instance().MsgBox(QStringLiteral("Control Library database updated to v")
                                       + QString::number(LibraryDBSchema::kControlDatabaseVersion));
    } catch (OrvException& e) {
        // Caught by reference and rethrown with a bare throw, so callers receive the same
        // exception object, its own type kept, with this message.
        e.setMessage(QStringLiteral("ControlDBTools.UpdateControlDatabaseSchema"));
        throw;
    }
}

void DisplayControlDatabaseError(bool rollback)
{
    auto db = requireDB("ControlDBTools.DisplayControlDatabaseError");
    const QString eol = fw::EndOfLine();
    // The error is read and shown before the rollback, which works on the same connection and
    // could replace it.
    Prompts::instance().MsgBox(QStringLiteral("Control Database Error: ") + QString::number(db->ErrorCode()) + eol + eol
                               + db->ErrorMessage());
    if (rollback)
        db->Rollback();
}

} // namespace ControlDBTools
