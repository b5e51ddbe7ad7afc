#include "db/ShowDBTools.h"

#include "common/modAppGlobals.h"
#include "db/IShowDBProvider.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <atomic>

namespace ShowDBTools {
namespace {

std::atomic<IShowDBProvider*> gProvider{nullptr};

// Diagnostic lines of this module are written whatever the debug-log switch says.
void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

std::shared_ptr<SQLiteDatabase> requireShowDB()
{
    auto db = GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    return db;
}

// A failed commit is shown, and then logged, only when the caller asks for it;
// otherwise its error just stays on the connection.
void reportCommitError(const SQLiteDatabase& db, bool showError)
{
    if (showError)
        ReportCommitError(db.ErrorMessage());
}

} // namespace

void ReportCommitError(const QString& message)
{
    Prompts::instance().MsgBox(message);
    log(QStringLiteral("Database Commit Error : ") + message);
}

void SetShowDBProvider(IShowDBProvider* provider) { gProvider.store(provider); }

std::shared_ptr<SQLiteDatabase> GetShowDB()
{
    IShowDBProvider* provider = gProvider.load();
    if (!provider)
        throw NilObjectException(QStringLiteral("No show document is open"));
    return provider->ShowDB();
}

std::shared_ptr<RecordSet> ShowDBSelect(const QString& sql)
{
    if (sql.isEmpty())
        return nullptr;
    try {
        auto db = requireShowDB();
        auto rs = db->SQLSelect(sql);
        if (db->Error())
            ShowDBQuery::LogSelectError(*db, sql);
        return rs;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.ShowDBSelect"));
        throw;
    }
}

bool BeginShowDBTransaction()
{
    // A failed begin goes unreported: its error stays on the connection.
    return requireShowDB()->BeginTransaction();
}

bool CommitShowDBTransaction(bool showError)
{
    auto db = requireShowDB();
    if (db->Commit())
        return true;
    reportCommitError(*db, showError);
    return false;
}

bool CommitShowDBTransaction(SQLiteTransaction& transaction, const SQLiteDatabase& db, bool showError)
{
    if (transaction.Commit())
        return true;
    reportCommitError(db, showError);
    return false;
}

bool DeleteDBTableData(const QString& tableName, QString& errorText)
{
    if (tableName.isEmpty()) {
        errorText = QStringLiteral("No table name");
        return false;
    }
    try {
        return DeleteDBTableData(GetShowDB(), tableName, errorText);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.DeleteDBTableData"));
        throw;
    }
}

bool DeleteDBTableData(const std::shared_ptr<SQLiteDatabase>& db, const QString& tableName, QString& errorText)
{
    if (tableName.isEmpty()) {
        errorText = QStringLiteral("No table name");
        return false;
    }
    if (!db) {
        errorText = QStringLiteral("showDB = nil");
        return false;
    }
    try {
        // The callers pass the program's own table names only; the statement
        // runs the name quoted, the error text names it as the user knows it.
        if (!db->SQLExecute(QStringLiteral("DELETE FROM ") + SQLiteDatabase::QuoteIdentifier(tableName))) {
            errorText = QStringLiteral("ERROR - DELETE FROM ") + tableName + QStringLiteral(" Code: ")
                        + QString::number(db->ErrorCode()) + QStringLiteral(" Message: ") + db->ErrorMessage();
            log(errorText);
            return false;
        }
        errorText.clear();
        return true;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.DeleteDBTableData"));
        throw;
    }
}

} // namespace ShowDBTools
