/*
 * Reads and writes single rows of the Fixtures table for commands that edit a fixture's field or
 * patch, and keeps the open window's patch maps in line. ApplyFieldEdit selects the row, hands its
 * caller the old value, the old ChangedFields text and a note of which were NULL, then updates the
 * row. Undo passes these to WriteFieldBack; patch points use PatchPointNulls and WritePatchPoint
 * in the same way. Every write ends in one UPDATE builder, so a value and its ChangedFields land
 * in a single statement. No state is held here between calls: the caller keeps what undo needs.
 */
#include "commands/FixtureFieldEdit.h"

#include "commands/CommandBase.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPatchCache.h"
#include "commands/IPatchSystem.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/modAppGlobals.h"
#include "common/text/modDMXAddress.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/rig/CFixture.h"
#include "records/profiles/ProfileCacheTools.h"

namespace FixtureFieldEdit {

// The requested column comes first in the select list, so ApplyFieldEdit reads it as IdxField(1)
// and the others by name. Null means the query failed and was logged; a UUID that matches nothing
// is a separate case, which callers detect through RecordCount. Without an open show it throws.
std::shared_ptr<RecordSet> SelectFixtureRow(const QString& column, const QString& uuid, bool withFixtureType)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    // A column name cannot be bound as a parameter, so it is quoted into the text, while the UUID
    // is bound.
    const QString sql = QStringLiteral("SELECT ") + SQLiteDatabase::QuoteIdentifier(column)
                        + (withFixtureType ? QStringLiteral(",UUID,ChangedFields,rowID,FixtureType")
                                           : QStringLiteral(",UUID,ChangedFields,rowID"))
                        + QStringLiteral(" FROM Fixtures WHERE UUID = ?");
    auto stmt = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect({uuid}) : nullptr;
    if (!rs || db->Error()) {
        ShowDBQuery::LogSelectError(*db, sql);
        return nullptr;
    }
    return rs;
}

bool WriteFixtureRow(int64_t rowID, const QString& column, const QVariant& value, const QString& changedFields,
                     QString& errorMessage)
{
    return WriteFixtureColumns(rowID, {{column, value}}, changedFields, errorMessage);
}

namespace {

// Values are bound in the order the text names them: the columns, then ChangedFields, then the
// key. Columns A and B give "A = ?, B = ?, ChangedFields = ? WHERE key = ?" with four values. The
// key column's name goes in unquoted, so it must stay a fixed name chosen in this file. The error
// text is set only on failure.
bool writeColumns(const char* keyColumn, const QVariant& key, const QList<QPair<QString, QVariant>>& columns,
                  const QVariant& changedFields, QString& errorMessage)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    QString sql = QStringLiteral("UPDATE Fixtures SET ");
    QVariantList values;
    for (const auto& [column, value] : columns) {
        // The trailing comma is right even for the last pair, because ChangedFields follows; an
        // empty list therefore still gives a valid statement.
        sql += SQLiteDatabase::QuoteIdentifier(column) + QStringLiteral(" = ?, ");
        values << value;
    }
    sql += QStringLiteral("ChangedFields = ? WHERE ") + QString::fromLatin1(keyColumn) + QStringLiteral(" = ?");
    values << changedFields << key;
    auto stmt = db->Prepare(sql);
    const bool ok = stmt && stmt->SQLExecute(values);
    if (!ok || db->Error()) {
        errorMessage = db->ErrorMessage();
        return false;
    }
    return true;
}

} // namespace

bool WriteFixtureColumns(int64_t rowID, const QList<QPair<QString, QVariant>>& columns, const QVariant& changedFields,
                         QString& errorMessage)
{
    return writeColumns("rowID", QVariant::fromValue<qlonglong>(rowID), columns, changedFields, errorMessage);
}

// Keyed by UUID for a caller such as WritePatchPoint, which has not selected the row and so holds
// no rowID.
bool WriteFixtureColumns(const QString& uuid, const QList<QPair<QString, QVariant>>& columns, const QVariant& changedFields,
                         QString& errorMessage)
{
    return writeColumns("UUID", uuid, columns, changedFields, errorMessage);
}

// Removing the column first keeps it listed at most once and lets a later note replace an earlier
// one: noted NULL, then noted not NULL, it drops out.
void StoredNulls::Note(const QString& column, bool wasNull)
{
    mColumns.removeAll(column);
    if (wasNull)
        mColumns << column;
}

void StoredNulls::NoteFrom(const CFixture& fixture, const QStringList& columns)
{
    for (const QString& column : columns)
        Note(column, fixture.GetSavedFieldValue(column).isNull());
}

// An invalid QVariant stands for NULL. A column noted as NULL gets it whatever value is passed, so
// undo does not store the zero or empty text that a typed variable held in its place.
QVariant StoredNulls::Restored(const QString& column, const QVariant& value) const
{
    return mColumns.contains(column) ? QVariant() : value;
}

