/*
 * Traces the result columns of a compiled statement to their source tables and finds the one that
 * can serve as a row's key. The layout is kept beside the statement and shared with callers. The
 * statement must outlive neither its entry nor the layout's next rebuild check, which reads its
 * counter.
 */
#include "db/SQLiteStatementEntry.h"

#include <sqlite3.h>

int RecordSetColumns::columnIndex(const QString& name) const
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

SQLiteStatementEntry::~SQLiteStatementEntry()
{
    if (mStmt)
        sqlite3_finalize(mStmt);
}

std::shared_ptr<const RecordSetColumns> SQLiteStatementEntry::columns(sqlite3* db)
{
    // The last argument, 0, leaves SQLite's counter unreset, so its value can be compared between
    // calls.
    const int reprepare = sqlite3_stmt_status(mStmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (mColumns && reprepare == mColumnsReprepare)
        return mColumns;
    // A new object rather than a refill, so holders of the earlier layout keep it unchanged.
    auto cols = std::make_shared<RecordSetColumns>();
    const int n = sqlite3_column_count(mStmt);
    for (int i = 0; i < n; ++i) {
        cols->names << QString::fromUtf8(sqlite3_column_name(mStmt, i));
        const char* table = sqlite3_column_table_name(mStmt, i);
        const char* origin = sqlite3_column_origin_name(mStmt, i);
        cols->originTables << (table ? QString::fromUtf8(table) : QString());
        cols->originColumns << (origin ? QString::fromUtf8(origin) : QString());
        // The first match wins: with integer keys of two joined tables at columns 0 and 3,
        // keyColumn stays 0.
        if (cols->keyColumn < 0 && table && origin) {
            const char* type = nullptr;
            int notNull = 0, primaryKey = 0, autoInc = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(mStmt, i), table, origin, &type, nullptr, &notNull,
                                              &primaryKey, &autoInc)
                    == SQLITE_OK
                && primaryKey && type && sqlite3_stricmp(type, "integer") == 0) {
                cols->keyColumn = i;
                cols->keyTable = cols->originTables.last();
                cols->keyName = cols->originColumns.last();
            }
        }
    }
    mColumns = cols;
    mColumnsReprepare = reprepare;
    return mColumns;
}
