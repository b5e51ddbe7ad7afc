/*
 * Ties a data source's connection to its schema, so that callers reach both through one object.
 * The wrapper and its DBInfo point to the same database, and db() changes both together. Handlers
 * on the schema send its progress texts and questions back to the wrapper during a load, which is
 * why the destructor takes them off. Statement calls go to the live database and schema calls to
 * the DBInfo, and each raises the nil-object exception when its target is missing. CloneForRun
 * pairs a copied schema with the same connection.
 */
#include "reports/kit/datasource/DBWrapper.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/strings/mStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PAF_DatabaseKit {

namespace {

// For these kinds ConnectionString lists host, port, database and user instead of a file.
const char* const kServerKinds[] = {"CubeSQL", "PostgreSQL", "MySQL", "Informix"};

// Each key comes back as one text, such as "orders.customer_id -> customers.id", which the
// ForeignKey constructor receives whole. The parameter is the schema that holds the referenced
// tables.
const QString kMySQLForeignKeysSql = QStringLiteral(
    "SELECT CONCAT(table_name, '.', column_name, ' -> ', referenced_table_name, '.', referenced_column_name) AS list_of_fks "
    "FROM INFORMATION_SCHEMA.KEY_COLUMN_USAGE WHERE REFERENCED_TABLE_SCHEMA = ? AND REFERENCED_TABLE_NAME IS NOT NULL "
    "ORDER BY TABLE_NAME, COLUMN_NAME");

} // namespace

// Every kind gets a schema with handlers, but only "sqlite" gets a database. For another kind
// live() throws until db() is given one.
DBWrapper::DBWrapper(const QString& kind) : Type(kind), oDBInfo(std::make_shared<DBInfo>())
{
    attachHandlers();
    if (isKind("sqlite")) {
        db(SQLiteDatabase::create());
        return;
    }
    const QString message = mStrings::Database_type_not_suppor();
    // A message box may be shown on the main thread only, so other threads write the text to the
    // log.
    if (OnMainThread())
        Prompts::instance().MsgBox(message);
    else
        DebugLog::write(message);
}

// Leaves the schema and the database unset and attaches no handlers. CloneForRun fills these in,
// so no database is created just to be replaced.
DBWrapper::DBWrapper(const QString& kind, ForRun) : Type(kind) {}

DBWrapper::~DBWrapper()
{
    // The schema is shared and can outlive this wrapper. Its handlers hold a plain pointer to the
    // wrapper, so leaving them attached would let a later load call a destroyed object.
    if (oDBInfo) {
        oDBInfo->Message = nullptr;
        oDBInfo->OkayToAddTableView = nullptr;
        oDBInfo->OkayToAddField = nullptr;
    }
}

void DBWrapper::attachHandlers()
{
    oDBInfo->Message = [this](DBInfo& schema, const QString& text) { MessagesForDesigner(schema, text); };
    oDBInfo->OkayToAddTableView = [this](DBInfo& schema, const QString& name) { return AskDesignerOkayToAddTable(schema, name); };
    oDBInfo->OkayToAddField = [this](DBInfo& schema, const QString& table, const QString& field) {
        return AskDesignerOkayToAddField(schema, table, field);
    };
}

std::shared_ptr<DBWrapper> DBWrapper::CloneForRun() const
{
    std::shared_ptr<DBWrapper> copy(new DBWrapper(Type, ForRun{}));
    // The schema has to be in place before attachHandlers, which uses it without a null test. The
    // copy needs handlers of its own, because the original's point to the original wrapper. The
    // connection is shared rather than opened again, and the designer link is not carried over.
    copy->oDBInfo = std::shared_ptr<DBInfo>(schema().Clone());
    copy->attachHandlers();
    copy->mdb = mdb;
    copy->HasForeignKeys = HasForeignKeys;
    copy->SQL = SQL;
    return copy;
}

bool DBWrapper::isKind(const char* kind) const { return fw::TextEquals(Type, QLatin1String(kind)); }

DBInfo& DBWrapper::schema() const
{
    if (!oDBInfo)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper: no schema"));
    return *oDBInfo;
}

SQLiteDatabase& DBWrapper::live() const
{
    if (!mdb)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper: no database"));
    return *mdb;
}

// A null database is accepted and passed on to the schema as well; from then on live() throws.
void DBWrapper::db(std::shared_ptr<SQLiteDatabase> database)
{
    mdb = std::move(database);
    if (oDBInfo)
        oDBInfo->SetDatabase(mdb);
}

// ---- connection ----------------------------------------------------------------------

bool DBWrapper::Connect()
{
    SQLiteDatabase& database = live();
    // A connection that is already open is used in whatever mode it was opened; a new one is
    // opened read-only.
    return database.IsConnected() || database.ConnectReadOnly();
}

