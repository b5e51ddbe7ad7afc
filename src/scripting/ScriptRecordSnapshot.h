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
// Sets the record's fields named in the map; false, with the first refused
// name in `refused`, when a name is unknown or a value does not fit its
// field's kind (the record may then be half changed: callers use a copy).
bool Apply(KE_FieldHost& record, const QVariantMap& values, QString& refused);

} // namespace ScriptRecordSnapshot
