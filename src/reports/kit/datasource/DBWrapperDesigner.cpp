// DBWrapper: the report designer's schema menus, name checks and questions.
#include "reports/kit/datasource/DBWrapper.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/strings/mStrings.h"

namespace PAF_DatabaseKit {

namespace {

// Both menu families build their field entries here, so `tag` decides what a picked entry carries:
// the full menus pass the FieldInfo itself, the compact menu passes the field's LumoType text. The
// visible text is the bare field name, so the table is found through the entry's Name, such as
// "Orders.Id".
MenuItem::Ptr fieldEntry(const std::shared_ptr<FieldInfo>& field, const QVariant& tag)
{
    if (!field)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper.BuildSchemaMenu"));
    MenuItem::Ptr entry = MenuItem::Make(field->FieldName, tag);
    entry->Name = field->GetFullName();
    return entry;
}

MenuItem::Ptr fieldsRoot()
{
    MenuItem::Ptr root = MenuItem::Make(QStringLiteral("Fields"));
    root->Append(MenuItem::Separator());
    return root;
}

// A table's entry holding the fields that `keep` lets through.
template <class Keep>
MenuItem::Ptr tableEntry(const std::shared_ptr<TableViewInfo>& table, Keep keep)
{
    if (!table)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper.BuildSchemaMenu"));
    MenuItem::Ptr entry = MenuItem::Make(table->Name, QVariant::fromValue(table));
    // `keep` runs before the null check in fieldEntry, so a predicate must cope with a null field.
    // If it lets one through, fieldEntry raises the nil-object exception.
    for (const auto& field : table->ListFields())
        if (keep(field))
            entry->Append(fieldEntry(field, QVariant::fromValue(field)));
    return entry;
}

// Unlike tableEntry, the table entries here carry no tag and no field is filtered out. A table
// without fields still gets its entry.
MenuItem::Ptr compactGroup(const QString& text, const TableViewList& tables)
{
    MenuItem::Ptr group = MenuItem::Make(text);
    for (const auto& table : tables) {
        MenuItem::Ptr entry = MenuItem::Make(table->Name);
        for (const auto& field : table->ListFields())
            entry->Append(fieldEntry(field, field->LumoType));
        group->Append(entry);
    }
    return group;
}

} // namespace

MenuItem::Ptr DBWrapper::BuildSchemaMenu() const
{
    MenuItem::Ptr root = fieldsRoot();
    for (const auto& table : ListTablesAndViews())
        root->Append(tableEntry(table, [](const auto&) { return true; }));
    return root;
}

// Works in two passes: the distinct table names are first collected from the report's field names,
// then the schema is walked and the tables outside that set are skipped. The menu therefore
// follows the schema's order, not the report's, and a report name unknown to the schema adds
// nothing. With no report fields the result is the bare root with its separator.
MenuItem::Ptr DBWrapper::BuildSchemaMenu(const QStringList& reportFields, bool wholeTables) const
{
    MenuItem::Ptr root = fieldsRoot();
    QStringList used;
    for (const QString& name : reportFields) {
        // Takes the text before the first dot: "Orders.Id" gives "Orders". A name without a dot
        // comes back whole and so counts as a table name.
        const QString table = name.section(QLatin1Char('.'), 0, 0);
        if (!used.contains(table, Qt::CaseInsensitive))
            used << table;
    }
    for (const auto& table : ListTablesAndViews()) {
        if (!table)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper.BuildSchemaMenu"));
        if (!used.contains(table->Name, Qt::CaseInsensitive))
            continue;
        root->Append(tableEntry(table, [&](const std::shared_ptr<FieldInfo>& field) {
            // With `wholeTables` the test passes before `field` is looked at, so a null field goes
            // on to fieldEntry and raises. Without it a null field is left out quietly.
            return wholeTables || (field && reportFields.contains(field->GetFullName(), Qt::CaseInsensitive));
        }));
    }
    return root;
}

MenuItem::Ptr DBWrapper::BuildSchemaMenuCompact() const
{
    MenuItem::Ptr root = MenuItem::Make();
    const TableViewList tables = ListTables();
    // An empty group is not added, so a schema without tables and views gives a root with no
    // entries.
    if (!tables.empty())
        root->Append(compactGroup(QStringLiteral("Tables"), tables));
    const TableViewList views = ListViews();
    if (!views.empty())
        root->Append(compactGroup(QStringLiteral("Views"), views));
    return root;
}

// Stops at the first item that fails, so one call reports one problem; `message` stays untouched
// when False is returned. Both messages are filled with the item's full "table.field" text, even
// when just the table is missing.
bool DBWrapper::CheckForMissingFields(const PAF_PrintKit::BandList& bands, QString& message) const
{
    for (const auto& band : bands) {
        if (!band)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper.CheckForMissingFields"));
        for (const auto& item : band->ExtractPrintFields(bands)) {
            if (!item)
                throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBWrapper.CheckForMissingFields"));
            const QStringList parts = item->FieldName.split(QLatin1Char('.'));
            // Names that are not exactly two parts, such as "Total" or "a.b.c", are not treated as
            // schema fields and pass the check.
            if (parts.size() != 2)
                continue;
            const auto table = schema().LookupTableView(parts[0]);
            if (!table) {
                message = fw::Replace(mStrings::The_Table_or_VIew_Does_Not_Exist(), QStringLiteral("%1"), item->FieldName);
                return true;
            }
            if (!table->LookupField(parts[1])) {
                message = fw::Replace(mStrings::The_Field_Does_Not_Exist(), QStringLiteral("%1"), item->FieldName);
                return true;
            }
        }
    }
    return false;
}

// Stricter than CheckForMissingFields: a name that does not split into exactly two parts is
// invalid here, where that check skips it.
bool DBWrapper::IsValidTableFieldName(const QString& name) const
{
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() != 2)
        return false;
    const auto table = schema().LookupTableView(parts[0]);
    return table && table->LookupField(parts[1]);
}

bool DBWrapper::AskDesignerOkayToAddTable(DBInfo&, const QString& name)
{
    const auto designer = oDesigner.lock();
    // The designer answers True to leave the table out, hence the negation: its True becomes False
    // here. The link is weak, so a designer that has since been destroyed counts as none and the
    // table is accepted.
    return !designer || !designer->TableViewAddIsOkay(name);
}

bool DBWrapper::AskDesignerOkayToAddField(DBInfo&, const QString& table, const QString& field)
{
    const auto designer = oDesigner.lock();
    return !designer || !designer->FieldAddIsOkay(table, field);
}

void DBWrapper::MessagesForDesigner(DBInfo&, const QString& text)
{
    // The lock keeps the designer alive for the length of the call; without one the text is
    // dropped.
    if (const auto designer = oDesigner.lock())
        designer->UpdateLoadStatus(text);
}

} // namespace PAF_DatabaseKit
