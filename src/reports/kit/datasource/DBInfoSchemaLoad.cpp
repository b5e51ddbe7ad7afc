// DBInfo: loading the schema of a live database.
#include "reports/kit/datasource/DBInfo.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/pathkit/PAF_PathKit.h"

namespace PAF_DatabaseKit {

namespace {

// The lists are read with bound queries, so no name from the database ever
// becomes SQL text.
const QString kObjectsSql = QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?");
const QString kForeignKeysSql = QStringLiteral(
    "SELECT \"table\" AS parent, \"from\" AS child_column, \"to\" AS parent_column FROM pragma_foreign_key_list(?)");

// Gives null when the statement cannot be prepared, so callers test the result as well as the
// database's error state. Index 0 is the first question mark.
std::shared_ptr<RecordSet> select(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QString& argument)
{
    auto stmt = db->Prepare(sql);
    if (!stmt)
        return nullptr;
    return stmt->Select([&argument](SQLiteBinder& b) { b.Text(0, argument); });
}

} // namespace

void DBInfo::SchemaLoad(const std::shared_ptr<SQLiteDatabase>& db, bool keepManualKeys)
{
    // Stored before the null test, so a null database detaches the schema from its old one while
    // the loaded lists stay as they are.
    mDB = db;
    if (!db)
        return;
    if (OnMainThread())
        mbDontSortFieldnames = DontSortPreference();
    // A report never writes to its data source: a connection it opens is
    // read-only. A SQLite database without a file is an empty one in memory.
    const bool connected = db->IsConnected() || (db->DatabaseFile().isEmpty() ? db->CreateDatabase() : db->ConnectReadOnly());
    // This exit comes before Reset: a failed connection leaves the earlier tables and keys in
    // place, although the schema already points to the new database.
    if (!connected) {
        raiseMessage(QStringLiteral("Couldnt not connect to the database."));
        return;
    }
    // Hand-entered keys cannot be read back from the database, so they are copied before Reset and
    // appended after the database's own keys.
    ForeignKeyList saved;
    if (keepManualKeys)
        for (const auto& key : *aroForeignKeys)
            if (key->ManualEntry)
                saved.push_back(key->Clone());
    Reset();
    raiseMessage(QStringLiteral("Processing Tables..."));
    GetTables();
    raiseMessage(QStringLiteral("Processing Views..."));
    GetViews();
    raiseMessage(QStringLiteral("Processing Foreign Keys..."));
    GetForeignKeys();
    if (keepManualKeys)
        for (const auto& key : saved)
            aroForeignKeys->push_back(key->Clone());
    raiseMessage(QStringLiteral("Calculating Relationship Paths..."));
    // The graph is built from the tables and keys, so it has to wait until the saved keys are back
    // in the list.
    PAF_PathKit::BuildTableGraph(*this);
    raiseMessage(QString());
}

void DBInfo::GetTables()
{
    auto rows = select(mDB, kObjectsSql, QStringLiteral("table"));
    if (!rows || mDB->Error())
        return;
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        const QString name = rows->FieldText(QStringLiteral("name"));
        raiseMessage(QStringLiteral("Processing ") + name);
        // The name filter runs first, so the handler is not asked about a table that the filter
        // already rejects.
        if (!IsOkayToUse(name) || !okayToAddTableView(name))
            continue;
        auto table = std::make_shared<TableViewInfo>();
        table->Type = eType::Table;
        table->Name = name;
        // Type and Name have to be set by now, since the call itself passes only the database and
        // the schema, not which table to read.
        table->GetFieldSchema(mDB, *this);
        maroTablesViews.push_back(std::move(table));
    }
}

void DBInfo::GetViews()
{
    if (mDB)
        GetViews_SQLite();
}

void DBInfo::GetViews_SQLite()
{
    auto rows = select(mDB, kObjectsSql, QStringLiteral("view"));
    if (!rows || mDB->Error())
        return;
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        const QString name = rows->FieldText(QStringLiteral("name"));
        // Views skip the IsOkayToUse filter that tables go through; the handler alone decides.
        if (!okayToAddTableView(name))
            continue;
        auto view = std::make_shared<TableViewInfo>();
        view->Type = eType::View;
        view->Name = name;
        view->GetFieldSchema(mDB, *this);
        maroTablesViews.push_back(std::move(view));
    }
}

void DBInfo::GetForeignKeys()
{
    if (!mDB)
        return;
    GetForeignKeys_SQLite();
    // The kind is set to SQLite even when reading the keys stopped early.
    mDatabaseType = SQLGeneratorRKT::eDatabaseType::SQLite;
}

void DBInfo::GetForeignKeys_SQLite()
{
    auto tables = select(mDB, kObjectsSql, QStringLiteral("table"));
    if (!tables || mDB->Error())
        return;
    // This walks the database's full table list, not the tables GetTables kept, so a key can name
    // a table that the schema left out.
    for (; !tables->AfterLastRow(); tables->MoveNext()) {
        const QString table = tables->FieldText(QStringLiteral("name"));
        auto rows = select(mDB, kForeignKeysSql, table);
        // A database error ends the whole read and keeps the keys found so far. A null result
        // without an error skips just this table.
        if (mDB->Error())
            return;
        if (!rows)
            continue;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            auto key = std::make_shared<ForeignKey>();
            key->Table = table;
            key->Column = rows->FieldText(QStringLiteral("child_column"));
            key->ForeignTable = rows->FieldText(QStringLiteral("parent"));
            key->ForeignColumn = rows->FieldText(QStringLiteral("parent_column"));
            // Called once all four parts are filled in; BuildJoinArray later uses the name as a
            // join condition.
            key->CreateName();
            aroForeignKeys->push_back(std::move(key));
        }
    }
}

int64_t DBInfo::FindBindType(const QString& table, const QString& field) const
{
    const auto entry = FindTableView(table);
    return entry ? entry->FindBindType(field, mDB) : -1;
}

} // namespace PAF_DatabaseKit
