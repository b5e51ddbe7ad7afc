#pragma once

#include "db/SQLiteBinder.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Column layout of a statement's result: names, and for each column the table and
// column it comes from, so a record set can write an edited row back by its key.
struct RecordSetColumns {
    QStringList names;
    QStringList originTables; // empty for an expression column
    QStringList originColumns;
    int keyColumn = -1; // result column holding the source table's integer primary key
    QString keyTable;
    QString keyName;
    int columnIndex(const QString& name) const; // case-insensitive; -1 when absent
};

// One compiled statement kept by its connection. Finalised when the last user lets go
// (the connection closes with sqlite3_close_v2, so a late finalise is safe).
class SQLiteStatementEntry {
public:
    explicit SQLiteStatementEntry(sqlite3_stmt* stmt) : mStmt(stmt) {}
    ~SQLiteStatementEntry();
    SQLiteStatementEntry(const SQLiteStatementEntry&) = delete;
    SQLiteStatementEntry& operator=(const SQLiteStatementEntry&) = delete;

    sqlite3_stmt* stmt() const { return mStmt; }
    // The result layout, worked out once and again after SQLite re-prepared the statement.
    std::shared_ptr<const RecordSetColumns> columns(sqlite3* db);
    // Where the texts of the current run are bound from (used under the connection's lock).
    SQLiteTextArena& textArena() { return mTextArena; }

private:
    // Declared first, so it outlives the statement the destructor finalises.
    SQLiteTextArena mTextArena;
    sqlite3_stmt* mStmt;
    std::shared_ptr<const RecordSetColumns> mColumns;
    int mColumnsReprepare = -1;
};
