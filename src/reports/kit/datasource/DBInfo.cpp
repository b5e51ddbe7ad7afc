/*
 * Keeps a report's database schema in memory (tables and views, foreign keys, relations, query
 * conditions and constants) and converts it from and to JSON. FromJSON and ConvertFromVersion_0
 * fill the lists; ToJSON writes them in full or cut down to what a report schema names. The
 * relations are handed the same foreign-key list and graph slot that this object holds, so those
 * two are created in the constructor and foreign keys must be loaded or copied before relations.
 * FromJSON and Clone build the table graph only when the lists are complete.
 */
#include "reports/kit/datasource/DBInfo.h"

#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/pathkit/PAF_PathKit.h"

namespace PAF_DatabaseKit {

namespace {

void insertList(OrderedJsonObject& o, const QString& key, const OrderedJsonArray& list)
{
    // A list without an element is stored as an empty object.
    if (list.isEmpty())
        o.insert(key, OrderedJsonObject());
    else
        o.insert(key, list);
}

// A version-0 member: an object or an array; none when missing or null.
std::optional<QJsonValue> versionZeroMember(const QJsonObject& templateObject, const QString& key)
{
    const QJsonValue value = templateObject.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // Arrays are let through for the sake of Relations; for Tables and View, ConvertFromVersion_0
    // later insists on an object.
    if (!value.isObject() && !value.isArray())
        throw TypeMismatchException(QStringLiteral("Type mismatch: \"%1\" is neither an object nor an array.").arg(key));
    return value;
}

} // namespace

// Both pointers are set from the start because other methods use them without a null test.
DBInfo::DBInfo() : aroForeignKeys(std::make_shared<ForeignKeyList>()), mGraph(std::make_shared<PAF_PathKit::TableGraphSlot>()) {}

// The foreign-key list is emptied in place, not replaced, so whoever shares the pointer sees the
// change. Query conditions, constants and the graph slot are not touched.
void DBInfo::Reset()
{
    maroTablesViews.clear();
    aroForeignKeys->clear();
    aroRelations.clear();
}

void DBInfo::raiseMessage(const QString& text)
{
    if (Message)
        Message(*this, text);
}

// With no handler attached the answer is false, so nothing may be added; IsFieldOkay follows the
// same rule.
bool DBInfo::okayToAddTableView(const QString& name) { return OkayToAddTableView && OkayToAddTableView(*this, name); }

bool DBInfo::IsFieldOkay(const QString& table, const QString& field)
{
    return OkayToAddField && OkayToAddField(*this, table, field);
}

// Replaces the whole schema. Reset comes before the checks, so a section that is missing or not an
// object throws with the old lists already gone, and an error further on leaves the lists partly
// filled.
void DBInfo::FromJSON(const QJsonValue& section)
{
    Reset();
    if (section.isUndefined() || section.isNull())
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.FromJSON"));
    if (!section.isObject())
        throw TypeMismatchException(QStringLiteral("Type mismatch: \"DBInfo\" is not an object."));
    const QJsonObject stored = section.toObject();
    for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("aroTablesViews")), QStringLiteral("aroTablesViews")))
        maroTablesViews.push_back(std::make_shared<TableViewInfo>(JsonRecord(element, QStringLiteral("aroTablesViews"))));
    for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("aroForeignKeys")), QStringLiteral("aroForeignKeys")))
        aroForeignKeys->push_back(std::make_shared<ForeignKey>(JsonRecord(element, QStringLiteral("aroForeignKeys"))));
    for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("aroRelations")), QStringLiteral("aroRelations")))
        aroRelations.push_back(
            std::make_shared<Relations>(JsonRecord(element, QStringLiteral("aroRelations")), aroForeignKeys, mGraph));
    // After a load the dictionary exists even when no constants were stored, so the next ToJSON
    // writes an empty object instead of null.
    dictConstants = std::make_shared<Dictionary>();
    for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("Constants")), QStringLiteral("Constants"))) {
        const QJsonObject constant = JsonRecord(element, QStringLiteral("Constants"));
        // Keys and values are trimmed, so " rate " and "rate" name the same constant. An entry
        // whose key is blank after that is dropped.
        const QString key = JsonText(constant.value(QStringLiteral("key"))).trimmed();
        const QString value = JsonText(constant.value(QStringLiteral("value"))).trimmed();
        if (!key.isEmpty())
            dictConstants->SetValue(key, value);
    }
    PAF_PathKit::BuildTableGraph(*this);
}

