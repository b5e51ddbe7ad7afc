// The rig data view's patch edits of a selection: patching from a start
// address, unpatching and moving into another universe. Each builds one
// command group over the selected rows and runs it at the end, so a failure
// while the rows are visited leaves the show unchanged.
#include "rig/view/cntRigData.h"

#include "commands/CmdClickPatch.h"
#include "commands/CmdEditPatch.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBToolsRig.h"
#include "platform/desktop/AppCursor.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/view/RigPatchPoints.h"
#include "rig/dipswitch/FixtureDIPPicture.h"
#include "rig/dipswitch/dlogDisplayAddressDIP.h"
#include "db/ProfileDBTools.h"
#include <cmath>

#include <QLineEdit>
#include "common/controls/KEPopupMenu.h"

namespace {

using RigPatchPoints::Point;

// This is also the highest address a slot can have, since addresses count from 1. Address 0 is
// written for an unpatched point.
constexpr int64_t kSlotsPerUniverse = 512;
constexpr int64_t kChangedByUser = 1;

// The default branch covers the main patch point. PatchUniverse uses the name to read the address
// a fixture already has at the chosen point.
const char* addressField(Point point)
{
    switch (point) {
    case RigPatchPoints::Intensity: return "IntensityDMXAddress";
    case RigPatchPoints::Colour: return "ColourDMXAddress";
    case RigPatchPoints::Beam: return "BeamDMXAddress";
    case RigPatchPoints::Supply: return "SupplyDMXAddress";
    default: return "DMXAddress";
    }
}

// Gives how many consecutive slots the point takes up. The main point uses the count stored with
// the fixture, or 0 if that field is missing; intensity, colour and beam ask the profile of the
// fixture's type; a supply takes one slot.
int64_t footprint(Point point, RecordSet& fixture)
{
    const QString type = fixture.FieldText(QStringLiteral("FixtureType"));
    switch (point) {
    case RigPatchPoints::Intensity: return ProfileCacheTools::GetProfileNumExternalDimmerChans(type);
    case RigPatchPoints::Colour: return ProfileCacheTools::GetProfileNumExternalColourChans(type);
    case RigPatchPoints::Beam: return ProfileCacheTools::GetProfileNumExternalBeamChans(type);
    case RigPatchPoints::Supply: return 1;
    default: {
        DatabaseField* f = fixture.Field(QStringLiteral("NumDMXChans"));
        return f ? f->IntegerValue() : 0;
    }
    }
}

// Callers ask this only for intensity, colour and beam. They let the main and supply points
// through without asking the profile.
bool hasDevice(Point point, RecordSet& fixture)
{
    return RigPatchPoints::ProfileHasPoint(fixture.FieldText(QStringLiteral("FixtureType")), point);
}

} // namespace

// The patch point whose address column is the chosen grid column, or -1.
int64_t cntRigData::patchPointForColumn(int64_t column)
{
    using namespace modRigDataLanguageStrings;
    // The index found in this array is returned and later cast to Point, so the headings must stay
    // in the numeric order of that enum.
    const QString headings[RigPatchPoints::kPointCount]
        = {kRigDataColumnHeading_Address(), kRigDataColumnHeading_IntensityAddress(), kRigDataColumnHeading_ColourAddress(),
           kRigDataColumnHeading_BeamAddress(), kRigDataColumnHeading_SupplyAddress()};
    for (int p = 0; p < RigPatchPoints::kPointCount; ++p)
        if (GetFixturesListColumnByName(headings[p]) == column)
            return p;
    return -1;
}