void DBWrapper::Close() { live().Close(); }

bool DBWrapper::Commit() { return live().Commit(); }

bool DBWrapper::Rollback() { return live().Rollback(); }

void DBWrapper::SQLiteDB(std::shared_ptr<SQLiteDatabase> database) { db(std::move(database)); }

FolderItem DBWrapper::SQLiteDatabaseFile() const
{
    // An invalid item stands for two cases: no database at all, and a database without a file.
    if (!mdb || mdb->DatabaseFile().isEmpty())
        return FolderItem();
    return FolderItem(mdb->DatabaseFile());
}

void DBWrapper::SQLiteDatabaseFile(const FolderItem& file)
{
    // Without a database the file is dropped silently, unlike the calls that go through live() and
    // throw.
    if (mdb)
        mdb->SetDatabaseFile(file.NativePath());
}

void DBWrapper::EncryptionKey(const QString&) {}

QString DBWrapper::ConnectionString() const
{
    if (isKind("ODBC")) {
        const QStringList items = DataSource().split(QLatin1Char(';'));
        // Both items are read below, so a shorter list raises the exception before items[1] is
        // touched.
        if (items.size() < 2)
            throw OutOfBoundsException(QStringLiteral("PAF_DatabaseKit.DBWrapper.ConnectionString"));
        return QStringLiteral("ODBC,") + fw::NthField(items[0], QStringLiteral("="), 2) + QLatin1Char(',')
               + fw::NthField(items[1], QStringLiteral("="), 2);
    }
    // Host and UserName give empty texts and Port gives 0, so a "MySQL" wrapper on the file
    // shop.db yields "MySQL,,0,shop.db,". Without a database Host() throws, so no text is
    // returned.
    for (const char* kind : kServerKinds)
        if (isKind(kind))
            return Type + QLatin1Char(',') + Host() + QLatin1Char(',') + QString::number(Port()) + QLatin1Char(',')
                   + DatabaseName() + QLatin1Char(',') + UserName();
    // Every kind not handled above ends here, not just "sqlite".
    return SQLiteDataSource();
}

QString DBWrapper::SQLiteDataSource() const
{
    // The Base64 of the file's absolute path, which the connection window's
    // reader decodes back to the same file.
    QString text = QStringLiteral("SQLite,");
    // Without a file the result is just "SQLite,". Base64 has no comma in its alphabet, so the
    // first comma still separates kind and path whatever the path contains.
    const FolderItem file = SQLiteDatabaseFile();
    if (file.IsValid())
        text += QString::fromLatin1(QFileInfo(file.NativePath()).absoluteFilePath().toUtf8().toBase64());
    return text;
}

QString DBWrapper::Host() const
{
    // Called for its exception alone: a missing database raises an error, and an existing one
    // gives an empty text. The user name and password work the same way, for reading and for
    // setting.
    live();
    return {};
}

void DBWrapper::Host(const QString&) { live(); }

QString DBWrapper::UserName() const
{
    live();
    return {};
}

void DBWrapper::UserName(const QString&) { live(); }

QString DBWrapper::Password() const
{
    live();
    return {};
}

void DBWrapper::Password(const QString&) { live(); }

QString DBWrapper::DatabaseName() const
{
    live();
    const FolderItem file = SQLiteDatabaseFile();
    // The placeholder means that a database exists but has no file, since a missing database has
    // already thrown. Callers get a non-empty text either way, so testing for empty does not
    // reveal this case.
    return file.IsValid() ? file.Name() : QStringLiteral("*** NO DATABASE FILE SELECTED ***");
}

void DBWrapper::DatabaseName(const QString&) {}

QString DBWrapper::DataSource() const { return {}; }

void DBWrapper::DataSource(const QString&) {}

int64_t DBWrapper::Port() const { return 0; }

void DBWrapper::Port(int64_t) {}

bool DBWrapper::Error() const { return live().Error(); }

int64_t DBWrapper::ErrorCode() const { return live().ErrorCode(); }

QString DBWrapper::ErrorMessage() const { return live().ErrorMessage(); }

// ---- statements ----------------------------------------------------------------------

std::shared_ptr<RecordSet> DBWrapper::SQLSelect(const QString& sql) { return live().SelectGuarded(sql); }

bool DBWrapper::SQLExecute(const QString& sql) { return live().SQLExecute(sql); }

std::shared_ptr<SQLitePreparedStatement> DBWrapper::Prepare(const QString& sql)
{
    // Tested before live(), so another kind gets null instead of an exception even when it has no
    // database.
    if (!isKind("sqlite"))
        return nullptr;
    return live().PrepareGuarded(sql);
}

