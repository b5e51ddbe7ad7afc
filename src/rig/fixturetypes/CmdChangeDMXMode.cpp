/*
 * Changes one fixture's DMX mode and slot count, and takes the change back. Execute and Unexecute
 * run the same path in opposite directions: write the row, then repatch the occupancy and cache,
 * then updateRow for the list cells. The write comes first and a refusal ends the run, so
 * occupancy and cells never move ahead of the database. What Execute notes in the mOld members is
 * all that Unexecute has to restore from.
 */
#include "rig/fixturetypes/CmdChangeDMXMode.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPatchCache.h"
#include "commands/IPatchSystem.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "db/ShowDBTools.h"
#include "records/rig/CFixture.h"

namespace {

const QString kWho = QStringLiteral("CmdChangeDMXMode");
// The list's column tags and the database's field names differ for the same value, so each has its
// own constant.
const QString kModeColumn = QStringLiteral("DMX Mode");
const QString kSlotsColumn = QStringLiteral("DMX Slots");
const QString kModeField = QStringLiteral("DMXProfile");
const QString kSlotsField = QStringLiteral("NumDMXChans");
const QString kChangedFields = QStringLiteral("ChangedFields");

} // namespace

CmdChangeDMXMode::CmdChangeDMXMode(const QString& uuid, const QString& newMode, int64_t newNumChans, int64_t changedBy)
    : CommandBase(QStringLiteral("Edit DMX Mode")), mUUID(uuid), mNewMode(newMode), mFieldChangedBy(changedBy),
      mNewNumChans(newNumChans)
{}

// Serves both directions: Execute passes no noted NULLs and so stores the values as given, while
// Unexecute passes mOldNulls so that a field that held NULL gets NULL back.
bool CmdChangeDMXMode::write(const CFixture& fixture, const QString& mode, int64_t numChans, const QString& changedFields,
                             const FixtureFieldEdit::StoredNulls& nulls)
{
    QString dbError;
    if (!FixtureFieldEdit::WriteFixtureColumns(
            fixture.UUID,
            {{kModeField, nulls.Restored(kModeField, mode)},
             {kSlotsField, nulls.Restored(kSlotsField, QVariant::fromValue<qlonglong>(numChans))}},
            nulls.Restored(kChangedFields, changedFields), dbError)) {
        ErrorMsg(QStringLiteral("Unable to set DMX Mode for fixtures. DB Error : ") + dbError);
        return false;
    }
    return true;
}

void CmdChangeDMXMode::Execute()
{
    ClearErrorState();
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew()) {
        ErrorMsg(QStringLiteral("ChangeDMXMode - Could not find database entry - DB UUID : ") + mUUID);
        return;
    }
    // Read again noting the row's NULLs, which the undo gives back.
    fixture.KeepStoredNulls();
    fixture.Load();
    // Taken before SetField overwrites it, because repatch must release the count the row really
    // had.
    const int64_t storedChans = fixture.NumDMXChans;
    // After a refused undo the row still holds this command's own values, and noting them would
    // lose the originals. With a change from 16 to 24 slots, the repeat reads 24 into storedChans
    // but mOldNumChans stays 16, so the next undo still returns to 16.
    if (!mUndoRefused) {
        mOldNulls.NoteFrom(fixture, {kModeField, kSlotsField, kChangedFields});
        mOldChangedFields = fixture.ChangedFields;
        mOldMode = fixture.DMXProfile;
        mOldNumChans = storedChans;
    }
    fixture.SetField(kModeField, mNewMode, mFieldChangedBy);
    fixture.SetField(kSlotsField, QVariant::fromValue<qlonglong>(mNewNumChans), mFieldChangedBy);
    if (!write(fixture, mNewMode, mNewNumChans, fixture.ChangedFields))
        return;
    repatch(fixture, storedChans, mNewNumChans);
    updateRow(mNewMode, mNewNumChans, false);
}

void CmdChangeDMXMode::Unexecute()
{
    ClearErrorState();
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew())
        return;
    // The record takes the old values too, since repatch hands it to the patch cache.
    fixture.DMXProfile = mOldMode;
    fixture.NumDMXChans = mOldNumChans;
    fixture.ChangedFields = mOldChangedFields;
    mUndoRefused = !write(fixture, mOldMode, mOldNumChans, mOldChangedFields, mOldNulls);
    if (mUndoRefused)
        return;
    // Also after a refused execute: the group's reload of the occupancy that
    // follows every undo counts the slots again from the rows.
    repatch(fixture, mNewNumChans, mOldNumChans);
    updateRow(mOldMode, mOldNumChans, true);
}

void CmdChangeDMXMode::repatch(const CFixture& fixture, int64_t fromCount, int64_t toCount)
{
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    // The old count is released before the new one is taken, both from the same address: going
    // from 16 to 24 slots at address 101 releases 101 to 116, then takes 101 to 124. Without a
    // system only this step is skipped.
    if (IPatchSystem* system = doc.GetPatchSystem(fixture.DMXSystem)) {
        system->Unpatch(fixture.DMXUniverse, fixture.DMXAddress, fromCount);
        system->Patch(fixture.DMXUniverse, fixture.DMXAddress, toCount);
    }
    if (IPatchCache* cache = doc.GetPatchCache())
        cache->PatchInCache(fixture);
}

void CmdChangeDMXMode::updateRow(const QString& mode, int64_t numChans, bool undo)
{
    IRigDataView* rig = IDocumentWindow::Require(kWho).viewRigData();
    if (!rig)
        return;
    ListRow* row = nullptr;
    const int64_t n = rig->GetFixturesListRowForDB_UUID(mUUID, row);
    // By now the row is written and repatched, so a missing list row is reported without taking
    // anything back.
    if (!row) {
        ErrorMsg(QStringLiteral("ChangeDMXMode - Could not find table row to update cell text - UUID : ") + mUUID
                 + QStringLiteral(" row number : ") + QString::number(n));
        return;
    }
    auto setCell = [&](const QString& tag, const QString& text, std::shared_ptr<ListMarker>& kept) {
        const int64_t col = rig->GetFixturesListColumnByName(tag);
        if (col < 0)
            return;
        row->CellText(col, text);
        if (undo) {
            row->CellMarker(col, kept);
        } else {
            // On a repeat after a refused undo the cell carries this command's own marker, so the
            // one kept from before stays.
            if (!mUndoRefused)
                kept = row->CellMarker(col);
            row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
        }
    };
    setCell(kModeColumn, mode, mOldModeListMarker);
    setCell(kSlotsColumn, QString::number(numChans), mOldNumChansListMarker);
}