// The row order must match the case numbers in PatchPointHeading, ReadPatchPoint and
// PatchPointSlots: 2 gives ColourDMXAddress and ColourDMXUniverse here and the colour members
// there. Outside 0 to 4 both names are cleared and the answer is false.
bool PatchPointColumns(int64_t patchPoint, QString& addressColumn, QString& universeColumn)
{
    static const char* const kColumns[][2] = {
        {"DMXAddress", "DMXUniverse"},
        {"IntensityDMXAddress", "IntensityDMXUniverse"},
        {"ColourDMXAddress", "ColourDMXUniverse"},
        {"BeamDMXAddress", "BeamDMXUniverse"},
        {"SupplyDMXAddress", "SupplyDMXUniverse"},
    };
    if (patchPoint < 0 || patchPoint > 4) {
        addressColumn.clear();
        universeColumn.clear();
        return false;
    }
    addressColumn = QString::fromLatin1(kColumns[patchPoint][0]);
    universeColumn = QString::fromLatin1(kColumns[patchPoint][1]);
    return true;
}

QString PatchPointHeading(int64_t patchPoint)
{
    switch (patchPoint) {
    case 0: return modRigDataLanguageStrings::kRigDataColumnHeading_Address();
    case 1: return modRigDataLanguageStrings::kRigDataColumnHeading_IntensityAddress();
    case 2: return modRigDataLanguageStrings::kRigDataColumnHeading_ColourAddress();
    case 3: return modRigDataLanguageStrings::kRigDataColumnHeading_BeamAddress();
    case 4: return modRigDataLanguageStrings::kRigDataColumnHeading_SupplyAddress();
    default: return QString();
    }
}

// An unknown patch point leaves both outputs as they were, so the caller must initialise them.
void ReadPatchPoint(const CFixture& f, int64_t patchPoint, int64_t& universe, int64_t& address)
{
    switch (patchPoint) {
    case 0: universe = f.DMXUniverse, address = f.DMXAddress; break;
    case 1: universe = f.IntensityDMXUniverse, address = f.IntensityDMXAddress; break;
    case 2: universe = f.ColourDMXUniverse, address = f.ColourDMXAddress; break;
    case 3: universe = f.BeamDMXUniverse, address = f.BeamDMXAddress; break;
    case 4: universe = f.SupplyDMXUniverse, address = f.SupplyDMXAddress; break;
    default: break;
    }
}

// Point 0 uses the count held by the fixture itself, 1 to 3 look its type up in the profile cache,
// and supply takes one slot whatever the type.
int64_t PatchPointSlots(const CFixture& f, int64_t patchPoint)
{
    switch (patchPoint) {
    case 0: return f.NumDMXChans;
    case 1: return ProfileCacheTools::GetProfileNumExternalDimmerChans(f.FixtureType);
    case 2: return ProfileCacheTools::GetProfileNumExternalColourChans(f.FixtureType);
    case 3: return ProfileCacheTools::GetProfileNumExternalBeamChans(f.FixtureType);
    case 4: return 1;
    default: return 0;
    }
}

// ChangedFields is noted even for an unknown patch point, because WritePatchPoint writes that
// column in every case.
StoredNulls PatchPointNulls(const CFixture& fixture, int64_t patchPoint)
{
    StoredNulls nulls;
    QString addressColumn, universeColumn;
    if (PatchPointColumns(patchPoint, addressColumn, universeColumn))
        nulls.NoteFrom(fixture, {addressColumn, universeColumn});
    nulls.NoteFrom(fixture, {QStringLiteral("ChangedFields")});
    return nulls;
}

// Serves both directions. For a new address `nulls` must not list the patch columns, since a
// listed column is stored as NULL and the number passed for it is ignored; for undo it is what
// PatchPointNulls returned. A failed write is reported on the command under `heading`.
bool WritePatchPoint(CommandBase& command, const QString& uuid, int64_t patchPoint, const QString& heading, int64_t universe,
                     int64_t address, const QString& changedFields, const StoredNulls& nulls)
{
    QString addressColumn, universeColumn;
    QList<QPair<QString, QVariant>> columns;
    if (PatchPointColumns(patchPoint, addressColumn, universeColumn))
        columns = {{addressColumn, nulls.Restored(addressColumn, QVariant::fromValue<qlonglong>(address))},
                   {universeColumn, nulls.Restored(universeColumn, QVariant::fromValue<qlonglong>(universe))}};
    QString dbError;
    if (!WriteFixtureColumns(uuid, columns, nulls.Restored(QStringLiteral("ChangedFields"), changedFields), dbError)) {
        command.ErrorMsg(QStringLiteral("Unable to set ") + heading + QStringLiteral(" for fixtures. DB Error : ") + dbError);
        return false;
    }
    return true;
}

QString PatchCellText(int64_t universe, int64_t address)
{
    const QString text = modDMXAddress::FormatDMXAddressForShow(universe, address);
    return text.isEmpty() ? QStringLiteral("Unpatched") : text;
}

