#pragma once

#include <QVariant>
#include <QStringList>
#include <QVariantMap>

class KE_FieldHost;

// A record as a script command hands it to the script thread: its fields in
// table order as [name, value] pairs, made on the main thread, so the script
// thread never touches the record. Pictures are left out.
namespace ScriptRecordSnapshot {

QVariant Make(const KE_FieldHost& record, const QStringList& leftOut = {});
// Appends a computed entry to a snapshot.
void Append(QVariant& snapshot, const QString& name, const QVariant& value);
// The pairs of a snapshot as a map (tests, lookups); empty for anything else.
QVariantMap ToMap(const QVariant& snapshot);
// Sets each named field of the record from the script's value under exactly
// that name, read as the field's kind, present or not: an absent value gives
// "", 0 or false; a text read as a number gives its leading number; any
// value but false read as a Boolean gives true. Names no field has are
// passed over.
void Read(KE_FieldHost& record, const QVariantMap& values, const QStringList& names);

} // namespace ScriptRecordSnapshot
