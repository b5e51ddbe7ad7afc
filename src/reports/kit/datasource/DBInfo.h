#pragma once

#include "common/OrderedJsonObject.h"
#include "platform/text/Dictionary.h"
#include "reports/kit/datasource/ForeignKey.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/datasource/Relations.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/sqlgen/Generator.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SQLiteDatabase;

namespace PAF_PathKit {
struct TableGraphSlot;
}

namespace PAF_DatabaseKit {

// A report data source's schema as the report sees it: the tables and views
// with their fields, the foreign keys, the relations of the last join build,
// the where conditions, the constants, the live database it describes and its
// engine kind. Filled from a live database (SchemaLoad), from a template's
// stored copy (FromJSON) or from the oldest template form
// (ConvertFromVersion_0); written back with ToJSON; turned into the report's
// SELECT by UpdateSQL. Owns its join-path graph (rebuilt by FromJSON and
// SchemaLoad). Takes no lock: one thread at a time; a report run works on a
// copy (Clone). Failures are raised to the caller; failing SQL raises nothing.
class DBInfo {
public:
    DBInfo();
    DBInfo(const DBInfo&) = delete;
    DBInfo& operator=(const DBInfo&) = delete;

    // The lists exist from construction on and are emptied in place, never replaced.
    const std::shared_ptr<ForeignKeyList> aroForeignKeys;
    QueryConditionList aroQueryConditions;
    RelationsList aroRelations;
    // The report's constants (key -> text); none until set or read.
    std::shared_ptr<Dictionary> dictConstants;
    // The message of the last failed join build.
    QString sErr;

    // Events, attached to one handler each; the handler gets this schema first.
    // Without a handler Message does nothing and the questions answer False.
    std::function<void(DBInfo&, const QString&)> Message;
    std::function<bool(DBInfo&, const QString& table, const QString& field)> OkayToAddField;
    std::function<bool(DBInfo&, const QString& table)> OkayToAddTableView;

    // Join building.
    // Join texts along a chain of tables, from the keys alone; consumes `tables`.
    QStringList BuildJoinArray(QStringList& tables);
    // The joins that link each table of `tables` to `mainTable`, each once; a
    // table that no chain links sets sErr and is passed over.
    SQLGeneratorRKT::JoinList BuildJoinInfoArray(const QString& mainTable, const QStringList& tables);
    // The same joins as " Inner Join " lines (display only); stops at the first
    // table that no chain links, with sErr set.
    QString BuildJoins(const QString& mainTable, const QStringList& tables);

    // Reads the oldest form's "Tables", "View" and "Relations" of a whole
    // template, appending to the tables and keys.
    void ConvertFromVersion_0(const QJsonObject& templateObject);
    // The bind type of a field; -1 for a table the schema lacks.
    int64_t FindBindType(const QString& table, const QString& field) const;
    // The foreign-key list itself.
    std::shared_ptr<ForeignKeyList> ForeignKeys() const { return aroForeignKeys; }
    // Replaces tables, keys, relations and constants with the stored "DBInfo"
    // object's, then rebuilds the graph. None (undefined or null) raises the
    // nil-object exception once the lists are emptied.
    void FromJSON(const QJsonValue& section);

    // Lookups and run-time conditions.
    bool HasDynamicVariables() const;
    bool HasManualForeignKeys() const;
    // Appends every run-time optional condition to `conditions`; True when it then holds one.
    bool HaveDynamicOptionalPopup(QueryConditionList& conditions) const;
    bool IsFieldOkay(const QString& table, const QString& field);
    bool IsSchemaLoaded() const { return !maroTablesViews.empty(); }
    TableViewList ListTables() const;
    TableViewList ListTablesAndViews() const { return maroTablesViews; }
    TableViewList ListViews() const;
    // The first table or view named `name`, else `fallback`.
    std::shared_ptr<TableViewInfo> LookupTableView(const QString& name, std::shared_ptr<TableViewInfo> fallback = nullptr) const;
    // False for SQLite's catalogue tables ("sqlite_...") and tables named "SSD_...".
    static bool IsOkayToUse(const QString& name);

    // Reads tables, views and foreign keys of `db` (keeping the hand-entered
    // keys when `keepManualKeys`), then rebuilds the graph. Progress texts go
    // out through Message. On the main thread the designer preference
    // "DontSortFieldnames" is read first.
    void SchemaLoad(const std::shared_ptr<SQLiteDatabase>& db, bool keepManualKeys);
    void SetDatabase(const std::shared_ptr<SQLiteDatabase>& db) { mDB = db; }
    const std::shared_ptr<SQLiteDatabase>& Database() const { return mDB; }
    // The stored "DBInfo" object: with `all` False only the tables, fields and
    // keys that `reportSchema` (table -> QStringList of field names) names.
    OrderedJsonObject ToJSON(std::shared_ptr<Dictionary> reportSchema, bool all);
    // The report's SELECT for the bands.
    QString UpdateSQL(const PAF_PrintKit::BandList& bands);

    SQLGeneratorRKT::eDatabaseType DatabaseType() const { return mDatabaseType; }
    void SetDatabaseType(SQLGeneratorRKT::eDatabaseType type) { mDatabaseType = type; }
    // Whether field lists are left in the database's order (the designer
    // preference, read on the main thread).
    bool DontSortFieldnames() const { return mbDontSortFieldnames; }
    void SetDontSortFieldnames(bool dontSort) { mbDontSortFieldnames = dontSort; }
    // The designer preference "DontSortFieldnames" as text equals "True" (main thread).
    static bool DontSortPreference();

    // The graph built last, shared with this schema's relations.
    const std::shared_ptr<PAF_PathKit::TableGraphSlot>& GraphSlot() const { return mGraph; }
    // Texts of keys whose other table is missing, collected by graph builds off
    // the main thread (where no box is shown); a report run shows them when it ends.
    QStringList& GraphMessages() { return marsGraphMessages; }

    // A copy for a report run: the same database, copies of tables, keys,
    // relations, conditions (with their run-time answers) and constants, its
    // own graph; no event handlers. Made on the main thread.
    std::unique_ptr<DBInfo> Clone() const;

private:
    void Reset();
    void raiseMessage(const QString& text);
    bool okayToAddTableView(const QString& name);
    void GetTables();
    void GetViews();
    void GetForeignKeys();
    void GetViews_SQLite();
    void GetForeignKeys_SQLite();
    void AddWhereConditions(SQLGeneratorRKT::Generator& generator);
    std::shared_ptr<Relations> FindRelation(const QString& name) const;
    std::shared_ptr<TableViewInfo> FindTableView(const QString& name) const { return LookupTableView(name); }
    static bool FindJoin(const SQLGeneratorRKT::JoinList& joins, const SQLGeneratorRKT::JoinInfo& join);
    OrderedJsonArray SaveTablesViews(bool all) const;
    OrderedJsonArray SaveForeignKeys(bool all) const;
    OrderedJsonArray SaveRelations() const;
    // None when the schema has no constants dictionary.
    std::optional<OrderedJsonArray> SaveConstants() const;

    TableViewList maroTablesViews;
    SQLGeneratorRKT::eDatabaseType mDatabaseType = SQLGeneratorRKT::eDatabaseType::Generic;
    std::shared_ptr<SQLiteDatabase> mDB;
    std::shared_ptr<Dictionary> mdictReportSchema;
    bool mbDontSortFieldnames = false;
    std::shared_ptr<PAF_PathKit::TableGraphSlot> mGraph;
    QStringList marsGraphMessages;
};

} // namespace PAF_DatabaseKit
