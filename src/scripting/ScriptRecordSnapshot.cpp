#include "scripting/ScriptRecordSnapshot.h"

#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_FieldInfo.h"
#include "records/activerecord/KE_FieldTable.h"

#include <QVariantList>

namespace ScriptRecordSnapshot {

QVariant Make(const KE_FieldHost& record, const QStringList& leftOut)
{
    QVariantList pairs;
    for (const KE_FieldInfo& f : record.FieldTable().Fields()) {
        if (f.kind == KE_FieldKind::Picture || leftOut.contains(f.name, Qt::CaseInsensitive))
            continue;
        QVariant value = f.value(record);
        if (f.kind == KE_FieldKind::Boolean)
            value = QVariant(f.boolean(record));
        pairs.append(QVariant(QVariantList{f.name, value}));
    }
    return pairs;
}

void Append(QVariant& snapshot, const QString& name, const QVariant& value)
{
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
        if (p.size() == 2)
            map.insert(p.at(0).toString(), p.at(1));
    }
    return map;
}

bool Apply(KE_FieldHost& record, const QVariantMap& values, QString& refused)
{
    const KE_FieldTable& table = record.FieldTable();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const KE_FieldInfo* f = table.Find(it.key());
        const QVariant& v = it.value();
        bool fits = f && f->kind != KE_FieldKind::Picture;
        if (fits) {
            switch (f->kind) {
            case KE_FieldKind::String: fits = v.typeId() == QMetaType::QString; break;
            case KE_FieldKind::Boolean: fits = v.typeId() == QMetaType::Bool; break;
            case KE_FieldKind::Int32:
            case KE_FieldKind::Int64:
                fits = v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int
                       || (v.typeId() == QMetaType::Double && v.toDouble() == double(qint64(v.toDouble())));
                break;
            case KE_FieldKind::Double:
                fits = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
                break;
            case KE_FieldKind::Picture: break;
            }
        }
        if (!fits) {
            refused = it.key();
            return false;
        }
        switch (f->kind) {
        case KE_FieldKind::String: f->setText(record, v.toString()); break;
        case KE_FieldKind::Boolean: f->setBoolean(record, v.toBool()); break;
        case KE_FieldKind::Int32:
        case KE_FieldKind::Int64: f->setInteger(record, v.toLongLong()); break;
        case KE_FieldKind::Double: f->setReal(record, v.toDouble()); break;
        case KE_FieldKind::Picture: break;
        }
    }
    return true;
}

} // namespace ScriptRecordSnapshot
