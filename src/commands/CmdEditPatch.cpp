#include "commands/CmdEditPatch.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/preferences/modPreferences.h"
#include "db/ShowDBTools.h"
#include "records/rig/CFixture.h"

namespace {

const QString kWho = QStringLiteral("CmdEditPatch");

using FixtureFieldEdit::PatchCellText;
using FixtureFieldEdit::PatchPointSlots;
using FixtureFieldEdit::ReadPatchPoint;

QString HeadingOf(int64_t patchPoint) { return FixtureFieldEdit::PatchPointHeading(patchPoint); }

} // namespace

CmdEditPatch::CmdEditPatch(const QString& uuid, int64_t newAddress, int64_t newUniverse, int64_t patchPoint, int64_t changedBy)
    : CommandBase(QStringLiteral("Edit ") + HeadingOf(patchPoint) + QStringLiteral(" cell")), mUUID(uuid),
      mNewAddress(newAddress), mColumnName(HeadingOf(patchPoint)), mFieldChangedBy(changedBy), mNewUniverse(newUniverse),
      mPatchPoint(patchPoint)
{}

void CmdEditPatch::Execute()
{
    ClearErrorState();
    // After a refused undo the row and the maps still hold the new patch.
    mApplied = mUndoRefused;
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew()) {
        ErrorMsg(QStringLiteral("EditPatch - Could not find database entry - DB UUID : ") + mUUID);
        return;
    }
    // Read again noting the row's NULLs: the save writes back as NULL each one
    // it does not set, and the undo gives back the point's and the list's.
    fixture.KeepStoredNulls();
    fixture.Load();
    int64_t universe = 0, address = 0;
    ReadPatchPoint(fixture, mPatchPoint, universe, address);
    if (!mUndoRefused) {
        mOldNulls = FixtureFieldEdit::PatchPointNulls(fixture, mPatchPoint);
        mOldChangedFields = fixture.ChangedFields;
        mOldUniverse = universe;
        mOldAddress = address;
    }
    mNumChans = PatchPointSlots(fixture, mPatchPoint);
    QString addressColumn, universeColumn;
    if (FixtureFieldEdit::PatchPointColumns(mPatchPoint, addressColumn, universeColumn)) {
        fixture.SetField(addressColumn, QVariant::fromValue<qlonglong>(mNewAddress), mFieldChangedBy);
        fixture.SetField(universeColumn, QVariant::fromValue<qlonglong>(mNewUniverse), mFieldChangedBy);
    }
    fixture.Save();
    if (fixture.Error()) {
        ErrorMsg(QStringLiteral("Unable to set ") + mColumnName + QStringLiteral(" for fixtures. DB Error : ")
                 + fixture.ErrorMessage());
        return;
    }
    mApplied = true;
    Repatch(fixture, universe, address, mNewUniverse, mNewAddress);
    UpdateCell(mNewUniverse, mNewAddress, false);
}

void CmdEditPatch::Unexecute()
{
    ClearErrorState();
    // After a refused save the patch maps never took the new patch: freeing
    // its slots would free another fixture's.
    if (!mApplied)
        return;
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew())
        return;
    QString addressColumn, universeColumn;
    if (FixtureFieldEdit::PatchPointColumns(mPatchPoint, addressColumn, universeColumn)) {
        fixture.SetField(addressColumn, QVariant::fromValue<qlonglong>(mOldAddress), mFieldChangedBy);
        fixture.SetField(universeColumn, QVariant::fromValue<qlonglong>(mOldUniverse), mFieldChangedBy);
    }
    fixture.ChangedFields = mOldChangedFields;
    // Only the point and the list are written back, so that a NULL goes back
    // as NULL, which a save of the record would write as 0 or empty text.
    mUndoRefused = !FixtureFieldEdit::WritePatchPoint(*this, fixture.UUID, mPatchPoint, mColumnName, mOldUniverse, mOldAddress,
                                                      mOldChangedFields, mOldNulls);
    if (mUndoRefused)
        return;
    Repatch(fixture, mNewUniverse, mNewAddress, mOldUniverse, mOldAddress);
    UpdateCell(mOldUniverse, mOldAddress, true);
}

void CmdEditPatch::Repatch(const CFixture& fixture, int64_t fromUniverse, int64_t fromAddress, int64_t toUniverse,
                           int64_t toAddress)
{
    FixtureFieldEdit::Repatch(kWho, fixture, mNumChans, fromUniverse, fromAddress, toUniverse, toAddress);
}

void CmdEditPatch::UpdateCell(int64_t universe, int64_t address, bool restoreMarker)
{
    int64_t col = -1;
    ListRow* row = FixtureFieldEdit::PatchGridCell(*this, kWho, mUUID, mColumnName, col);
    if (!row)
        return;
    row->CellText(col, PatchCellText(universe, address));
    if (restoreMarker) {
        // With the markers hidden the cell keeps what it shows.
        if (modPreferences::pShowChangedFieldMarkers)
            row->CellMarker(col, mOldListMarker);
    } else {
        if (!mUndoRefused)
            mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}