// Shared by the patch, unpatch and universe edits: it works out the patch point from the selected
// column, then hands each fixture's record to the visitor, which returns a command or null to
// leave that fixture alone. The result of editSelection is passed back unchanged, including an
// empty optional.
std::optional<bool> cntRigData::editSelectedPatch(const QString& action, bool reverse, const PatchVisitor& visit)
{
    // Both callbacks share this variable. The first sets it and the row callback reads it, so the
    // first has to run before any row is visited. It stays -1 when the column holds no address,
    // and then the visitor is not called for any row.
    int64_t point = -1;
    return editSelection(
        [&](const ListSelection& selection) {
            point = patchPointForColumn(selection.FirstSelectedColumn());
            return action;
        },
        true, false, reverse,
        [&](int64_t, const QString& uuid) -> CommandPtr {
            std::shared_ptr<RecordSet> fixture = ShowDBTools::GetFixtureRSForUUID(uuid);
            if (!fixture) {
                Prompts::instance().MsgBox(QStringLiteral("DEBUG - fixtureRS = nil"));
                return nullptr;
            }
            CommandPtr member;
            if (fixture->RecordCount() > 0 && point >= 0)
                member = visit(uuid, Point(point), *fixture);
            // The record set is closed as soon as the visitor returns, so a command must copy what
            // it needs from the record and not keep the reference.
            fixture->Close();
            return member;
        });
}

// Hands out addresses from the start address in the order the rows are visited. From 1 with
// 16-slot fixtures, byFixture gives 1, 17, 33, while an offset of 20 gives 1, 21, 41.
bool cntRigData::patchFrom(const char* who, int64_t universe, int64_t start, bool byFixture, int64_t offset, bool reverse)
{
    try {
        // Captured by reference, so the next free address and the count of rejects carry over from
        // row to row.
        int64_t address = start;
        int64_t notPatched = 0;
        const std::optional<bool> ran = editSelectedPatch(
            QStringLiteral("Edit Fixture Patch"), reverse,
            [&](const QString& uuid, Point point, RecordSet& fixture) -> CommandPtr {
                // The last slot used is address + slots - 1, so 16 slots fit at 497 (ending at
                // 512) but not at 498. The separate test on the address itself matters for a
                // footprint of 0, where 513 would otherwise pass as 513 + 0 - 1 = 512.
                const int64_t slots = footprint(point, fixture);
                // No address above 512 is ever written, whatever the footprint.
                if (address > kSlotsPerUniverse || address + slots - 1 > kSlotsPerUniverse) {
                    // The address doesn't move on for a fixture that doesn't fit, so a smaller one
                    // later in the order can still take the space: at 505 a 16-slot fixture is
                    // left out, but an 8-slot one fits.
                    ++notPatched;
                    return nullptr;
                }
                // A fixture without the device is passed over before the address advances, so it
                // leaves no gap in the numbering.
                if (point != RigPatchPoints::Main && point != RigPatchPoints::Supply && !hasDevice(point, fixture))
                    return nullptr;
                auto member = std::make_shared<CmdEditPatch>(uuid, address, universe, int64_t(point), kChangedByUser);
                address += byFixture ? slots : offset;
                return member;
            });
        // The report appears only if the edit came back true; an empty or false result stays
        // silent even when fixtures were left out.
        if (ran.value_or(false) && notPatched > 0)
            Prompts::instance().MsgBox(QString::number(notPatched) + QStringLiteral(" Channels were not patched.")
                                       + fw::EndOfLine() + QStringLiteral("Reached end of chosen DMX512 Universe."));
        // An empty result counts as success for the caller; only an explicit false is returned as
        // false.
        return ran.value_or(true);
    } catch (OrvException& e) {
        // The exception is caught by reference and rethrown with a bare throw, so the same object
        // travels on, now carrying the name of the public method that was called.
        e.setMessage(QString::fromLatin1(who));
        throw;
    }
}

bool cntRigData::PatchSelection(int64_t universe, int64_t start, bool byFixture, int64_t offset)
{
    return patchFrom("cntRigData.PatchSelection", universe, start, byFixture, offset, false);
}

bool cntRigData::PatchSelectionReverse(int64_t universe, int64_t start, bool byFixture, int64_t offset)
{
    return patchFrom("cntRigData.PatchSelectionReverse", universe, start, byFixture, offset, true);
}

