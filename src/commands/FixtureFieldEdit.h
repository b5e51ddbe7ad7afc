#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>

class CommandBase;
class ListMarker;
class RecordSet;

// Steps shared by the commands that edit one column of one Fixtures row and
// rewrite its grid cell.
namespace FixtureFieldEdit {

// The stored column of CFixture with that name (letter case ignored), as the
// field table spells it; empty for a name the record does not store, and for
// the key and the changed-field list, which an edit never writes directly.
QString StoredFixtureColumn(const QString& fieldName);

// Selects the column, UUID, ChangedFields, rowID (and FixtureType when asked)
// of the Fixtures row with that UUID, the UUID bound. Null when the select
// failed (logged) or when no show is open raises.
std::shared_ptr<RecordSet> SelectFixtureRow(const QString& column, const QString& uuid, bool withFixtureType);

// Writes the value and the changed-field list into the row in one bound
// update; false with the database's message when it is refused.
bool WriteFixtureRow(int64_t rowID, const QString& column, const QVariant& value, const QString& changedFields,
                     QString& errorMessage);

// The execute step of a field edit: reads the row's value and changed-field
// list into oldValue/oldChangedFields (what undo writes back, also when the
// write is refused), records the change, and writes the new value. Failures go
// to the command's ErrorMsg. Answers the selected row, or null on failure.
std::shared_ptr<RecordSet> ApplyFieldEdit(CommandBase& command, const QString& who, const QString& uuid, const QString& fieldName,
                                          int64_t changedBy, const QVariant& newValue, bool withFixtureType,
                                          std::optional<QVariant>& oldValue, QString& oldChangedFields);

// The marker that shows who changed a cell (codes 1 user, 2 import, 3
// network, 4 console, in the document's colours, placement 1); null for any
// other code.
std::shared_ptr<ListMarker> ChangedFieldMarker(int64_t changedBy);

} // namespace FixtureFieldEdit