// The colours belong to the document window, so without one there is no marker. The range check
// comes first, which leaves 4 (console) as the only value that reaches the default case.
std::shared_ptr<ListMarker> ChangedFieldMarker(int64_t changedBy)
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    if (!doc || changedBy < 1 || changedBy > 4)
        return nullptr;
    QColor colour;
    switch (changedBy) {
    case 1: colour = doc->userChangedMarkerColour(); break;
    case 2: colour = doc->importChangedMarkerColour(); break;
    case 3: colour = doc->networkChangedMarkerColour(); break;
    default: colour = doc->consoleChangedMarkerColour(); break;
    }
    return std::make_shared<ListMarker>(colour, 1);
}

// On a null return the command already carries the error. The old-state outputs are left alone
// when no row was found, but are filled in when only the write failed, so the caller must judge
// success by the return value and not by `oldValue`.
std::shared_ptr<RecordSet> ApplyFieldEdit(CommandBase& command, const QString& who, const QString& uuid, const QString& fieldName,
                                          int64_t changedBy, const QVariant& newValue, bool withFixtureType,
                                          std::optional<QVariant>& oldValue, QString& oldChangedFields, StoredNulls& oldNulls)
{
    auto rs = SelectFixtureRow(fieldName, uuid, withFixtureType);
    if (!rs || rs->RecordCount() < 1) {
        command.ErrorMsg(QStringLiteral("Could not find database entry - DB UUID : ") + uuid + QStringLiteral(" Field : ")
                         + fieldName);
        return nullptr;
    }
    oldValue = rs->IdxField(1)->Value();
    const DatabaseField* changedField = rs->Field(QStringLiteral("ChangedFields"));
    oldChangedFields = changedField->StringValue();
    oldNulls.Clear();
    oldNulls.Note(fieldName, rs->IdxField(1)->IsNull());
    oldNulls.Note(QStringLiteral("ChangedFields"), changedField->IsNull());
    const int64_t rowID = rs->Field(QStringLiteral("rowID"))->IntegerValue();

    // Works on a copy, so that `oldChangedFields` keeps the text undo has to write back. It runs
    // before the update because the new text is stored by the same statement as the value.
    QString changedFields = oldChangedFields;
    if (IRigDataView* rig = IDocumentWindow::Require(who).viewRigData())
        rig->FieldChanged(fieldName, changedFields, changedBy);
    else
        CFixture::RecordChangedField(changedFields, fieldName, changedBy);

    QString dbError;
    if (!WriteFixtureRow(rowID, fieldName, newValue, changedFields, dbError)) {
        command.ErrorMsg(QStringLiteral("Unable to set ") + fieldName + QStringLiteral(" for fixtures. DB Error : ") + dbError);
        return nullptr;
    }
    return rs;
}

// Reverses ApplyFieldEdit for the same row, storing NULL again where the old state was NULL. It
// reports nothing on a command; the caller gets the database's text and must pass it on.
bool WriteFieldBack(int64_t rowID, const QString& fieldName, const QVariant& oldValue, const QString& oldChangedFields,
                    const StoredNulls& oldNulls, QString& errorMessage)
{
    return WriteFixtureColumns(rowID, {{fieldName, oldNulls.Restored(fieldName, oldValue)}},
                               oldNulls.Restored(QStringLiteral("ChangedFields"), oldChangedFields), errorMessage);
}

// For undo the caller swaps the from and to pairs; the same slot count serves both ranges.
void Repatch(const QString& who, const CFixture& fixture, int64_t slots, int64_t fromUniverse, int64_t fromAddress,
             int64_t toUniverse, int64_t toAddress)
{
    IDocumentWindow& doc = IDocumentWindow::Require(who);
    // Systems are numbered 1 to 10; any other number has no patch map.
    if (fixture.DMXSystem >= 0 && fixture.DMXSystem <= 10) {
        if (IPatchSystem* system = doc.GetPatchSystem(fixture.DMXSystem)) {
            // The old range is released before the new one is taken, since they may overlap:
            // moving 10 slots from address 1 to 5 in one universe and releasing 1 to 10 last would
            // free 5 to 10 again.
            system->Unpatch(fromUniverse, fromAddress, slots);
            system->Patch(toUniverse, toAddress, slots);
        }
    }
    // The cache is told even when the fixture's system has no patch map.
    if (IPatchCache* cache = doc.GetPatchCache())
        cache->PatchInCache(fixture);
}

// Only a missing row is an error on the command; a closed rig view or an absent column answers
// null silently. `column` is set only once the row was found and may then be negative, so test the
// returned row before using it.
ListRow* PatchGridCell(CommandBase& command, const QString& who, const QString& uuid, const QString& columnName, int64_t& column)
{
    IRigDataView* rig = IDocumentWindow::Require(who).viewRigData();
    if (!rig)
        return nullptr;
    ListRow* row = nullptr;
    const int64_t n = rig->GetFixturesListRowForDB_UUID(uuid, row);
    // The pointer decides whether the row was found; the number returned beside it only goes into
    // the message.
    if (!row) {
        command.ErrorMsg(QStringLiteral("EditPatch - Could not find table row to update cell text - UUID : ") + uuid
                         + QStringLiteral(" row number : ") + QString::number(n));
        return nullptr;
    }
    column = rig->GetFixturesListColumnByName(columnName);
    return column < 0 ? nullptr : row;
}

} // namespace FixtureFieldEdit
