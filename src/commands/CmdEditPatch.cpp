#include "commands/CmdEditPatch.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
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
    mApplied = false;
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew()) {
        ErrorMsg(QStringLiteral("EditPatch - Could not find database entry - DB UUID : ") + mUUID);
        return;
    }
    const QString oldChangedFields = fixture.ChangedFields;
    int64_t oldUniverse = 0, oldAddress = 0;
    const int64_t slots = PatchPointSlots(fixture, mPatchPoint);
    ReadPatchPoint(fixture, mPatchPoint, oldUniverse, oldAddress);

    // A patch the DMX range cannot hold would never show, and would upset
    // the occupancy counts: refuse it before anything is written.
    const QString refused = QStringLiteral("Unable to set ") + mColumnName + QStringLiteral(" for fixtures. ");
    if (mNewUniverse < 0 || mNewUniverse > 702) {
        ErrorMsg(refused + QStringLiteral("Universe ") + QString::number(mNewUniverse) + QStringLiteral(" is outside 1 to 702."));
        return;
    }
    if (mNewAddress < 0 || mNewAddress > 512) {
        ErrorMsg(refused + QStringLiteral("Address ") + QString::number(mNewAddress) + QStringLiteral(" is outside 1 to 512."));
        return;
    }
    if (mNewAddress >= 1 && mNewAddress + slots - 1 > 512) {
        ErrorMsg(refused + QStringLiteral("Address ") + QString::number(mNewAddress) + QStringLiteral(" with ")
                 + QString::number(slots) + QStringLiteral(" channels runs past 512."));
        return;
    }

    mOldChangedFields = oldChangedFields;
    mOldUniverse = oldUniverse;
    mOldAddress = oldAddress;
    mNumChans = slots;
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
    Repatch(fixture, mOldUniverse, mOldAddress, mNewUniverse, mNewAddress);
    UpdateCell(mNewUniverse, mNewAddress, false);
}

void CmdEditPatch::Unexecute()
{
    ClearErrorState();
    if (!mApplied) {
        ErrorMsg(QStringLiteral("EditPatch - the patch of ") + mUUID
                 + QStringLiteral(" was not changed, so there is nothing to undo."));
        return;
    }
    CFixture fixture(mUUID, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (fixture.IsNew())
        return;
    QString addressColumn, universeColumn;
    if (FixtureFieldEdit::PatchPointColumns(mPatchPoint, addressColumn, universeColumn)) {
        fixture.SetField(addressColumn, QVariant::fromValue<qlonglong>(mOldAddress), mFieldChangedBy);
        fixture.SetField(universeColumn, QVariant::fromValue<qlonglong>(mOldUniverse), mFieldChangedBy);
    }
    fixture.ChangedFields = mOldChangedFields;
    fixture.Save();
    if (fixture.Error()) {
        ErrorMsg(QStringLiteral("Unable to set ") + mColumnName + QStringLiteral(" for fixtures. DB Error : ")
                 + fixture.ErrorMessage());
        return;
    }
    mApplied = false;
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
        // The marker the cell had before, whatever the marker preference says:
        // undo leaves the cell as it found it.
        row->CellMarker(col, mOldListMarker);
    } else {
        mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}
