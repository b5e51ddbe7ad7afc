#include "db/GoboDBTools.h"

#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "db/LibraryDBSchema.h"
#include "db/LibraryFiles.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <mutex>
#include <vector>

namespace GoboDBTools {

namespace {

std::mutex gMutex;
std::shared_ptr<SQLiteDatabase> gGoboDB;

const QString kVersionColumn = QStringLiteral("GoboDatabaseVersion");

std::shared_ptr<SQLiteDatabase> requireDB(const char* where)
{
    auto db = GoboDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(where));
    return db;
}

void msg(const QString& text) { Prompts::instance().MsgBox(text); }
void log(const QString& text) { modAppGlobals::WriteDebugLog(text, true); }

bool hasColumn(SQLiteDatabase& db, const QString& column)
{
    RecordSetPtr rs = db.SQLSelect(QStringLiteral("SELECT * FROM GoboLib LIMIT 0"));
    if (!rs)
        return false;
    for (int i = 1; i <= rs->ColumnCount(); ++i)
        if (rs->ColumnName(i).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Adds the step's column. False when it could not be added (the message is shown);
// `present` tells whether the column is there afterwards (an earlier, interrupted
// upgrade may have added it already).
bool addColumn(SQLiteDatabase& db, const QString& column, bool& present)
{
    const QString eol = fw::EndOfLine();
    if (db.SQLExecute(QStringLiteral("ALTER TABLE GoboLib ADD ") + column + QStringLiteral(" varchar"))) {
        present = true;
        return true;
    }
    const QString error = db.ErrorMessage();
    msg(QStringLiteral("GoboLib Database Update Error.") + eol + QStringLiteral("Unable to add columns - ") + column
        + QStringLiteral(".") + eol + error);
    present = hasColumn(db, column);
    return false;
}

// Writes the step's version; a failure is shown and leaves the stored version as it was.
void writeVersion(const std::shared_ptr<SQLiteDatabase>& db, int64_t version)
{
    QString error;
    bool rowFound = false;
    if (LibraryFiles::WriteVersion(db, kVersionColumn, version, error, rowFound))
        return;
    if (!rowFound)
        msg(QStringLiteral("Unable to update GoboLib version."));
    else
        msg(QStringLiteral("GoboLib Database Update Error.") + fw::EndOfLine() + error);
}

// Gives every row a new UUID inside one transaction, which only an empty table
// goes without; the rows are collected first so the walk never depends on a table
// it is changing. Every refused write and a refused commit add their message and
// a line break to `errors`. False only when the commit failed: the fill is then
// rolled back, for a transaction left open would hold every later write to the
// library until the connection closes and drops them.
bool fillUUIDs(const std::shared_ptr<SQLiteDatabase>& db, QString& errors)
{
    const QString eol = fw::EndOfLine();
    RecordSetPtr rs = db->SQLSelect(QStringLiteral("SELECT rowID FROM GoboLib ORDER BY rowID"));
    if (!rs) {
        errors += db->ErrorMessage() + eol;
        return true;
    }
    std::vector<int64_t> rowIDs;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        rowIDs.push_back(rs->IdxField(1)->IntegerValue());
    rs->Close();
    if (rowIDs.empty())
        return true;
    const SQLiteDatabase::Level before = db->InnermostLevel();
    BeginGoboDBTransaction();
    const SQLiteDatabase::Level level = db->InnermostLevel();
    auto update = db->Prepare(QStringLiteral("UPDATE GoboLib SET UUID = ? WHERE rowID = ?"));
    for (int64_t id : rowIDs) {
        if (!update || !update->SQLExecute({KE_UUID::GetUUID(), QVariant::fromValue<qint64>(id)}))
            errors += db->ErrorMessage() + eol;
    }
    CommitGoboDBTransaction(false);
    if (!db->Error())
        return true;
    errors += db->ErrorMessage() + eol;
    // The fill's own level, whether a read held its commit back or SQLite
    // ended the transaction under it; never a level begun before it.
    if (level != before)
        db->RollbackLevel(level);
    return false;
}

// One upgrade step: adds `column`, optionally fills UUIDs, writes `toVersion`. Only
// adding the column decides the result; the other failures are shown and the step
// goes on. The version is not written over a table that lacks the step's column
// or whose UUID fill was rolled back, so that the step is taken again.
bool runStep(int fromVersion, const QString& column, bool fillUuid)
{
    auto db = requireDB("GoboDBTools.UpdateGoboDatabaseSchema");
    const QString from = QString::number(fromVersion);
    const QString to = QString::number(fromVersion + 1);
    log(QStringLiteral("GoboLib - Updating version ") + from + QStringLiteral(" to version ") + to);

    bool present = false;
    const bool result = addColumn(*db, column, present);
    bool writeStamp = present;
    if (present && fillUuid) {
        QString errors;
        writeStamp = fillUUIDs(db, errors);
        if (!errors.isEmpty()) {
            msg(QStringLiteral("GoboLib Update Error !") + fw::EndOfLine() + errors);
            log(QStringLiteral("GoboLib Update error : ") + errors);
        }
    }
    if (writeStamp)
        writeVersion(db, fromVersion + 1);
    log(QStringLiteral("GoboLib - Update version ") + from + QStringLiteral(" to version ") + to
        + (result ? QStringLiteral(" COMPLETE") : QStringLiteral(" ENCOUNTERED ERRORS")));
    return result;
}

} // namespace

std::shared_ptr<SQLiteDatabase> GoboDB()
{
    std::lock_guard lock(gMutex);
    return gGoboDB;
}

void SetGoboDB(std::shared_ptr<SQLiteDatabase> db)
{
    std::lock_guard lock(gMutex);
    gGoboDB = std::move(db);
}

bool CreateGoboDatabase()
{
    auto db = requireDB("GoboDBTools.CreateGoboDatabase");
    const QString versionTitle = QStringLiteral("Gobo VersionInfo Database Error");
    return LibraryFiles::CreateLibraryFile(
        *db, QStringLiteral("Gobo Database Error"),
        {{ShowDBSchema::CreateTableSQL(LibraryDBSchema::GoboVersionInfo()), versionTitle},
         {LibraryDBSchema::VersionRowInsertSQL(kVersionColumn, LibraryDBSchema::kGoboDatabaseVersion), versionTitle},
         {ShowDBSchema::CreateTableSQL(LibraryDBSchema::GoboLib()), QStringLiteral("Gobo Database Error")}});
}

int64_t GetGoboDatabaseVersion() { return LibraryFiles::ReadVersion(GoboDB(), kVersionColumn); }

void UpdateGoboDatabaseSchema()
{
    msg(QStringLiteral("Gobo Database created with an earlier software version.") + fw::EndOfLine()
        + QStringLiteral("Database will be updated."));
    bool upgrade = true;
    while (upgrade && GetGoboDatabaseVersion() < LibraryDBSchema::kGoboDatabaseVersion) {
        const int64_t version = GetGoboDatabaseVersion();
        if (version == 1)
            upgrade = UpdateGoboDBVersion_From_1_To_2();
        else if (version == 2)
            upgrade = UpdateGoboDBVersion_From_2_To_3();
        else
            upgrade = false; // no step takes this version: stop rather than wait for a change
    }
    if (upgrade)
        msg(QStringLiteral("Gobo Library database updated to v") + QString::number(LibraryDBSchema::kGoboDatabaseVersion));
    else
        msg(QStringLiteral("An error occured while attempting to upgrade the database."));
}

bool UpdateGoboDBVersion_From_1_To_2() { return runStep(1, QStringLiteral("UUID"), true); }

bool UpdateGoboDBVersion_From_2_To_3() { return runStep(2, QStringLiteral("Catagory"), false); }

void DisplayGoboDatabaseError(bool rollback)
{
    auto db = requireDB("GoboDBTools.DisplayGoboDatabaseError");
    const QString eol = fw::EndOfLine();
    msg(QStringLiteral("Gobo Database Error: ") + QString::number(db->ErrorCode()) + eol + eol + db->ErrorMessage());
    if (rollback)
        db->Rollback();
}

std::shared_ptr<RecordSet> GoboDBSelect(const QString& sql)
{
    if (sql.isEmpty())
        return nullptr;
    try {
        return requireDB("GoboDBTools.GoboDBSelect")->SQLSelect(sql);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("GoboDBTools.GoboDBSelect"));
        throw;
    }
}

void BeginGoboDBTransaction() { requireDB("GoboDBTools.BeginGoboDBTransaction")->BeginTransaction(); }

void CommitGoboDBTransaction(bool showError)
{
    auto db = requireDB("GoboDBTools.CommitGoboDBTransaction");
    if (!db->Commit() && showError)
        msg(db->ErrorMessage());
}

} // namespace GoboDBTools