// Stores the report schema in a member first, because SaveTablesViews and SaveForeignKeys filter
// by it. A null schema becomes an empty one, so with all false no table and no foreign key is
// written. Relations and constants are written in either case.
OrderedJsonObject DBInfo::ToJSON(std::shared_ptr<Dictionary> reportSchema, bool all)
{
    mdictReportSchema = reportSchema ? std::move(reportSchema) : std::make_shared<Dictionary>();
    OrderedJsonObject o;
    insertList(o, QStringLiteral("aroTablesViews"), SaveTablesViews(all));
    insertList(o, QStringLiteral("aroForeignKeys"), SaveForeignKeys(all));
    insertList(o, QStringLiteral("aroRelations"), SaveRelations());
    // Three cases are kept apart: no dictionary gives null, an empty one gives an empty object,
    // and a filled one gives an array.
    if (const auto constants = SaveConstants())
        insertList(o, QStringLiteral("Constants"), *constants);
    else
        o.insert(QStringLiteral("Constants"), QJsonValue(QJsonValue::Null));
    return o;
}

OrderedJsonArray DBInfo::SaveTablesViews(bool all) const
{
    OrderedJsonArray list;
    for (const auto& table : maroTablesViews) {
        if (!all && !mdictReportSchema->HasKey(table->Name))
            continue;
        // The schema's entry for a table is its list of wanted fields. With all set, the empty
        // list is passed together with the flag, which tells the table not to filter.
        const QStringList fields = all ? QStringList() : mdictReportSchema->Lookup(table->Name).toStringList();
        list.append(table->ToJSON(fields, all));
    }
    return list;
}

// Unless all is set, a key is kept only if the schema names both its table and its column. The
// column is compared without regard to case, so CustomerID matches customerid. The table and
// column the key points to are not tested.
OrderedJsonArray DBInfo::SaveForeignKeys(bool all) const
{
    OrderedJsonArray list;
    for (const auto& key : *aroForeignKeys) {
        if (!all) {
            if (!mdictReportSchema->HasKey(key->Table))
                continue;
            if (!mdictReportSchema->Lookup(key->Table).toStringList().contains(key->Column, Qt::CaseInsensitive))
                continue;
        }
        list.append(key->ToJSON());
    }
    return list;
}

OrderedJsonArray DBInfo::SaveRelations() const
{
    OrderedJsonArray list;
    for (const auto& relation : aroRelations)
        list.append(relation->ToJSON());
    return list;
}

// Returns nothing when there is no dictionary, which differs from an empty list. Values are
// written as text whatever type they are held in.
std::optional<OrderedJsonArray> DBInfo::SaveConstants() const
{
    if (!dictConstants)
        return std::nullopt;
    OrderedJsonArray list;
    for (qsizetype i = 0; i < dictConstants->Count(); ++i) {
        const QString key = dictConstants->Key(i);
        OrderedJsonObject constant;
        constant.insert(QStringLiteral("key"), key);
        constant.insert(QStringLiteral("value"), dictConstants->Value(key).toString());
        list.append(constant);
    }
    return list;
}

// Reads the older layout, in which a table is an object of field names and type texts, such as
// "Customers": {"Name": "TEXT"}. Members that are missing or null are skipped. The entries are
// added to the lists without a Reset, and no graph is built here.
void DBInfo::ConvertFromVersion_0(const QJsonObject& templateObject)
{
    const auto tables = versionZeroMember(templateObject, QStringLiteral("Tables"));
    const auto views = versionZeroMember(templateObject, QStringLiteral("View"));
    const auto relations = versionZeroMember(templateObject, QStringLiteral("Relations"));
    const auto convert = [this](const QJsonValue& member, const QString& key, eType type) {
        if (!member.isObject())
            throw TypeMismatchException(QStringLiteral("Type mismatch: \"%1\" is not an object.").arg(key));
        const QJsonObject entries = member.toObject();
        // QJsonObject keeps its keys sorted, so tables and their fields arrive in key order, not
        // in the order of the stored text.
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            auto table = std::make_shared<TableViewInfo>();
            table->Name = it.key();
            table->Type = type;
            if (it.value().isNull())
                throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.ConvertFromVersion_0: \"%1\"").arg(it.key()));
            if (!it.value().isObject())
                throw TypeMismatchException(QStringLiteral("Type mismatch: \"%1\" is not an object.").arg(it.key()));
            const QJsonObject fields = it.value().toObject();
            for (auto f = fields.begin(); f != fields.end(); ++f) {
                if (!f.value().isString())
                    throw TypeMismatchException(
                        QStringLiteral("Type mismatch: the type of \"%1.%2\" is not a text.").arg(it.key(), f.key()));
                auto field = std::make_shared<FieldInfo>();
                field->TableName = table->Name;
                field->FieldName = f.key();
                field->LumoType = f.value().toString();
                // The older layout has one type text per field, and it fills both type members.
                field->DBMSType = field->LumoType;
                table->ManualAddField(std::move(field));
            }
            // Added only after all its fields have passed the checks, so a faulty table never
            // enters the list, though those before it stay.
            maroTablesViews.push_back(std::move(table));
        }
    };
    if (tables)
        convert(*tables, QStringLiteral("Tables"), eType::Table);
    if (views)
        convert(*views, QStringLiteral("View"), eType::View);
    // The older "Relations" member holds foreign keys, so it fills aroForeignKeys and not
    // aroRelations.
    if (relations)
        for (const QJsonValue& element : JsonList(*relations, QStringLiteral("Relations")))
            aroForeignKeys->push_back(std::make_shared<ForeignKey>(JsonRecord(element, QStringLiteral("Relations"))));
}

