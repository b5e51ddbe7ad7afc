#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_FieldTable.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

// Helpers for the rig records' tests: field lists as (name, kind) pairs,
// distinct non-default values for every stored field, and snapshots to
// compare a reloaded record with.
namespace RigRecordTestValues {

template <typename Record>
QList<QPair<QString, QString>> FieldList()
{
    QList<QPair<QString, QString>> out;
    for (const KE_FieldInfo& f : Record::Fields().Fields())
        out.append({f.name, KE_FieldKindName(f.kind)});
    return out;
}

template <typename Record>
QStringList FieldNames()
{
    return Record::Fields().Names();
}

// A real JPEG followed by bytes that are no valid text (NUL, a lone UTF-8 lead
// byte, CR LF, 0xFF): any decoding, re-encoding or text conversion shows.
inline QByteArray PictureBytes(int seed)
{
    QImage img(6 + seed % 5, 4, QImage::Format_RGB32);
    img.fill(QColor((seed * 37) & 0xFF, (seed * 11) & 0xFF, 200));
    QByteArray b = FwPicture::fromImage(img).bytes();
    b.append(QByteArray::fromHex("00C3280D0AFEFF"));
    b.append(QByteArray::number(seed));
    return b;
}

// Every stored field but those named in `skip` gets a value of its own.
inline void FillAll(KE_FieldHost& record, const QStringList& skip = {QStringLiteral("UUID")})
{
    int index = 0;
    for (const KE_FieldInfo& f : record.FieldTable().Fields()) {
        ++index;
        if (!f.stored || skip.contains(f.name))
            continue;
        switch (f.kind) {
        case KE_FieldKind::String:
            f.setText(record, f.name + QStringLiteral(" \u00e9\u20ac '\";\t") + QString::number(index));
            break;
        case KE_FieldKind::Int32: f.setInteger(record, 100000 + index); break;
        case KE_FieldKind::Int64: f.setInteger(record, (int64_t(1) << 40) + index); break;
        case KE_FieldKind::Double: f.setReal(record, index + 0.125); break;
        case KE_FieldKind::Boolean: f.setBoolean(record, true); break;
        case KE_FieldKind::Picture: f.setPicture(record, FwPicture::fromBytes(PictureBytes(index))); break;
        }
    }
}

// "name=value" for every field of the table (stored ones only when asked).
inline QStringList Snapshot(const KE_FieldHost& record, bool storedOnly = false)
{
    QStringList out;
    for (const KE_FieldInfo& f : record.FieldTable().Fields()) {
        if (storedOnly && !f.stored)
            continue;
        QString value;
        switch (f.kind) {
        case KE_FieldKind::String: value = f.text(record); break;
        case KE_FieldKind::Int32:
        case KE_FieldKind::Int64: value = QString::number(f.integer(record)); break;
        case KE_FieldKind::Double: value = QString::number(f.real(record), 'g', 17); break;
        case KE_FieldKind::Boolean: value = f.boolean(record) ? QStringLiteral("True") : QStringLiteral("False"); break;
        case KE_FieldKind::Picture: value = QString::fromLatin1(f.picture(record).bytes().toHex()); break;
        }
        out.append(f.name + QChar('=') + value);
    }
    return out;
}

} // namespace RigRecordTestValues
