/*
 * Reads the columns of one SQLite table or view into field records, and looks them up, stores and
 * copies them. GetFieldSchema makes a first pass that translates the declared type into a column
 * code and that into a type name, then calls GetDBMS, which sorts and makes a second pass to keep
 * the declared type itself. The second pass finds its fields by name, so it must follow the first.
 */
#include "reports/kit/datasource/TableViewInfo.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/strings/mStrings.h"

#include <algorithm>

namespace PAF_DatabaseKit {

namespace {

const QString kColumnsSql = QStringLiteral("SELECT name, type FROM pragma_table_info(?)");

// The columns of a table or view, bound by name so any name reads safely; null
// with the database's error state set when the read fails.
std::shared_ptr<RecordSet> readColumns(const std::shared_ptr<SQLiteDatabase>& db, const QString& table)
{
    auto stmt = db->Prepare(kColumnsSql);
    if (!stmt)
        return nullptr;
    return stmt->Select([&table](SQLiteBinder& b) { b.Text(0, table); });
}

} // namespace

// The stored integer is cast without a range test, so an unknown Type is kept and written back as
// it came.
TableViewInfo::TableViewInfo(const QJsonObject& stored)
    : Name(JsonText(stored.value(QStringLiteral("Name")))), Type(eType(JsonInteger(stored.value(QStringLiteral("Type")))))
{
    for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("aroFields")), QStringLiteral("aroFields")))
        maroFields.push_back(std::make_shared<FieldInfo>(JsonRecord(element, QStringLiteral("aroFields"))));
}

int64_t TableViewInfo::FindBindType(const QString& fieldName, const std::shared_ptr<SQLiteDatabase>& db) const
{
    // The field is tested before the database, so a missing field gives -1 even when db is null.
    const auto field = FindField(fieldName);
    if (!field)
        return -1;
    if (!db)
        return 0;
    if (fw::TextEquals(field->LumoType, QStringLiteral("Integer")))
        return 101;
    if (fw::TextEquals(field->LumoType, QStringLiteral("Double")))
        return 2;
    if (fw::TextEquals(field->LumoType, QStringLiteral("Boolean")))
        return 100;
    return 3;
}

void TableViewInfo::GetFieldSchema(const std::shared_ptr<SQLiteDatabase>& db, DBInfo& schema)
{
    if (!db)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.TableViewInfo.GetFieldSchema"));
    auto rows = readColumns(db, Name);
    if (!rows || db->Error()) {
        const QString explanation = Name + QStringLiteral(": ") + db->ErrorMessage();
        // Qt allows widgets on the main thread only, so a failure on another thread goes to the
        // log.
        if (OnMainThread())
            ShowMessageBox(mStrings::Error_Reading_Schema(), explanation);
        else
            DebugLog::write(QStringLiteral("Error Reading Schema.  ") + explanation);
        return;
    }
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        auto field = std::make_shared<FieldInfo>();
        field->TableName = Name;
        field->FieldName = rows->FieldText(QStringLiteral("name"));
        // VARCHAR(40) contains CHAR, which gives code 5 and then String.
        field->LumoType = GetFieldType(ColumnCode(rows->FieldText(QStringLiteral("type"))));
        // A refused column also stays out of the second pass, which finds no field for it.
        if (schema.IsFieldOkay(field->TableName, field->FieldName))
            maroFields.push_back(std::move(field));
    }
    GetDBMS(db, schema.DontSortFieldnames());
}

std::shared_ptr<FieldInfo> TableViewInfo::LookupField(const QString& name, std::shared_ptr<FieldInfo> fallback) const
{
    // Null entries are skipped, so a list that holds one can still be searched.
    for (const auto& field : maroFields)
        if (field && fw::TextEquals(field->FieldName, name))
            return field;
    return fallback;
}

void TableViewInfo::ManualAddField(std::shared_ptr<FieldInfo> field) { maroFields.push_back(std::move(field)); }

