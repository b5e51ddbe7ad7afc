/*
 * Moves one patch point of a fixture to a new address and back, keeping the database row, the
 * patch maps and the grid cell in agreement. Execute reads the row, notes its old values and
 * writes the new ones; only a successful write goes on to repatch and updateCell. Unexecute does
 * the same in the other direction, using what Execute noted. Two flags carry the outcome between
 * the calls: mApplied says there is something to undo, and mUndoRefused says the new patch is
 * still in place after a failed undo.
 */
#include "commands/CmdClickPatch.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/preferences/modPreferences.h"
#include "db/ShowDBTools.h"
#include "records/rig/CFixture.h"

namespace {

const QString kWho = QStringLiteral("CmdClickPatch");

void recheckOverlaps()
{
    // Without an open rig view there is no column to refresh, and the call does nothing.
    if (IRigDataView* rig = IDocumentWindow::Require(kWho).viewRigData())
        rig->UpdateDMXAddressColumn();
}

} // namespace

CmdClickPatch::CmdClickPatch(const QString& uuid, int64_t newAddress, int64_t newUniverse, int64_t patchPoint, int64_t changedBy)
    : CommandBase(QStringLiteral("Click Patch ") + FixtureFieldEdit::PatchPointHeading(patchPoint)), mUUID(uuid),
      mNewAddress(newAddress), mColumnName(FixtureFieldEdit::PatchPointHeading(patchPoint)), mFieldChangedBy(changedBy),
      mNewUniverse(newUniverse), mPatchPoint(patchPoint)
{}

void CmdClickPatch::Execute()
{
    ClearErrorState();
    // After a refused undo the row and the maps still hold the new patch.
    mApplied = mUndoRefused;
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew()) {
        ErrorMsg(QStringLiteral("EditPatch - Could not find database entry - DB UUID : ") + mUUID);
        return;
    }
    // Read again noting the row's NULLs, which the undo gives back.
    fixture.KeepStoredNulls();
    // The request to note NULLs has to precede this load, which is the one that records them.
    fixture.Load();
    int64_t universe = 0, address = 0;
    FixtureFieldEdit::ReadPatchPoint(fixture, mPatchPoint, universe, address);
    // After a refused undo the row holds this command's own patch. Say 1/10 was moved to 2/50 and
    // the undo failed: reading again finds 2/50, and noting that would lose the 1/10 still to be
    // restored.
    if (!mUndoRefused) {
        mOldNulls = FixtureFieldEdit::PatchPointNulls(fixture, mPatchPoint);
        mOldChangedFields = fixture.ChangedFields;
        mOldUniverse = universe;
        mOldAddress = address;
    }
    // Kept in a member so that the undo frees as many slots as were taken here.
    mNumChans = FixtureFieldEdit::PatchPointSlots(fixture, mPatchPoint);
    QString addressColumn, universeColumn;
    if (FixtureFieldEdit::PatchPointColumns(mPatchPoint, addressColumn, universeColumn)) {
        fixture.SetField(addressColumn, QVariant::fromValue<qlonglong>(mNewAddress), mFieldChangedBy);
        fixture.SetField(universeColumn, QVariant::fromValue<qlonglong>(mNewUniverse), mFieldChangedBy);
    }
    if (FixtureFieldEdit::WritePatchPoint(*this, fixture.UUID, mPatchPoint, mColumnName, mNewUniverse, mNewAddress,
                                          fixture.ChangedFields)) {
        mApplied = true;
        // Starts from the values just read and not from the noted old ones, because after a
        // refused undo the maps already hold the new patch.
        repatch(fixture, universe, address, mNewUniverse, mNewAddress);
        updateCell(mNewUniverse, mNewAddress, false);
    }
    recheckOverlaps();
}

void CmdClickPatch::Unexecute()
{
    ClearErrorState();
    // After a refused write the patch maps never took the new patch: freeing
    // its slots would free another fixture's.
    if (!mApplied) {
        recheckOverlaps();
        return;
    }
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew()) {
        recheckOverlaps();
        return;
    }
    QString addressColumn, universeColumn;
    if (FixtureFieldEdit::PatchPointColumns(mPatchPoint, addressColumn, universeColumn)) {
        fixture.SetField(addressColumn, QVariant::fromValue<qlonglong>(mOldAddress), mFieldChangedBy);
        fixture.SetField(universeColumn, QVariant::fromValue<qlonglong>(mOldUniverse), mFieldChangedBy);
    }
    // Set after the SetField calls, so the old list stands whatever those calls did to it.
    fixture.ChangedFields = mOldChangedFields;
    // On a refusal mApplied stays true, so a further undo tries the write again.
    mUndoRefused = !FixtureFieldEdit::WritePatchPoint(*this, fixture.UUID, mPatchPoint, mColumnName, mOldUniverse, mOldAddress,
                                                      mOldChangedFields, mOldNulls);
    if (!mUndoRefused) {
        repatch(fixture, mNewUniverse, mNewAddress, mOldUniverse, mOldAddress);
        updateCell(mOldUniverse, mOldAddress, true);
    }
    recheckOverlaps();
}

void CmdClickPatch::repatch(const CFixture& fixture, int64_t fromUniverse, int64_t fromAddress, int64_t toUniverse,
                            int64_t toAddress)
{
    // Uses the slot count from the last Execute in both directions.
    FixtureFieldEdit::Repatch(kWho, fixture, mNumChans, fromUniverse, fromAddress, toUniverse, toAddress);
}

void CmdClickPatch::updateCell(int64_t universe, int64_t address, bool undo)
{
    int64_t col = -1;
    ListRow* row = FixtureFieldEdit::PatchGridCell(*this, kWho, mUUID, mColumnName, col);
    // No row means there is no cell to rewrite; the stored patch is unaffected.
    if (!row)
        return;
    row->CellText(col, FixtureFieldEdit::PatchCellText(universe, address));
    if (undo) {
        // With the markers hidden the cell keeps what it shows.
        if (modPreferences::pShowChangedFieldMarkers)
            row->CellMarker(col, mOldListMarker);
    } else {
        // Read before the new marker replaces it. After a refused undo the cell still shows this
        // command's marker, so the one noted earlier is kept.
        if (!mUndoRefused)
            mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}
