#include "db/GoboDBTools.h"

#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "db/LibraryDBSchema.h"
#include "db/LibraryFiles.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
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

bool writeVersion(const std::shared_ptr<SQLiteDatabase>& db, int64_t version)
{
    QString error;
    bool rowFound = false;
    if (LibraryFiles::WriteVersion(db, kVersionColumn, version, error, rowFound))
        return true;
    if (!rowFound)
        msg(QStringLiteral("Unable to update GoboLib version."));
    else
        msg(QStringLiteral("GoboLib Database Update Error.") + fw::EndOfLine() + error);
    return false;
}

// Gives every row a new UUID; the rows are collected first so the walk never
// depends on a table it is changing. Returns the error list (empty when all went well).
QString fillUUIDs(SQLiteDatabase& db)
{
    const QString eol = fw::EndOfLine();
    QString errors;
    RecordSetPtr rs = db.SQLSelect(QStringLiteral("SELECT rowID FROM GoboLib ORDER BY rowID"));
    if (!rs) {
        errors += db.ErrorMessage() + eol;
        return errors;
    }
    std::vector<int64_t> rowIDs;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        rowIDs.push_back(rs->IdxField(1)->IntegerValue());
    rs->Close();
    auto update = db.Prepare(QStringLiteral("UPDATE GoboLib SET UUID = ? WHERE rowID = ?"));
    if (!update) {
        errors += db.ErrorMessage() + eol;
        return errors;
    }
    for (int64_t id : rowIDs) {
        if (!update->SQLExecute({KE_UUID::GetUUID(), QVariant::fromValue<qint64>(id)}))
            errors += db.ErrorMessage() + eol;
    }
    return errors;
}

// One upgrade step: adds `column`, optionally fills UUIDs, writes `toVersion`; all
// of it lands together or not at all.
bool runStep(int fromVersion, const QString& column, bool fillUuid)
{
    auto db = requireDB("GoboDBTools.UpdateGoboDatabaseSchema");
    const QString from = QString::number(fromVersion);
    const QString to = QString::number(fromVersion + 1);
    log(QStringLiteral("GoboLib - Updating version ") + from + QStringLiteral(" to version ") + to);

    bool result = false;
    SQLiteTransaction tx(db);
    if (!tx.Began()) {
        msg(QStringLiteral("GoboLib Database Update Error.") + fw::EndOfLine() + db->ErrorMessage());
    } else {
        bool present = false;
        result = addColumn(*db, column, present);
        bool ok = present;
        if (ok && fillUuid) {
            const QString errors = fillUUIDs(*db);
            if (!errors.isEmpty()) {
                msg(QStringLiteral("GoboLib Update Error !") + fw::EndOfLine() + errors);
                log(QStringLiteral("GoboLib Update error : ") + errors);
                ok = false;
            }
        }
        if (ok)
            ok = writeVersion(db, fromVersion + 1);
        if (ok && !tx.Commit()) {
            msg(QStringLiteral("GoboLib Update Error !") + fw::EndOfLine() + db->ErrorMessage());
            ok = false;
        }
        if (!ok) {
            tx.Rollback();
            result = false;
        }
    }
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
        if (upgrade && GetGoboDatabaseVersion() <= version)
            upgrade = false;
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
