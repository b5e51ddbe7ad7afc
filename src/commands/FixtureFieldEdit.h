#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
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

// The columns an edit found NULL in the row. They read as 0 or empty text, but
// an undo gives back what was stored: it writes NULL back into them.
class StoredNulls {
public:
    void Clear() { mColumns.clear(); }
    void Note(const QString& column, bool wasNull);
    // Notes each column of the fixture as its last load found it; the fixture
    // must have been loaded keeping its stored NULLs (KeepStoredNulls).
    void NoteFrom(const CFixture& fixture, const QStringList& columns);
    // What an undo writes into the column: NULL (a null variant) where the row
    // held NULL, else the value.
    QVariant Restored(const QString& column, const QVariant& value) const;

private:
    QStringList mColumns;
};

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

// Which of the patch point's address and universe columns and of the
// changed-field list the fixture's last load found NULL; the fixture must
// have been loaded keeping its stored NULLs.
StoredNulls PatchPointNulls(const CFixture& fixture, int64_t patchPoint);
// Writes the universe and address of the patch point (none for a number that
// names no point) and the changed-field list into the fixture's row in one
// bound update, each column noted in nulls as NULL. A refusal is told through
// the command's ErrorMsg as "Unable to set " + heading + " for fixtures. DB
// Error : " and the database's message; false then.
bool WritePatchPoint(CommandBase& command, const QString& uuid, int64_t patchPoint, const QString& heading, int64_t universe,
                     int64_t address, const QString& changedFields, const StoredNulls& nulls = {});

// The execute step of a field edit: reads the row's value and changed-field
// list into oldValue/oldChangedFields, and which of the two the row held as
// NULL into oldNulls (what undo writes back, also when the write is refused),
// records the change, and writes the new value. Failures go to the command's
// ErrorMsg. Answers the selected row, or null on failure.
std::shared_ptr<RecordSet> ApplyFieldEdit(CommandBase& command, const QString& who, const QString& uuid, const QString& fieldName,
                                          int64_t changedBy, const QVariant& newValue, bool withFixtureType,
                                          std::optional<QVariant>& oldValue, QString& oldChangedFields, StoredNulls& oldNulls);
// The undo step of a field edit: writes the old value and changed-field list
// back into the row, NULL where the edit found NULL.
bool WriteFieldBack(int64_t rowID, const QString& fieldName, const QVariant& oldValue, const QString& oldChangedFields,
                    const StoredNulls& oldNulls, QString& errorMessage);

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
