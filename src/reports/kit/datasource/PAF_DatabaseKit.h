#pragma once

#include "platform/menus/MenuItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cstdint>

class QComboBox;

// The report kit's data-source model: a report's data connection (DBWrapper),
// its schema (DBInfo) with tables, views, fields, foreign keys, relations,
// joins and where conditions, and the report query built from them. Names of
// tables, fields and keys are compared without regard to letter case; JSON
// member names are matched exactly. Nothing here takes a lock: a report run
// works on its own copy (DBWrapper::CloneForRun).
namespace PAF_DatabaseKit {

// The aggregate choices of a field item: a root without text holding "",
// "avg", "count", "max", "min" and "sum".
MenuItem::Ptr BuildAggregateMenu();

// The index of the popup's first row whose text equals `text` (letter case
// ignored); -1 when none does. No popup raises the nil-object exception.
int FindPopupRow(const QComboBox* popup, const QString& text);

// A run-time answer as the text a query compares with: Booleans "1" or "0",
// dates "yyyy-MM-dd HH:mm:ss", times "HH:mm:ss", numbers in the locale-free
// form, nothing the empty text, anything else its text.
QString RuntimeValueText(const QVariant& value);

// Stored-form helpers of the records.
// A member that must be there; a missing one raises KeyNotFoundException with
// the framework's text: The key "<key>" does not exist.
QJsonValue RequiredMember(const QJsonObject& object, const QString& key);
// A JSON value as text: a string as it is, a number in decimal digits, true
// and false as "True" and "False", anything else the empty text.
QString JsonText(const QJsonValue& value);
// A JSON value as an integer: a number without its fraction, a text read as
// a decimal integer, true 1, anything else `fallback`.
int64_t JsonInteger(const QJsonValue& value, int64_t fallback = 0);
// A list member: a missing member, null and {} give no elements; an array its
// elements; any other value raises an OrvException (type mismatch).
QJsonArray JsonList(const QJsonValue& value, const QString& name);
// An element of a list that must be an object; anything else raises an
// OrvException (type mismatch).
QJsonObject JsonRecord(const QJsonValue& value, const QString& name);

// Whether the calling thread is the application's main thread.
bool OnMainThread();

} // namespace PAF_DatabaseKit
