#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>

class CFixture;
class CommandBase;
class ListMarker;
class ListRow;
class RecordSet;

// Steps shared by the commands that edit one column of one Fixtures row and
// rewrite its grid cell.
namespace FixtureFieldEdit {

// Selects the column, UUID, ChangedFields, rowID (and FixtureType when asked)
// of the Fixtures row with that UUID, the UUID bound. Null when the select
// failed (logged) or when no show is open raises.
std::shared_ptr<RecordSet> SelectFixtureRow(const QString& column, const QString& uuid, bool withFixtureType);

// Writes the value and the changed-field list into the row in one bound
// update; false with the database's message when it is refused.
bool WriteFixtureRow(int64_t rowID, const QString& column, const QVariant& value, const QString& changedFields,
                     QString& errorMessage);

// Writes the columns (name, value) and the changed-field list into the row in
// one bound update, a null variant as NULL; false with the database's message
// when it is refused.
bool WriteFixtureColumns(int64_t rowID, const QList<QPair<QString, QVariant>>& columns, const QVariant& changedFields,
                         QString& errorMessage);
// The same for the row of that UUID.
bool WriteFixtureColumns(const QString& uuid, const QList<QPair<QString, QVariant>>& columns, const QVariant& changedFields,
                         QString& errorMessage);

// ---- Patch points: 0 main, 1 intensity, 2 colour, 3 beam, 4 supply ----

// The Fixtures address and universe columns of the point; false (both empty)
// for a number that names no point.
bool PatchPointColumns(int64_t patchPoint, QString& addressColumn, QString& universeColumn);
// The rig list's heading (and column tag) of the point's address column;
// empty for a number that names no point.
QString PatchPointHeading(int64_t patchPoint);
// The fixture's universe and address of the point; unchanged for a number
// that names no point.
void ReadPatchPoint(const CFixture& fixture, int64_t patchPoint, int64_t& universe, int64_t& address);
// The slots the point occupies: NumDMXChans for the main point, the profile's
// external channel counts (0 for a profile the cache lacks), 1 for supply.
int64_t PatchPointSlots(const CFixture& fixture, int64_t patchPoint);
// The text of an address cell: the show's form of the address, or
// "Unpatched" when the pair names no slot.
QString PatchCellText(int64_t universe, int64_t address);

// The execute step of a field edit: reads the row's value and changed-field
// list into oldValue/oldChangedFields (what undo writes back, also when the
// write is refused), records the change, and writes the new value. Failures go
// to the command's ErrorMsg. Answers the selected row, or null on failure.
std::shared_ptr<RecordSet> ApplyFieldEdit(CommandBase& command, const QString& who, const QString& uuid, const QString& fieldName,
                                          int64_t changedBy, const QVariant& newValue, bool withFixtureType,
                                          std::optional<QVariant>& oldValue, QString& oldChangedFields);

// Moves `slots` slots of the fixture from one address to another in its
// system's occupancy and renews its patch cache entry.
void Repatch(const QString& who, const CFixture& fixture, int64_t slots, int64_t fromUniverse, int64_t fromAddress,
             int64_t toUniverse, int64_t toAddress);
// The grid row that shows the fixture and the index of the column, for a
// cell rewrite; null when the column is not shown, or (told through the
// command's ErrorMsg) when the fixture has no row.
ListRow* PatchGridCell(CommandBase& command, const QString& who, const QString& uuid, const QString& columnName, int64_t& column);

// The marker that shows who changed a cell (codes 1 user, 2 import, 3
// network, 4 console, in the document's colours, placement 1); null for any
// other code.
std::shared_ptr<ListMarker> ChangedFieldMarker(int64_t changedBy);

} // namespace FixtureFieldEdit