bool cntRigData::UnpatchSelection()
{
    try {
        std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
        // The selection is fetched here only to choose the singular or plural action text;
        // editSelectedPatch works from the selection it is given by editSelection.
        const QString action
            = selection && selection->RowCount() == 1 ? QStringLiteral("Unpatch Fixture") : QStringLiteral("Unpatch Fixtures");
        const std::optional<bool> ran
            = editSelectedPatch(action, false, [](const QString& uuid, Point point, RecordSet& fixture) -> CommandPtr {
                  if (point != RigPatchPoints::Main && point != RigPatchPoints::Supply && !hasDevice(point, fixture))
                      return nullptr;
                  // Address 0 in universe 0 marks the point as unpatched. PatchUniverse relies on
                  // this when it passes over addresses of 0 or less.
                  return std::make_shared<CmdEditPatch>(uuid, 0, 0, int64_t(point), kChangedByUser);
              });
        return ran.value_or(true);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntRigData.UnpatchSelection"));
        throw;
    }
}

// Changes the universe and keeps each address, so a fixture at address 33 stays at 33 in the new
// universe. The footprint is therefore not measured again.
bool cntRigData::PatchUniverse(int64_t universe)
{
    try {
        const std::optional<bool> ran = editSelectedPatch(
            QStringLiteral("Patch Change Universe"), false,
            [universe](const QString& uuid, Point point, RecordSet& fixture) -> CommandPtr {
                DatabaseField* f = fixture.Field(QString::fromLatin1(addressField(point)));
                const int64_t address = f ? f->IntegerValue() : 0;
                // An unpatched point, or one whose address field is missing, stays as it is;
                // moving it would give it a universe without an address.
                if (address <= 0)
                    return nullptr;
                if (point != RigPatchPoints::Main && point != RigPatchPoints::Supply && !hasDevice(point, fixture))
                    return nullptr;
                return std::make_shared<CmdEditPatch>(uuid, address, universe, int64_t(point), kChangedByUser);
            });
        return ran.value_or(true);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntRigData.PatchUniverse"));
        throw;
    }
}

// Patches one fixture per click at the address held in the mMousePatch members, then advances that
// address for the next click. Each click runs its own command instead of joining a group. Clicks
// outside the main address column do nothing.
void cntRigData::Action_CellClick_ClickPatch(int64_t row, int64_t column)
{
    if (row < 0 || column < 0 || !mListFixture->Row(row))
        return;
    if (column != GetFixturesListColumnByName(modRigDataLanguageStrings::kRigDataColumnHeading_Address()))
        return;
    const QString uuid = mListFixture->Row(row)->RowTag.toString();
    std::shared_ptr<RecordSet> fixture = ShowDBTools::GetFixtureRSForUUID(uuid);
    if (fixture && fixture->RecordCount() > 0) {
        DatabaseField* f = fixture->Field(QStringLiteral("NumDMXChans"));
        const int64_t channels = f ? f->IntegerValue() : 0;
        // The mode text stays until the main window's next status check sees the mode off.
        const auto end = [this](const QString& reason) {
            // Mode and cursor are reset before the message is shown, so click patching is already
            // off when the user is told.
            mMouseMode = 0;
            AppCursor::SetStandard();
            Prompts::instance().MsgBox(reason + fw::EndOfLine() + QStringLiteral("Click Patch will end."));
        };
        if (channels + mMousePatchAddress - 1 > kSlotsPerUniverse) {
            end(QStringLiteral("No space to patch as this address."));
        } else {
            CommandHistory::ExecuteCommand(std::make_shared<CmdClickPatch>(uuid, mMousePatchAddress, mMousePatchUniverse,
                                                                           int64_t(RigPatchPoints::Main), kChangedByUser));
            // An increment of 0 means stepping by the fixture's own channel count: from 1, a
            // 16-channel fixture leads to 17, while an increment of 20 leads to 21. The command
            // above has already been given the old address.
            mMousePatchAddress += mMousePatchIncrement != 0 ? mMousePatchIncrement : channels;
            // Ends the mode at once when the universe is full, without waiting for another click:
            // 16 channels at 497 bring the next address to 513.
            if (mMousePatchAddress > kSlotsPerUniverse)
                end(QStringLiteral("No space to patch further."));
            else
                SetPatchCursor(mMousePatchAddress);
        }
        fixture->Close();
    }
    mPopmEditPopup->setEnabled(false);
    mEditEditField->setEnabled(false);
}

