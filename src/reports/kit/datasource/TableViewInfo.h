#pragma once

#include "common/OrderedJsonObject.h"
#include "reports/kit/datasource/FieldInfo.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class SQLiteDatabase;

namespace PAF_DatabaseKit {

class DBInfo;

// The kind of a schema object, stored as an integer.
enum class eType : int64_t { Table = 0, View = 1 };

using FieldList = std::vector<std::shared_ptr<FieldInfo>>;

// One table or view of a report's schema with its fields, in list order.
// Fields are read from a live database once, right after the record is made
// (GetFieldSchema), or restored from a template with their stored order.
class TableViewInfo {
public:
    TableViewInfo() = default;
    // From its stored object: "Name" (empty when missing), "Type" (0), and one
    // field per element of "aroFields" in array order; a field object without
    // one of its members raises KeyNotFoundException.
    explicit TableViewInfo(const QJsonObject& stored);

    QString Name;
    eType Type = eType::Table;

    // The prepared-statement bind type of a field: -1 for a field the table
    // lacks, 0 without a database, else 101 "Integer", 2 "Double", 100
    // "Boolean", 3 any other type name.
    int64_t FindBindType(const QString& fieldName, const std::shared_ptr<SQLiteDatabase>& db) const;
    // Appends the database's columns of this table or view that `schema`
    // accepts (IsFieldOkay), sorts them unless the schema says not to, and reads
    // their declared types. A failing read is shown in a message box on the main
    // thread and written as one debug-log line on any other; the table then
    // gets no fields. No database raises the nil-object exception.
    void GetFieldSchema(const std::shared_ptr<SQLiteDatabase>& db, DBInfo& schema);
    // The field list itself, not a copy.
    FieldList& ListFields() { return maroFields; }
    const FieldList& ListFields() const { return maroFields; }
    // The first field whose FieldName equals `name`, else `fallback`.
    std::shared_ptr<FieldInfo> LookupField(const QString& name, std::shared_ptr<FieldInfo> fallback = nullptr) const;
    // Appends the field as it is, without a check or a sort.
    void ManualAddField(std::shared_ptr<FieldInfo> field);
    // The stored object: every field when `allFields`, else the fields whose
    // FieldName is in `fieldNames`, in list order.
    OrderedJsonObject ToJSON(const QStringList& fieldNames, bool allFields) const;
    // A copy that shares no field with this one.
    std::shared_ptr<TableViewInfo> Clone() const;

    // The kit's type name of a column code of the database layer.
    static QString GetFieldType(int64_t code);
    // The column code of an SQLite declared type; the first rule that the
    // declared type contains wins: INT 19; CHAR, CLOB, TEXT 5; BLOB or nothing
    // 16; REAL, FLOA, DOUB 7; BOOL 12; DATETIME, TIMESTAMP 10; DATE 8; TIME 9;
    // NUMERIC, DECIMAL 13; anything else 255.
    static int64_t ColumnCode(const QString& declaredType);

private:
    std::shared_ptr<FieldInfo> FindField(const QString& name) const { return LookupField(name, nullptr); }
    void SortFieldList(bool dontSort);
    void GetDBMS(const std::shared_ptr<SQLiteDatabase>& db, bool dontSort);
    void GetDBMS_SQLite(const std::shared_ptr<SQLiteDatabase>& db);

    FieldList maroFields;
};

using TableViewList = std::vector<std::shared_ptr<TableViewInfo>>;

} // namespace PAF_DatabaseKit
