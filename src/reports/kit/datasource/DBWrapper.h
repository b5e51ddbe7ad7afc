#pragma once

#include "platform/text/Dictionary.h"
#include "platform/files/FolderItem.h"
#include "platform/menus/MenuItem.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/IDesignerLink.h"
#include "reports/kit/layout/PrintBand.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;
class SQLitePreparedStatement;

namespace PAF_DatabaseKit {

// A report's data connection: its kind, the live database and the schema.
// Only the kind "sqlite" (any letter case) has a database here; any other kind
// tells the user it is not supported and stays without one, so every
// operation that needs the database raises the nil-object exception.
//
// Every connection it opens is read-only and SQL text of a template runs only
// through the database's guarded select (SQLSelect, Prepare). A database that
// a caller hands over (SQLiteDB) is kept as it is. The error state (Error,
// ErrorCode, ErrorMessage) is the calling thread's own. The wrapper takes no
// lock: a report run works on CloneForRun, made on the main thread. Boxes are
// shown on the main thread only.
class DBWrapper {
public:
    explicit DBWrapper(const QString& kind);
    ~DBWrapper();
    DBWrapper(const DBWrapper&) = delete;
    DBWrapper& operator=(const DBWrapper&) = delete;

    // The connection kind as given.
    QString Type;
    // The schema; the wrapper's own. Emptied by a caller, every schema
    // operation raises the nil-object exception.
    std::shared_ptr<DBInfo> oDBInfo;
    // Set by ForeignKeysAppend, cleared by ForeignKeysClear; nothing else reads it.
    bool HasForeignKeys = false;
    // A statement text kept for callers.
    QString SQL;

    // A copy for a report run, made on the main thread: the same database, a
    // copy of the schema (with the conditions' run-time answers and its own
    // graph), no designer; what the run changes never reaches this wrapper.
    std::shared_ptr<DBWrapper> CloneForRun() const;

    // Connection.
    // Opens the live database's file read-only (never creating it); a database
    // already open is kept. False with the error state set on failure.
    bool Connect();
    void Close();
    bool Commit();
    bool Rollback();
    // The live database; none without one.
    std::shared_ptr<SQLiteDatabase> GetDB() const { return mdb; }
    // Hands over a database (opened or not) as the live database, and to the schema.
    void SQLiteDB(std::shared_ptr<SQLiteDatabase> db);
    FolderItem SQLiteDatabaseFile() const;
    void SQLiteDatabaseFile(const FolderItem& file);
    // Ignored: no codec is built in, and the key is never kept.
    void EncryptionKey(const QString& key);
    QString ConnectionString() const;
    QString SQLiteDataSource() const;

    // Settings forwarded to the live database (SQLite: empty, 0, ignored).
    QString Host() const;
    void Host(const QString& value);
    QString UserName() const;
    void UserName(const QString& value);
    QString Password() const;
    void Password(const QString& value);
    QString DatabaseName() const;
    void DatabaseName(const QString& value);
    QString DataSource() const;
    void DataSource(const QString& value);
    int64_t Port() const;
    void Port(int64_t value);
    bool Error() const;
    int64_t ErrorCode() const;
    QString ErrorMessage() const;

    // Statements.
    // The template's SELECT through the guarded select; none when it fails or
    // is refused (read the error state).
    std::shared_ptr<RecordSet> SQLSelect(const QString& sql);
    bool SQLExecute(const QString& sql);
    // A guarded prepared statement for the SQLite kind; none for other kinds.
    std::shared_ptr<SQLitePreparedStatement> Prepare(const QString& sql);
    QVariant PrepareCube(const QString& sql) const;
    int64_t BindType(const QString& fullFieldName);
    QString GetDBMSDataType(const QString& fullFieldName) const;

    // Schema.
    TableViewList ListTables() const;
    TableViewList ListTablesAndViews() const;
    TableViewList ListViews() const;
    // Loads the schema of the live database with `designer` attached to its
    // questions and progress texts; `keepManualKeys` keeps hand-entered keys.
    void LoadSchema(std::weak_ptr<IDesignerLink> designer, bool keepManualKeys);
    // Loads the template's data-source part: converts the oldest form first,
    // then reads "DBInfo"; True when the template holds one.
    bool LoadFromJSON(const QJsonObject& templateObject);
    void ResetSchema();
    std::shared_ptr<Dictionary> Constants();
    void Constants(std::shared_ptr<Dictionary> constants);
    std::shared_ptr<ForeignKeyList> ForeignKeys() const;
    void ForeignKeysAppend(std::shared_ptr<ForeignKey> key);
    void ForeignKeysClear();
    // Appends the foreign keys that a MySQL server's information schema lists
    // for the connection's database, read with the database name bound; a
    // database without that schema (every one here) adds nothing.
    void ForeignKeysMySQL();

    // Designer menus: trees of MenuItem; a field entry's name is its full name.
    MenuItem::Ptr BuildSchemaMenu() const;
    MenuItem::Ptr BuildSchemaMenu(const QStringList& reportFields, bool wholeTables) const;
    MenuItem::Ptr BuildSchemaMenuCompact() const;

    // Designer checks.
    // True with `message` set at the first field item whose table or field the
    // schema lacks.
    bool CheckForMissingFields(const PAF_PrintKit::BandList& bands, QString& message) const;
    bool IsValidTableFieldName(const QString& name) const;
    // The schema's questions, answered by the designer (negated) or True without one.
    bool AskDesignerOkayToAddTable(DBInfo& schema, const QString& name);
    bool AskDesignerOkayToAddField(DBInfo& schema, const QString& table, const QString& field);
    void MessagesForDesigner(DBInfo& schema, const QString& text);

private:
    struct ForRun {};
    DBWrapper(const QString& kind, ForRun);
    void attachHandlers();
    void db(std::shared_ptr<SQLiteDatabase> database);
    DBInfo& schema() const;
    SQLiteDatabase& live() const;
    bool isKind(const char* kind) const;

    std::shared_ptr<SQLiteDatabase> mdb;
    std::weak_ptr<IDesignerLink> oDesigner;
};

} // namespace PAF_DatabaseKit
