#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// Names and kinds of a record class's own fields, taken from the class's
// VisitFields walk. The kind names are those of the records' XML form.
namespace RecordFieldKinds {

QString KindName(const QString*);
QString KindName(const int64_t*);
QString KindName(const double*);
QString KindName(const bool*);
QString KindName(const QByteArray*);

template <typename Record>
QList<QPair<QString, QString>> Declared()
{
    QList<QPair<QString, QString>> out;
    const Record prototype;
    Record::VisitFields(prototype, [&](const QString& name, const auto& field) {
        out.append({name, KindName(&field)});
    });
    return out;
}

} // namespace RecordFieldKinds
