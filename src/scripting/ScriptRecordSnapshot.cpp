/*
 * Turns a record's fields into plain QVariant data for scripts and writes script values back into
 * a record. Make walks the field table and builds a list of two-element lists, which Append
 * extends and ToMap indexes by name. Read goes the other way: it looks up each requested name in
 * the field table and converts the script's value to that field's kind before calling the matching
 * setter.
 */
#include "scripting/ScriptRecordSnapshot.h"

#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_FieldInfo.h"
#include "records/activerecord/KE_FieldTable.h"

#include <QVariantList>
#include <cmath>
#include <cstdint>

namespace ScriptRecordSnapshot {

QVariant Make(const KE_FieldHost& record, const QStringList& leftOut)
{
    QVariantList pairs;
    for (const KE_FieldInfo& f : record.FieldTable().Fields()) {
        if (f.kind == KE_FieldKind::Picture || leftOut.contains(f.name, Qt::CaseInsensitive))
            continue;
        // A Boolean is read again through its own accessor, so that the pair holds a real bool
        // whatever type the general value has.
        QVariant value = f.value(record);
        if (f.kind == KE_FieldKind::Boolean)
            value = QVariant(f.boolean(record));
        // The inner list is wrapped in a QVariant because QList::append given a bare list would
        // splice its two elements into pairs instead of adding one pair.
        pairs.append(QVariant(QVariantList{f.name, value}));
    }
    return pairs;
}

void Append(QVariant& snapshot, const QString& name, const QVariant& value)
{
    // toList gives a copy, so the extended list has to be assigned back; an invalid snapshot
    // starts as an empty list.
    QVariantList pairs = snapshot.toList();
    pairs.append(QVariant(QVariantList{name, value}));
    snapshot = pairs;
}

QVariantMap ToMap(const QVariant& snapshot)
{
    QVariantMap map;
    if (snapshot.typeId() != QMetaType::QVariantList)
        return map;
    for (const QVariant& pair : snapshot.toList()) {
        const QVariantList p = pair.toList();
        // Entries that are not exactly two long are skipped, and of two pairs with the same name
        // the later one wins.
        if (p.size() == 2)
            map.insert(p.at(0).toString(), p.at(1));
    }
    return map;
}

namespace {

// A value read as a whole number, as Lua reads one: an integer, a number
// without a fraction inside the 64-bit range, or a text of either; else 0.
int64_t wholeNumber(const QVariant& v)
{
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    bool ok = false;
    if (v.typeId() == QMetaType::QString) {
        // Text is tried as an integer first, because a detour through double would lose digits
        // above 2^53.
        const qlonglong whole = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return whole;
    }
    const double d = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString ? v.toDouble(&ok) : 0.0;
    // "12.0" gives 12 and "12.5" gives 0. The upper bound is exclusive because 2^63 itself does
    // not fit an int64_t; NaN fails the trunc comparison, and types other than number or text
    // leave ok false.
    if (!ok || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return 0;
    return int64_t(d);
}

} // namespace

void Read(KE_FieldHost& record, const QVariantMap& values, const QStringList& names)
{
    const KE_FieldTable& table = record.FieldTable();
    for (const QString& name : names) {
        const KE_FieldInfo* f = table.Find(name);
        if (!f)
            continue;
        const QVariant v = values.value(name);
        switch (f->kind) {
        case KE_FieldKind::String: f->setText(record, v.toString()); break;
        // As in Lua, the number 0 and an empty text count as true.
        case KE_FieldKind::Boolean: f->setBoolean(record, v.isValid() && (v.typeId() != QMetaType::Bool || v.toBool())); break;
        case KE_FieldKind::Int32:
        case KE_FieldKind::Int64: f->setInteger(record, wholeNumber(v)); break;
        // QVariant would turn true into 1.0, so a bool is forced to 0.
        case KE_FieldKind::Double: f->setReal(record, v.typeId() == QMetaType::Bool ? 0.0 : v.toDouble()); break;
        case KE_FieldKind::Picture: break;
        }
    }
}

} // namespace ScriptRecordSnapshot