// Stops at the first runtime condition, so a null entry throws only if it comes before one.
// HasManualForeignKeys scans in the same way.
bool DBInfo::HasDynamicVariables() const
{
    for (const auto& condition : aroQueryConditions) {
        if (!condition)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.HasDynamicVariables"));
        if (condition->bIsRuntime)
            return true;
    }
    return false;
}

bool DBInfo::HasManualForeignKeys() const
{
    for (const auto& key : *aroForeignKeys) {
        if (!key)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.HasManualForeignKeys"));
        if (key->ManualEntry)
            return true;
    }
    return false;
}

// Appends the matching conditions to the caller's list without clearing it, and answers whether
// that list has entries. The caller must pass an empty list if true is to mean that a match was
// found. The entries are shared, not copied.
bool DBInfo::HaveDynamicOptionalPopup(QueryConditionList& conditions) const
{
    for (const auto& condition : aroQueryConditions) {
        if (!condition)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.HaveDynamicOptionalPopup"));
        if (condition->bIsRuntime && condition->bOptionalSelect)
            conditions.push_back(condition);
    }
    return !conditions.empty();
}

// Builds a new list, but its entries are the same objects as in the schema, so a change to one
// shows in both. ListViews works alike.
TableViewList DBInfo::ListTables() const
{
    TableViewList list;
    for (const auto& entry : maroTablesViews) {
        if (!entry)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.ListTables"));
        if (entry->Type == eType::Table)
            list.push_back(entry);
    }
    return list;
}

TableViewList DBInfo::ListViews() const
{
    TableViewList list;
    for (const auto& entry : maroTablesViews) {
        if (!entry)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.ListViews"));
        if (entry->Type == eType::View)
            list.push_back(entry);
    }
    return list;
}

// The first entry with the name wins. Without a match the fallback is returned as given, null
// included.
std::shared_ptr<TableViewInfo> DBInfo::LookupTableView(const QString& name, std::shared_ptr<TableViewInfo> fallback) const
{
    for (const auto& entry : maroTablesViews) {
        if (!entry)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.LookupTableView"));
        if (fw::TextEquals(entry->Name, name))
            return entry;
    }
    return fallback;
}

// Turns away names by prefix. SQLite keeps names starting with "sqlite_" for its own tables, such
// as sqlite_sequence.
bool DBInfo::IsOkayToUse(const QString& name)
{
    return !fw::TextEquals(fw::Left(name, 4), QStringLiteral("SSD_"))
           && !fw::TextEquals(fw::Left(name, 7), QStringLiteral("sqlite_"));
}

// Copies the lists entry by entry, so the copy can be changed without touching this schema. Null
// entries stay null and keep their positions. The database in mDB is taken over as it is, and the
// callbacks are not carried across.
std::unique_ptr<DBInfo> DBInfo::Clone() const
{
    auto copy = std::make_unique<DBInfo>();
    for (const auto& table : maroTablesViews)
        copy->maroTablesViews.push_back(table ? table->Clone() : nullptr);
    for (const auto& key : *aroForeignKeys)
        copy->aroForeignKeys->push_back(key ? key->Clone() : nullptr);
    // Each relation is tied to the copy's own foreign keys and graph slot; with the old ones it
    // would go on working on this schema.
    for (const auto& relation : aroRelations)
        copy->aroRelations.push_back(relation ? relation->Clone(copy->aroForeignKeys, copy->mGraph) : nullptr);
    for (const auto& condition : aroQueryConditions)
        copy->aroQueryConditions.push_back(condition ? condition->Clone() : nullptr);
    if (dictConstants)
        copy->dictConstants = std::make_shared<Dictionary>(*dictConstants);
    if (mdictReportSchema)
        copy->mdictReportSchema = std::make_shared<Dictionary>(*mdictReportSchema);
    copy->sErr = sErr;
    copy->mDatabaseType = mDatabaseType;
    copy->mDB = mDB;
    // The preference is read afresh only on the main thread; on other threads the copy takes this
    // object's setting.
    copy->mbDontSortFieldnames = OnMainThread() ? DontSortPreference() : mbDontSortFieldnames;
    // The designer was told of missing tables when this schema's graph was built.
    if (mGraph->Graph)
        PAF_PathKit::BuildTableGraph(*copy, PAF_PathKit::MissingTableNotice::Drop);
    return copy;
}

// The preference is compared as text, so a missing one counts as false.
bool DBInfo::DontSortPreference()
{
    return fw::TextEquals(PreferencesModule::GetPref(QStringLiteral("DontSortFieldnames")).toString(), QStringLiteral("True"));
}

} // namespace PAF_DatabaseKit