// Shows the switch setting for the address in the selected column, using the first selected row
// only. The switch layout comes from the fixture's profile and the number from the fixture record;
// nothing is changed.
void cntRigData::DisplayDIPAddressDialog()
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    if (!selection)
        return;
    const int64_t column = selection->FirstSelectedColumn();
    // Several rows are accepted only within a single column. With one row the selection may span
    // columns, and the first of them decides which address is shown.
    if (selection->RowCount() > 1 && column != selection->LastSelectedColumn())
        return;
    if (column < 0 || selection->SelectedRows.empty() || !selection->SelectedRows.front())
        return;
    std::shared_ptr<RecordSet> fixture = ShowDBTools::GetFixtureRSForUUID(selection->SelectedRows.front()->RowTag.toString());
    if (!fixture || fixture->RecordCount() <= 0)
        return;
    auto integer = [](RecordSet& rs, const char* name) {
        DatabaseField* f = rs.Field(QLatin1String(name));
        return f ? f->IntegerValue() : int64_t(0);
    };
    auto boolean = [](RecordSet& rs, const char* name) {
        DatabaseField* f = rs.Field(QLatin1String(name));
        return f && f->BooleanValue();
    };
    std::shared_ptr<RecordSet> profile = ProfileDBTools::SelectProfileByName(fixture->FieldText(QStringLiteral("FixtureType")));
    if (!profile || profile->RecordCount() <= 0) {
        fixture->Close();
        return;
    }
    // Profiles with any other address selection type open no dialog. This and the switch settings
    // are copied into locals so that the profile record can be closed before the dialog is shown.
    const bool allowed = profile->FieldText(QStringLiteral("Control_AddressSelectionType"))
                             .compare(QLatin1String("DIP Switch"), Qt::CaseInsensitive)
                         == 0;
    const bool allOffIsOne = boolean(*profile, "Control_DIP_AllOffIsOne");
    const bool offIsOn = boolean(*profile, "Control_DIP_OFFIsON");
    const int64_t numSwitches = integer(*profile, "Control_DIP_NumberOfSwitches");
    const int64_t numAddressSwitches = integer(*profile, "Control_DIP_NumberOfAddressSwitches");
    const bool isFixtureNumber = boolean(*profile, "Control_DIP_IsFixtureNumber");
    profile->Close();
    if (!allowed) {
        fixture->Close();
        return;
    }
    // A fixture without slots shows number 0 rather than dividing by nothing,
    // as the rig reports' DIP pictures do.
    const int64_t fixtureNumber
        = isFixtureNumber ? DIPFixtureNumber(integer(*fixture, "DMXAddress"), integer(*fixture, "NumDMXChans")) : 0;

    using namespace modRigDataLanguageStrings;
    // Pairs each address column with the number to show. Only the main address can be replaced by
    // a fixture number, which then gets its own label. The supply column is not listed, so
    // selecting it opens nothing.
    const struct {
        QString heading;
        int64_t number;
        QString label;
    } columns[] = {
        {kRigDataColumnHeading_Address(), isFixtureNumber ? fixtureNumber : integer(*fixture, "DMXAddress"),
         isFixtureNumber ? QStringLiteral("Fixture Number") : QString()},
        {kRigDataColumnHeading_IntensityAddress(), integer(*fixture, "IntensityDMXAddress"), QString()},
        {kRigDataColumnHeading_ColourAddress(), integer(*fixture, "ColourDMXAddress"), QString()},
        {kRigDataColumnHeading_BeamAddress(), integer(*fixture, "BeamDMXAddress"), QString()},
    };
    for (const auto& c : columns)
        if (GetFixturesListColumnByName(c.heading) == column)
            dlogDisplayAddressDIP::ImplicitInstance()->DisplayDIPAddress(c.number, allOffIsOne, offIsOn, numSwitches,
                                                                         numAddressSwitches, c.label);
    fixture->Close();
}
