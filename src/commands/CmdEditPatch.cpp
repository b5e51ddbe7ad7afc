#include "commands/CmdEditPatch.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPatchCache.h"
#include "commands/IPatchSystem.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/modDMXAddress.h"
#include "common/modRigDataLanguageStrings.h"
#include "db/ShowDBTools.h"
#include "records/CFixture.h"
#include "records/ProfileCacheTools.h"

namespace {

const QString kWho = QStringLiteral("CmdEditPatch");

struct PatchPointColumns {
    const char* address;
    const char* universe;
};

// The Fixtures columns of each patch point; null for a number that names none.
const PatchPointColumns* ColumnsOf(int64_t patchPoint)
{
    static const PatchPointColumns kColumns[] = {
        {"DMXAddress", "DMXUniverse"},
        {"IntensityDMXAddress", "IntensityDMXUniverse"},
        {"ColourDMXAddress", "ColourDMXUniverse"},
        {"BeamDMXAddress", "BeamDMXUniverse"},
        {"SupplyDMXAddress", "SupplyDMXUniverse"},
    };
    return patchPoint >= 0 && patchPoint <= 4 ? &kColumns[patchPoint] : nullptr;
}

QString HeadingOf(int64_t patchPoint)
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

int64_t SlotsOf(const CFixture& f, int64_t patchPoint)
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

QString AddressText(int64_t universe, int64_t address)
{
    const QString text = modDMXAddress::FormatDMXAddressForShow(universe, address);
    return text.isEmpty() ? QStringLiteral("Unpatched") : text;
}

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
    const int64_t slots = SlotsOf(fixture, mPatchPoint);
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
    if (const PatchPointColumns* cols = ColumnsOf(mPatchPoint)) {
        fixture.SetField(QString::fromLatin1(cols->address), QVariant::fromValue<qlonglong>(mNewAddress), mFieldChangedBy);
        fixture.SetField(QString::fromLatin1(cols->universe), QVariant::fromValue<qlonglong>(mNewUniverse), mFieldChangedBy);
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
    if (const PatchPointColumns* cols = ColumnsOf(mPatchPoint)) {
        fixture.SetField(QString::fromLatin1(cols->address), QVariant::fromValue<qlonglong>(mOldAddress), mFieldChangedBy);
        fixture.SetField(QString::fromLatin1(cols->universe), QVariant::fromValue<qlonglong>(mOldUniverse), mFieldChangedBy);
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
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    // Systems are numbered 1 to 10; any other number has no patch map.
    if (fixture.DMXSystem >= 0 && fixture.DMXSystem <= 10) {
        if (IPatchSystem* system = doc.GetPatchSystem(fixture.DMXSystem)) {
            system->Unpatch(fromUniverse, fromAddress, mNumChans);
            system->Patch(toUniverse, toAddress, mNumChans);
        }
    }
    if (IPatchCache* cache = doc.GetPatchCache())
        cache->PatchInCache(fixture);
}

void CmdEditPatch::UpdateCell(int64_t universe, int64_t address, bool restoreMarker)
{
    IRigDataView* rig = IDocumentWindow::Require(kWho).viewRigData();
    if (!rig)
        return;
    ListRow* row = nullptr;
    const int64_t n = rig->GetFixturesListRowForDB_UUID(mUUID, row);
    if (!row) {
        ErrorMsg(QStringLiteral("EditPatch - Could not find table row to update cell text - UUID : ") + mUUID
                 + QStringLiteral(" row number : ") + QString::number(n));
        return;
    }
    const int64_t col = rig->GetFixturesListColumnByName(mColumnName);
    if (col < 0)
        return;
    row->CellText(col, AddressText(universe, address));
    if (restoreMarker) {
        // The marker the cell had before, whatever the marker preference says:
        // undo leaves the cell as it found it.
        row->CellMarker(col, mOldListMarker);
    } else {
        mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}
