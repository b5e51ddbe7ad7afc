#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class IShowDBProvider;
class RecordSet;
class SQLiteDatabase;
class SQLiteTransaction;

// How the whole program reaches the open show's database.
namespace ShowDBTools {

// The open show document, or none (nullptr: no show open). Not owned; the document
// sets itself when it opens and clears it when it closes. Thread-safe.
void SetShowDBProvider(IShowDBProvider* provider);

// The open show's connection; null when the document holds none.
// Throws NilObjectException when no show is open.
std::shared_ptr<SQLiteDatabase> GetShowDB();

// Runs a select on the show database; null (and one log line) when it fails; null at
// once for an empty text. No show open or no connection: NilObjectException
// with the message "ShowDBTools.ShowDBSelect".
std::shared_ptr<RecordSet> ShowDBSelect(const QString& sql);

// Begins a transaction (a savepoint when this thread already has one open).
// A failure is returned and not reported. No show or no connection: NilObjectException.
bool BeginShowDBTransaction();
// Commits the innermost level; a failure is returned, and only when showError is True
// shown in a message box and then logged. No open transaction: success.
bool CommitShowDBTransaction(bool showError);
// The same for a guard's level on any connection: a failure is returned (shown
// and then logged when showError is True), and the guard then rolls the level
// back, so no transaction is left open after it.
bool CommitShowDBTransaction(SQLiteTransaction& transaction, const SQLiteDatabase& db, bool showError);
// Shows a failed commit's message in a message box and then logs it, as the
// commits above do with showError True.
void ReportCommitError(const QString& message);

// Empties a table of the open show. `tableName` is one of the program's own
// table names. False with the reason in errorText otherwise: "No table name",
// "showDB = nil", or "ERROR - DELETE FROM <table> Code: <n> Message: <text>",
// which also goes to the debug log. Opens no transaction of its own. No show
// open: NilObjectException with the message "ShowDBTools.DeleteDBTableData".
bool DeleteDBTableData(const QString& tableName, QString& errorText);
// The same on the connection a worker was handed (null: "showDB = nil").
bool DeleteDBTableData(const std::shared_ptr<SQLiteDatabase>& db, const QString& tableName, QString& errorText);

} // namespace ShowDBTools
