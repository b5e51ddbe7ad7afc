#pragma once

#include "db/ShowDBSchema.h"
#include "records/KE_FieldInfo.h"
#include "records/KE_FieldTable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Checks shared by the tests of the cue and preset data records.
namespace CueRecordsTestSupport {

// A record class's stored fields (name, kind) in table order.
inline QList<QPair<QString, QString>> FieldList(const KE_FieldTable& table)
{
    QList<QPair<QString, QString>> out;
    for (const auto& f : table.Fields())
        if (f.stored)
            out.append({f.name, KE_FieldKindName(f.kind)});
    return out;
}

// The field kind that a column's declared type stores.
inline QString KindOfDeclaredType(const QString& declared)
{
    const QString t = declared.toLower();
    if (t.contains("int"))
        return "Int64";
    if (t.contains("double") || t.contains("real"))
        return "Double";
    if (t.contains("bool"))
        return "Boolean";
    if (t.contains("binary") || t.contains("blob"))
        return "Picture";
    return "String";
}

// The table's columns (name, kind) in CREATE order without the row key and `skipped`.
inline QList<QPair<QString, QString>> SchemaFields(const QString& table, const QStringList& skipped)
{
    QList<QPair<QString, QString>> out;
    const ShowDBSchema::Table* t = ShowDBSchema::FindTable(table);
    if (!t)
        return out;
    for (const auto& c : t->columns) {
        if (c.name == "rowID" || skipped.contains(c.name))
            continue;
        out.append({c.name, KindOfDeclaredType(c.type)});
    }
    return out;
}

// Sorted "name:kind" texts, to compare field lists whatever their order.
inline QStringList SortedItems(const QList<QPair<QString, QString>>& fields)
{
    QStringList items;
    for (const auto& f : fields)
        items << f.first + ":" + f.second;
    items.sort();
    return items;
}

} // namespace CueRecordsTestSupport