OrderedJsonObject TableViewInfo::ToJSON(const QStringList& fieldNames, bool allFields) const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("Name"), Name);
    o.insert(QStringLiteral("Type"), qint64(Type));
    OrderedJsonArray fields;
    // With allFields the names are not looked at; otherwise upper and lower case count as equal.
    for (const auto& field : maroFields)
        if (allFields || fieldNames.contains(field->FieldName, Qt::CaseInsensitive))
            fields.append(field->ToJSON());
    if (fields.isEmpty())
        o.insert(QStringLiteral("aroFields"), OrderedJsonObject());
    else
        o.insert(QStringLiteral("aroFields"), fields);
    return o;
}

std::shared_ptr<TableViewInfo> TableViewInfo::Clone() const
{
    auto copy = std::make_shared<TableViewInfo>();
    copy->Name = Name;
    copy->Type = Type;
    // A null entry stays null in the copy, so positions match the original.
    for (const auto& field : maroFields)
        copy->maroFields.push_back(field ? std::make_shared<FieldInfo>(*field) : nullptr);
    return copy;
}

QString TableViewInfo::GetFieldType(int64_t code)
{
    // Takes more codes than ColumnCode returns; the 255 it gives for an unrecognised type lands in
    // default.
    switch (code) {
    case 0: return QStringLiteral("Null");
    case 1: return QStringLiteral("Byte");
    case 2:
    case 3:
    case 19: return QStringLiteral("Integer");
    case 4:
    case 5:
    case 18: return QStringLiteral("String");
    case 6:
    case 7:
    case 11:
    case 13: return QStringLiteral("Double");
    case 8: return QStringLiteral("Date");
    case 9: return QStringLiteral("Time");
    case 10: return QStringLiteral("Timestamp");
    case 12: return QStringLiteral("Boolean");
    case 14: return QStringLiteral("Binary");
    case 15:
    case 16: return QStringLiteral("Blob");
    case 17: return QStringLiteral("MacPICT");
    default: return QStringLiteral("Unknown");
    }
}

int64_t TableViewInfo::ColumnCode(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    const auto has = [&t](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&t](const char* w) { return t.contains(QLatin1String(w)); });
    };
    // The order of the tests decides. The first four follow SQLite's own affinity rules, so INT
    // wins in any type that contains it, such as POINT.
    if (has({"INT"}))
        return 19;
    if (has({"CHAR", "CLOB", "TEXT"}))
        return 5;
    if (has({"BLOB"}) || t.trimmed().isEmpty())
        return 16;
    if (has({"REAL", "FLOA", "DOUB"}))
        return 7;
    if (has({"BOOL"}))
        return 12;
    // Must come before the DATE and TIME tests, as DATETIME contains both and TIMESTAMP contains
    // TIME.
    if (has({"DATETIME", "TIMESTAMP"}))
        return 10;
    if (has({"DATE"}))
        return 8;
    if (has({"TIME"}))
        return 9;
    if (has({"NUMERIC", "DECIMAL"}))
        return 13;
    return 255;
}

void TableViewInfo::SortFieldList(bool dontSort)
{
    if (dontSort)
        return;
    // A stable sort keeps fields whose names compare equal in their read order. The comparison
    // follows the pointers, so the list must hold no null entry.
    std::stable_sort(maroFields.begin(), maroFields.end(),
                     [](const auto& a, const auto& b) { return fw::TextCompare(a->FieldName, b->FieldName) < 0; });
}

void TableViewInfo::GetDBMS(const std::shared_ptr<SQLiteDatabase>& db, bool dontSort)
{
    SortFieldList(dontSort);
    if (db)
        GetDBMS_SQLite(db);
}

void TableViewInfo::GetDBMS_SQLite(const std::shared_ptr<SQLiteDatabase>& db)
{
    auto rows = readColumns(db, Name);
    // Quiet on failure: the fields stay in the list and DBMSType keeps what it had.
    if (!rows || db->Error())
        return;
    for (; !rows->AfterLastRow(); rows->MoveNext())
        if (auto field = FindField(rows->FieldText(QStringLiteral("name"))))
            field->DBMSType = rows->FieldText(QStringLiteral("type"));
}

} // namespace PAF_DatabaseKit
