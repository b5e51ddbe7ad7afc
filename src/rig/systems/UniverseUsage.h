#pragma once

#include <QString>
#include <cstdint>

class RecordSet;

// What the universes dialog reads of the rig: the five ways a fixture
// occupies slots of a universe, and the slots the whole rig needs. Main thread
// (the profile cache and the open show).
namespace UniverseUsage {

// A fixture's address kinds, in the order the universe list and the slot view
// read them. Every kind lies in the fixture's one DMXSystem.
enum class Kind { Main, Intensity, Colour, Beam, Supply };
struct AddressKind {
    Kind kind;
    const char* universeColumn;
    const char* addressColumn;
};
inline constexpr AddressKind kAddressKinds[] = {
    {Kind::Main, "DMXUniverse", "DMXAddress"},
    {Kind::Intensity, "IntensityDMXUniverse", "IntensityDMXAddress"},
    {Kind::Colour, "ColourDMXUniverse", "ColourDMXAddress"},
    {Kind::Beam, "BeamDMXUniverse", "BeamDMXAddress"},
    {Kind::Supply, "SupplyDMXUniverse", "SupplyDMXAddress"},
};

// "SELECT * FROM Fixtures WHERE DMXSystem = <system> AND <universe column> =
// <universe>", both numbers in decimal.
QString FixturesInUniverseSQL(const AddressKind& kind, int64_t system, int64_t universe);

// Of the set's current fixture row: the first slot of the kind's block, and
// its number of slots (NumDMXChans for the main patch, the profile's external
// count for its FixtureType, 0 without a cached profile, 1 for the supply).
// A column the set lacks raises NilObjectException.
int64_t FirstSlot(const AddressKind& kind, RecordSet& fixture);
int64_t SlotCount(const AddressKind& kind, RecordSet& fixture);

// The slots the whole rig needs: every fixture's footprint, the external
// blocks its profile has (flag on) and one for a supply address. Patched or
// not, overlapping or not; 0 when the show cannot be read.
int64_t CountTotalRigDMXSlots();

} // namespace UniverseUsage
