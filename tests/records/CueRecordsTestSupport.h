#pragma once

#include "db/ShowDBSchema.h"
#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_FieldInfo.h"
#include "records/activerecord/KE_FieldTable.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <gtest/gtest.h>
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

// A value of the field's kind that differs from the empty value and from field to field.
inline QVariant DistinctValue(const KE_FieldInfo& f, int seed)
{
    switch (f.kind) {
    case KE_FieldKind::String: return QStringLiteral("%1 <&'\"> \t%2").arg(f.name).arg(seed);
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return QVariant::fromValue<qint64>(int64_t(seed) * 1000003 + f.index - 40000);
    case KE_FieldKind::Double: return double(seed) + f.index * 0.125 - 1.5;
    case KE_FieldKind::Boolean: return true;
    case KE_FieldKind::Picture: {
        QImage img(4 + f.index % 7, 3, QImage::Format_RGB32);
        img.fill(QColor(f.index % 256, seed % 256, 90));
        return FwPicture::fromImage(img).bytes();
    }
    }
    return {};
}

// Gives every stored field a distinct value (the UUID key excepted when `keepUUID`).
inline void FillEveryField(KE_FieldHost& record, int seed, bool keepUUID)
{
    for (const auto& f : record.FieldTable().Fields()) {
        if (!f.stored || (keepUUID && f.name == QLatin1String("UUID")))
            continue;
        ASSERT_TRUE(record.SetFieldValue(f.name, DistinctValue(f, seed))) << f.name.toStdString();
    }
}

// Every stored field of the two records holds the same value.
inline void ExpectSameFields(const KE_FieldHost& expected, const KE_FieldHost& actual)
{
    int compared = 0;
    for (const auto& f : expected.FieldTable().Fields()) {
        if (!f.stored)
            continue;
        EXPECT_EQ(actual.GetFieldValue(f.name), expected.GetFieldValue(f.name)) << f.name.toStdString();
        ++compared;
    }
    EXPECT_EQ(compared, int(CueRecordsTestSupport::FieldList(expected.FieldTable()).size()));
}

} // namespace CueRecordsTestSupport
