#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The layout of a new show document (schema version 13), held once as data:
// every table with its columns in CREATE order and their declared types exactly
// as stored files carry them (letter case, the old misspellings and the one
// untyped column included), the indexes, and the order in which a new show
// database is built. The CREATE statements are generated from this description,
// so upgrade steps, reports and imports that name tables and columns literally
// see the same layout on every new document.
namespace ShowDBSchema {

inline constexpr int64_t kShowDatabaseVersion = 13;
inline constexpr int64_t kConsoleDataDatabaseVersion = 1;
inline constexpr int64_t kProfileDatabaseVersion = 5;
inline constexpr int64_t kGoboDatabaseVersion = 3;
inline constexpr int64_t kControlDatabaseVersion = 1;

// The declaration of every table's first column, the row key.
inline constexpr const char* kKeyDeclaration = "integer NOT NULL PRIMARY KEY AUTOINCREMENT";

struct Column {
    QString name;
    QString type; // declared type text; empty for the untyped column
};

// How the column definitions of a CREATE TABLE text are joined. Most tables use
// "," throughout; a few carry a blank after the key column's definition only.
enum class Separator { Comma, BlankAfterKey };

struct Table {
    QString name;
    Separator separator = Separator::Comma;
    QList<Column> columns; // the key column first
};

struct Index {
    QString name;
    QString table;
    QStringList columns;
};

struct Step {
    enum class Kind { CreateTable, InsertVersionRow, CreateIndex };
    Kind kind;
    QString object;     // table or index name
    QString errorTitle; // message title shown when the step fails
};

// All tables, in the order in which a new show database creates them.
const QList<Table>& Tables();
const QList<Index>& Indexes();
// The creation sequence of a new show database, in order.
const QList<Step>& CreationSteps();

// Exact (case-sensitive) lookups; nullptr when there is no such table or index.
const Table* FindTable(const QString& name);
const Index* FindIndex(const QString& name);
// Column names of a table in CREATE order, key included; empty for an unknown table.
QStringList ColumnNames(const QString& table);

QString CreateTableSQL(const Table& table);
QString CreateIndexSQL(const Index& index);
// The insert of the version row; the values are the constants above.
QString VersionRowInsertSQL();

} // namespace ShowDBSchema
