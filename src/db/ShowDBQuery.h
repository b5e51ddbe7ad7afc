#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class DatabaseField;
class RecordSet;
class SQLiteDatabase;

// Small pieces the show database helpers share: reaching the open show's connection,
// bound selects, and the message renaming of the ShowDBTools functions.
namespace ShowDBQuery {

// The open show's connection; NilObjectException when no show is open or the
// document holds no connection.
std::shared_ptr<SQLiteDatabase> RequireShowDB();

// Prepares `sql` on the open show and runs it with `values` bound in order
// (integers as integers, texts as text; never pasted into the SQL). Null when it
// fails; with `logFailure` the failure is written to the debug log as the logged
// select writes it.
std::shared_ptr<RecordSet> Select(const QString& sql, const QVariantList& values, bool logFailure);
// Executes a bound statement on the open show; false when it fails.
bool Execute(const QString& sql, const QVariantList& values);

bool HasRows(const std::shared_ptr<RecordSet>& rs);

// The debug-log line of a failed select on that connection:
// "ERROR SQLSelect : <sql> ErrorCode : <code> Message: <message>".
QString SelectErrorLine(const SQLiteDatabase& db, const QString& sql);
// Writes that line to the debug log, always.
void LogSelectError(const SQLiteDatabase& db, const QString& sql);
// The current row's column of that name; NilObjectException when the set has none.
DatabaseField& RequireField(RecordSet& rs, const QString& column);

// A new row key: 32 upper-case hexadecimal digits.
QString NewRowUUID();

// Runs `f`; an OrvException raised in it gets `name` as its message and is raised again.
template <class F>
auto Renamed(const char* name, F&& f) -> decltype(f());

// A record of class T (a UUID-keyed record class of the records layer) bound to the
// open show and `table`, filled from the set's current row. Null when there is no
// row or the row could not be loaded, so no caller saves an empty record over data.
template <class T>
std::unique_ptr<T> RecordFromRow(const std::shared_ptr<RecordSet>& rs, const QString& table);
// The same bound to `db` (a show or a library connection) instead of the open show.
template <class T>
std::unique_ptr<T> RecordFromRow(const std::shared_ptr<RecordSet>& rs, const std::shared_ptr<SQLiteDatabase>& db,
                                 const QString& table);
// One such record per row, in the set's order; rows that cannot be loaded are left out.
template <class T>
std::vector<std::unique_ptr<T>> RecordsFromRows(const std::shared_ptr<RecordSet>& rs, const QString& table);
template <class T>
std::vector<std::unique_ptr<T>> RecordsFromRows(const std::shared_ptr<RecordSet>& rs, const std::shared_ptr<SQLiteDatabase>& db,
                                                const QString& table);

} // namespace ShowDBQuery

#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"

template <class F>
auto ShowDBQuery::Renamed(const char* name, F&& f) -> decltype(f())
{
    return RenameFailures(name, std::forward<F>(f));
}

template <class T>
std::unique_ptr<T> ShowDBQuery::RecordFromRow(const std::shared_ptr<RecordSet>& rs, const std::shared_ptr<SQLiteDatabase>& db,
                                              const QString& table)
{
    if (!HasRows(rs) || rs->AfterLastRow())
        return nullptr;
    auto record = std::make_unique<T>(db, table);
    record->LoadFromRecordSet(rs.get());
    if (record->Error() || record->IsNew())
        return nullptr;
    return record;
}

template <class T>
std::unique_ptr<T> ShowDBQuery::RecordFromRow(const std::shared_ptr<RecordSet>& rs, const QString& table)
{
    if (!HasRows(rs) || rs->AfterLastRow())
        return nullptr;
    return RecordFromRow<T>(rs, RequireShowDB(), table);
}

template <class T>
std::vector<std::unique_ptr<T>> ShowDBQuery::RecordsFromRows(const std::shared_ptr<RecordSet>& rs,
                                                             const std::shared_ptr<SQLiteDatabase>& db, const QString& table)
{
    std::vector<std::unique_ptr<T>> records;
    if (!rs)
        return records;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        if (auto r = RecordFromRow<T>(rs, db, table))
            records.push_back(std::move(r));
    return records;
}

template <class T>
std::vector<std::unique_ptr<T>> ShowDBQuery::RecordsFromRows(const std::shared_ptr<RecordSet>& rs, const QString& table)
{
    if (!rs)
        return {};
    return RecordsFromRows<T>(rs, RequireShowDB(), table);
}
