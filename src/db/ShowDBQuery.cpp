/*
 * Runs bound SQL on the open show's connection. Select and Execute both get the connection through
 * RequireShowDB, so they throw when there is none, then let PrepareTyped prepare the statement and
 * declare the parameter types before the values are passed to the run. A statement that cannot be
 * prepared or run is reported as null or false, not as an exception.
 */
#include "db/ShowDBQuery.h"

#include "common/KE_UUID.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"

namespace ShowDBQuery {

std::shared_ptr<SQLiteDatabase> RequireShowDB()
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    return db;
}

namespace {

std::shared_ptr<SQLitePreparedStatement> PrepareTyped(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    auto stmt = db.Prepare(sql);
    if (!stmt)
        return nullptr;
    for (int i = 0; i < values.size(); ++i) {
        // Just Int and LongLong are declared as integers; other types, a double or an unsigned int
        // included, become Text. Positions count from 0, so the values 7 and "A" give Integer at 0
        // and Text at 1.
        const int type = values.at(i).typeId();
        stmt->BindType(i, type == QMetaType::LongLong || type == QMetaType::Int ? SQLitePreparedStatement::Type::Integer
                                                                                : SQLitePreparedStatement::Type::Text);
    }
    return stmt;
}

} // namespace

std::shared_ptr<RecordSet> Select(const QString& sql, const QVariantList& values, bool logFailure)
{
    auto db = RequireShowDB();
    auto stmt = PrepareTyped(*db, sql, values);
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect(values) : nullptr;
    // Covers a failed prepare as well as a failed run, since both leave rs null.
    if (!rs && logFailure)
        LogSelectError(*db, sql);
    return rs;
}

QString SelectErrorLine(const SQLiteDatabase& db, const QString& sql)
{
    return QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" ErrorCode : ") + QString::number(db.ErrorCode())
           + QStringLiteral(" Message: ") + db.ErrorMessage();
}

void LogSelectError(const SQLiteDatabase& db, const QString& sql)
{
    modAppGlobals::WriteDebugLog(SelectErrorLine(db, sql), true);
}

bool Execute(const QString& sql, const QVariantList& values)
{
    auto db = RequireShowDB();
    auto stmt = PrepareTyped(*db, sql, values);
    return stmt && stmt->SQLExecute(values);
}

bool HasRows(const std::shared_ptr<RecordSet>& rs) { return rs && rs->RecordCount() > 0; }

DatabaseField& RequireField(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    if (!f)
        throw NilObjectException(QStringLiteral("No column ") + column);
    return *f;
}

QString NewRowUUID() { return KE_UUID::GetUUID(); }

} // namespace ShowDBQuery
