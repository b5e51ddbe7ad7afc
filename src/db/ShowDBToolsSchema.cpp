/*
 * Creates the show database file step by step, reads its version, shows its errors and selects
 * stored profile rows. Creation makes the file, connects and then executes one statement per
 * schema step, with the text supplied by a function that the caller can replace. The profile
 * selects bind a single text key and exist for the open show and for a given connection, the first
 * form calling the second. Failures that raise are labelled with a public function name and raised
 * again, while plain SQL failures come back as a null set, a 0 or a message box.
 */
#include "db/ShowDBToolsSchema.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <sqlite3.h>

namespace ShowDBTools {

namespace {

const QString kDatabaseErrorTitle = QStringLiteral("Show Database Error");

void ShowCreationFailure(const QString& text)
{
    Prompts::instance().MsgBox(kDatabaseErrorTitle + fw::EndOfLine() + fw::EndOfLine() + text);
}

// Turns a missing connection into an exception, so the callers can use the result without a null
// test.
std::shared_ptr<SQLiteDatabase> RequireShowDB()
{
    auto db = GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    return db;
}

// One row of a profile table by one bound text key.
std::shared_ptr<RecordSet> SelectByText(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QString& value)
{
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    auto stmt = db->Prepare(sql);
    if (!stmt)
        return nullptr;
    // Index 0 is the statement's only placeholder. Fixing its type as text keeps a profile named
    // "101" a text in the comparison.
    stmt->BindType(0, SQLitePreparedStatement::Type::Text);
    return stmt->SQLSelect({value});
}

} // namespace

// Looks the step's object up in the schema by name. A table or index the schema does not know
// gives the empty text, and the version row step needs no object at all.
QString DefaultCreationStatement(const ShowDBSchema::Step& step)
{
    switch (step.kind) {
    case ShowDBSchema::Step::Kind::CreateTable:
        if (const auto* t = ShowDBSchema::FindTable(step.object))
            return ShowDBSchema::CreateTableSQL(*t);
        break;
    case ShowDBSchema::Step::Kind::CreateIndex:
        if (const auto* i = ShowDBSchema::FindIndex(step.object))
            return ShowDBSchema::CreateIndexSQL(*i);
        break;
    case ShowDBSchema::Step::Kind::InsertVersionRow: return ShowDBSchema::VersionRowInsertSQL();
    }
    return {};
}

Creation CreateShowDatabaseFile() { return CreateShowDatabaseFile(DefaultCreationStatement); }

Creation CreateShowDatabaseFile(const CreationStatement& statementFor)
{
    try {
        auto db = RequireShowDB();
        // The file must be made before it can be connected to. A failure of either shows one box
        // and returns before any schema step runs.
        if (!db->CreateDatabase()) {
            ShowCreationFailure(QStringLiteral("There was an error when creating the database."));
            return Creation::FileNotMade;
        }
        if (!db->Connect()) {
            ShowCreationFailure(QStringLiteral("There was an error connecting to the database."));
            return Creation::FileNotMade;
        }
        // Every step runs, each in the connection's own transaction state: a failed
        // one is shown with the engine's message and the next step follows. A file
        // that refuses the write itself (a full disk) would refuse every later
        // step too, one box each, for a show without tables: that ends it.
        for (const ShowDBSchema::Step& step : ShowDBSchema::CreationSteps()) {
            if (db->SQLExecute(statementFor(step)))
                continue;
            Prompts::instance().MsgBox(step.errorTitle + fw::EndOfLine() + db->ErrorMessage());
            // Only these two codes stop the loop. Any other failure, such as one bad statement,
            // has been shown and the next step is tried.
            if (const int64_t code = db->ErrorCode(); code == SQLITE_FULL || code == SQLITE_IOERR)
                return Creation::NotWritten;
        }
        // Says that the loop reached its end, not that each step succeeded: a step that failed
        // with another code has only shown its box.
        return Creation::Made;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.CreateShowDatabaseFile"));
        // Raises the same exception object again, so its type and the name set above are kept.
        throw;
    }
}

// Returns 0 when the select fails, when there is no version row and when the column is missing, so
// 0 means no known version.
int64_t GetShowDatabaseVersion()
{
    try {
        auto db = RequireShowDB();
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"));
        if (rs && rs->RecordCount() > 0) {
            const DatabaseField* f = rs->Field(QStringLiteral("ShowDatabaseVersion"));
            const int64_t version = f ? f->IntegerValue() : 0;
            rs->Close();
            return version;
        }
        return 0;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.GetShowDatabaseVersion"));
        throw;
    }
}

void DisplayShowDatabaseError(bool rollback)
{
    try {
        auto db = RequireShowDB();
        // Code and message are read before the rollback below, which runs on the same connection
        // and could replace them.
        Prompts::instance().MsgBox(QStringLiteral("Show Database Error: ") + QString::number(db->ErrorCode()) + fw::EndOfLine()
                                   + fw::EndOfLine() + db->ErrorMessage());
        if (rollback)
            db->Rollback();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.DisplayShowDatabaseError"));
        throw;
    }
}

std::shared_ptr<RecordSet> SelectProfileForName(const std::shared_ptr<SQLiteDatabase>& show, const QString& profileName)
{
    if (profileName.isEmpty())
        return nullptr;
    return RenameFailures("ShowDBTools.GetProfileForName", [&]() -> std::shared_ptr<RecordSet> {
        auto rs = SelectByText(show, QStringLiteral("SELECT * FROM Profile_FixtureProfiles WHERE Name = ?"), profileName);
        // An empty set becomes null, so a caller that gets a set can rely on it having at least
        // one row.
        return rs && rs->RecordCount() > 0 ? rs : nullptr;
    });
}

std::shared_ptr<RecordSet> SelectProfileForName(const QString& profileName)
{
    // Tested before RequireShowDB, so an empty name gives null even when no show is open, where
    // any other name raises.
    if (profileName.isEmpty())
        return nullptr;
    return RenameFailures("ShowDBTools.GetProfileForName", [&] { return SelectProfileForName(RequireShowDB(), profileName); });
}

// Works as the lookup by name does, including null for an empty key or no match.
std::shared_ptr<RecordSet> SelectProfileForUUID(const std::shared_ptr<SQLiteDatabase>& show, const QString& uuid)
{
    if (uuid.isEmpty())
        return nullptr;
    return RenameFailures("ShowDBTools.GetProfileForUUID", [&]() -> std::shared_ptr<RecordSet> {
        auto rs = SelectByText(show, QStringLiteral("SELECT * FROM Profile_FixtureProfiles WHERE UUID = ?"), uuid);
        return rs && rs->RecordCount() > 0 ? rs : nullptr;
    });
}

std::shared_ptr<RecordSet> SelectProfileForUUID(const QString& uuid)
{
    if (uuid.isEmpty())
        return nullptr;
    return RenameFailures("ShowDBTools.GetProfileForUUID", [&] { return SelectProfileForUUID(RequireShowDB(), uuid); });
}

// Unlike the profile lookups, this neither turns away an empty name nor turns an empty set into
// null. Callers must expect a set without rows for a profile that has no wheel loads, and null
// when the statement cannot be prepared.
std::shared_ptr<RecordSet> SelectProfileWheelLoads(const std::shared_ptr<SQLiteDatabase>& show, const QString& profileName)
{
    return RenameFailures("ShowDBTools.GetProfileWheelLoads", [&] {
        return SelectByText(show, QStringLiteral("SELECT * FROM Profile_WheelLoad WHERE WheelLoad_ProfileName = ?"), profileName);
    });
}

std::shared_ptr<RecordSet> SelectProfileWheelLoads(const QString& profileName)
{
    return RenameFailures("ShowDBTools.GetProfileWheelLoads",
                          [&] { return SelectProfileWheelLoads(RequireShowDB(), profileName); });
}

} // namespace ShowDBTools
