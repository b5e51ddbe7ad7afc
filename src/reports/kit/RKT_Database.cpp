/*
 * Runs report selects and turns a database error into a thrown exception, deciding by the
 * database's error state right after the query and not by the rows it returned.
 */
#include "reports/kit/RKT_Database.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

namespace RKT_Database {

namespace {
// Hands the same reference back, so that a caller can check and dereference in one expression, as
// the select does.
const std::shared_ptr<SQLiteDatabase>& required(const std::shared_ptr<SQLiteDatabase>& db)
{
    if (!db)
        throw NilObjectException();
    return db;
}
} // namespace

DatabaseException::DatabaseException(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    required(db);
    QString message;
    if (db->Error()) {
        ErrorCode = db->ErrorCode();
        ErrorMessage = db->ErrorMessage();
        message = QStringLiteral("%1: %2").arg(ErrorCode).arg(ErrorMessage);
    } else {
        ErrorMessage = QStringLiteral("Unknown error");
    }
    if (!sql.isEmpty())
        message += QStringLiteral("\n   ") + sql;
    setMessage(message);
}

DatabaseException::DatabaseException(const QString& message, const QString& sql)
{
    QString text;
    if (!message.isEmpty())
        text = message;
    if (!sql.isEmpty())
        text += QStringLiteral("\n      ") + sql;
    setMessage(text);
}

std::shared_ptr<RecordSet> SQLSelectOrRaise(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    std::shared_ptr<RecordSet> rows = required(db)->SQLSelect(sql);
    // The message constructor leaves ErrorCode at 0 and ErrorMessage empty, so the exception's
    // text alone carries the failure.
    if (db->Error())
        throw DatabaseException(db->ErrorMessage(), sql);
    return rows;
}

} // namespace RKT_Database