QVariant DBWrapper::PrepareCube(const QString&) const { return {}; }

int64_t DBWrapper::BindType(const QString& fullFieldName)
{
    DBInfo& s = schema();
    // "Orders.Total" gives "Orders" and "Total". Without a dot the field is empty, and parts after
    // the second are ignored.
    const QString table = fullFieldName.section(QLatin1Char('.'), 0, 0);
    const QString field = fullFieldName.section(QLatin1Char('.'), 1, 1);
    // The schema looks the type up through its own database pointer, so that is first set to this
    // wrapper's connection.
    s.SetDatabase(mdb);
    return s.FindBindType(table, field);
}

QString DBWrapper::GetDBMSDataType(const QString& fullFieldName) const
{
    const QStringList parts = fullFieldName.split(QLatin1Char('.'));
    // Splitting gives at least one part even for an empty text, so parts[0] exists. An unknown
    // table returns an empty text before the parts are counted; only a known table without a field
    // part reaches the exception.
    const auto table = schema().LookupTableView(parts[0]);
    if (!table)
        return {};
    if (parts.size() < 2)
        throw OutOfBoundsException(QStringLiteral("PAF_DatabaseKit.DBWrapper.GetDBMSDataType"));
    const auto field = table->LookupField(parts[1]);
    return field ? field->DBMSType : QString();
}

// ---- schema --------------------------------------------------------------------------

TableViewList DBWrapper::ListTables() const { return schema().ListTables(); }

TableViewList DBWrapper::ListTablesAndViews() const { return schema().ListTablesAndViews(); }

TableViewList DBWrapper::ListViews() const { return schema().ListViews(); }

void DBWrapper::LoadSchema(std::weak_ptr<IDesignerLink> designer, bool keepManualKeys)
{
    // Stored before the load because the schema calls this wrapper's handlers while it runs. The
    // link is weak, so it does not keep the designer alive.
    oDesigner = std::move(designer);
    schema().SchemaLoad(mdb, keepManualKeys);
}

bool DBWrapper::LoadFromJSON(const QJsonObject& templateObject)
{
    DBInfo& s = schema();
    const QJsonValue version = templateObject.value(QStringLiteral("FileVersion"));
    // Version 0 does not end the read: if the template also has a "DBInfo" section, FromJSON below
    // replaces the converted tables and keys.
    if (JsonInteger(version) == 0)
        s.ConvertFromVersion_0(templateObject);
    const QJsonValue section = templateObject.value(QStringLiteral("DBInfo"));
    // False means that there was no stored section, not that the schema is empty, since the
    // conversion above may have filled it. Leaving here also avoids the exception FromJSON raises
    // for a missing section.
    if (section.isUndefined() || section.isNull())
        return false;
    s.FromJSON(section);
    return true;
}

// Empties only the foreign-key list; tables, relations and HasForeignKeys keep their values.
void DBWrapper::ResetSchema() { schema().aroForeignKeys->clear(); }

std::shared_ptr<Dictionary> DBWrapper::Constants()
{
    DBInfo& s = schema();
    // Created on first use, so callers never get null, even after the setter below has stored it.
    if (!s.dictConstants)
        s.dictConstants = std::make_shared<Dictionary>();
    return s.dictConstants;
}

void DBWrapper::Constants(std::shared_ptr<Dictionary> constants) { schema().dictConstants = std::move(constants); }

std::shared_ptr<ForeignKeyList> DBWrapper::ForeignKeys() const { return schema().ForeignKeys(); }

void DBWrapper::ForeignKeysAppend(std::shared_ptr<ForeignKey> key)
{
    schema().aroForeignKeys->push_back(std::move(key));
    HasForeignKeys = true;
}

// Appends to the list without emptying it first. A statement that cannot be prepared or gives no
// rows object leaves the list unchanged.
void DBWrapper::ForeignKeysMySQL()
{
    SQLiteDatabase& database = live();
    auto stmt = database.Prepare(kMySQLForeignKeysSql);
    const QString name = DatabaseName();
    auto rows = stmt ? stmt->Select([&name](SQLiteBinder& b) { b.Text(0, name); }) : nullptr;
    if (!rows)
        return;
    for (; !rows->AfterLastRow(); rows->MoveNext())
        schema().aroForeignKeys->push_back(std::make_shared<ForeignKey>(rows->FieldText(QStringLiteral("list_of_fks")), false));
}

void DBWrapper::ForeignKeysClear()
{
    // Emptied in place, so whoever holds the list from ForeignKeys() sees it empty too.
    schema().aroForeignKeys->clear();
    HasForeignKeys = false;
}

} // namespace PAF_DatabaseKit
