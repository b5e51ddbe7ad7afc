/*
 * Translates the field names a user sees in rig text files into the keys the export reads by. The
 * lookup walks one constant table from the top and stops at the first entry whose key equals the
 * name. Two entries carry no fixed key: keyOf() fetches theirs from the language strings during
 * the walk, so a change of language takes effect at the next lookup with nothing to rebuild. A
 * name that matches no entry still gets a text back, not an error.
 */
#include "rig/textfiles/RigTextFieldCatalogue.h"

#include "common/strings/modRigDataLanguageStrings.h"
#include "platform/text/FwText.h"

namespace RigTextFieldCatalogue {

namespace {

// A key fetched at lookup time: the current language's column heading.
enum class Heading { None, LampPower, Weight };

// The result is either a column of Fixtures ("Circuit" gives "SupplyCircuit") or a key that
// RigTextExportWriter's resolve() knows by its exact words, such as "Fixture Power". Rewording one
// of the latter here alone would make the export write that field empty.
struct Entry {
    const char* key; // unused for a heading entry
    // Any value but None means that key is null and the text to compare comes from keyOf().
    Heading heading;
    const char* result;
};

// Tested in this order: a heading that equals a later fixed key wins over it.
constexpr Entry kEntries[] = {
    {"Accessory", Heading::None, "Accessory"},
    {"Beam DMX Universe", Heading::None, "BeamDMXUniverse"},
    {"Beam DMX Address", Heading::None, "BeamDMXAddress"},
    {"Beam DMX Universe/Address Formatted", Heading::None, "Beam DMX Universe/Address Formatted"},
    {"Baffle", Heading::None, "Baffle"},
    {"Option Bay 1", Heading::None, "Bay1Option"},
    {"Option Bay 2", Heading::None, "Bay2Option"},
    {"Case Colour", Heading::None, "CaseColour"},
    {"Colour DMX Universe", Heading::None, "ColourDMXUniverse"},
    {"Colour DMX Address", Heading::None, "ColourDMXAddress"},
    {"Colour DMX Universe/Address Formatted", Heading::None, "Colour DMX Universe/Address Formatted"},
    {"Channel", Heading::None, "Channel"},
    {"Circuit", Heading::None, "SupplyCircuit"},
    {"Console ID", Heading::None, "ConsoleID"},
    {"Console Fixture Profile", Heading::None, "ConsoleFixtureProfile"},
    {"Device Type", Heading::None, "DeviceType"},
    {"DMX Universe", Heading::None, "DMXUniverse"},
    {"DMX Address", Heading::None, "DMXAddress"},
    {"DMX Universe/Address Formatted", Heading::None, "DMX Universe/Address Formatted"},
    {"External ID", Heading::None, "ExternalID"},
    {"Filter", Heading::None, "ColourFilter"},
    {"Fixture Type", Heading::None, "FixtureType"},
    {"Fixture ID", Heading::None, "FixtureID"},
    {"Fixture Number", Heading::None, "FixtureNumber"},
    {"Fixture Power", Heading::None, "Fixture Power"},
    {"Frost", Heading::None, "FrostInstalled"},
    {"Gate Gobo", Heading::None, "GateGobo"},
    {"Gobo/Colour Load", Heading::None, "WheelLoad"},
    {"Mounting", Heading::None, "Mounting"},
    {"Intensity DMX Universe", Heading::None, "IntensityDMXUniverse"},
    {"Intensity DMX Address", Heading::None, "IntensityDMXAddress"},
    {"Intensity DMX Universe/Address Formatted", Heading::None, "Intensity DMX Universe/Address Formatted"},
    {"Instrument Type", Heading::None, "InstrumentType"},
    {"Internal Lens", Heading::None, "InternalLens"},
    {"Label", Heading::None, "Name"},
    {"Lamp", Heading::None, "Lamp"},
    {nullptr, Heading::LampPower, "Lamp Power"},
    {"Lens", Heading::None, "FrontLens"},
    {"Lightwright ID", Heading::None, "LightwrightID"},
    {"Location X", Heading::None, "LocationX"},
    {"Location Y", Heading::None, "LocationY"},
    {"Location Z", Heading::None, "LocationZ"},
    {"Match Flag", Heading::None, "MatchFlag"},
    {"DMX Slots", Heading::None, "NumDMXChans"},
    {"Orientation", Heading::None, "Orientation"},
    {"Position", Heading::None, "Position"},
    {"DMX Mode", Heading::None, "DMXProfile"},
    {"Purpose", Heading::None, "Purpose"},
    {"Rotation X", Heading::None, "RotationX"},
    {"Rotation Y", Heading::None, "RotationY"},
    {"Rotation Z", Heading::None, "RotationZ"},
    {"Serial Number", Heading::None, "SerialNumber"},
    {"Supply DMX Universe", Heading::None, "SupplyDMXUniverse"},
    {"Supply DMX Address", Heading::None, "SupplyDMXAddress"},
    {"Supply DMX Universe/Address Formatted", Heading::None, "Supply DMX Universe/Address Formatted"},
    {"System", Heading::None, "DMXSystem"},
    {"Multicore", Heading::None, "SupplyMulti"},
    {"Multicore Way", Heading::None, "SupplyMultiWay"},
    {"Unit Number", Heading::None, "UnitNumber"},
    {"User 1", Heading::None, "UserField1"},
    {"User 2", Heading::None, "UserField2"},
    {"User 3", Heading::None, "UserField3"},
    {"User 4", Heading::None, "UserField4"},
    {"User 5", Heading::None, "UserField5"},
    {"User 6", Heading::None, "UserField6"},
    {"Repeater", Heading::None, "Repeater"},
    {"Repeater Port", Heading::None, "RepeaterPort"},
    {nullptr, Heading::Weight, "Weight"},
    {"Internal ID", Heading::None, "UUID"},
};

// Heading entries have to return inside the switch, as the last line reads the fixed key, which is
// null for them. A new Heading value therefore needs its own case here.
QString keyOf(const Entry& entry)
{
    switch (entry.heading) {
    case Heading::LampPower: return modRigDataLanguageStrings::kRigDataColumnHeading_LampPower();
    case Heading::Weight: return modRigDataLanguageStrings::kRigDataColumnHeading_Weight();
    case Heading::None: break;
    }
    return QString::fromLatin1(entry.key);
}

} // namespace

// Compares entry by entry and builds a QString for each key it passes, so the cost grows with the
// position in the table: "Accessory" matches at once, while "Internal ID" and unknown names walk
// to the end.
QString GetDBFieldNameForUserFieldName(const QString& name)
{
    for (const Entry& entry : kEntries)
        if (fw::TextEquals(name, keyOf(entry)))
            return QString::fromLatin1(entry.result);
    // The export looks this text up as a column, finds none and writes an empty field, so an
    // unknown name costs its values but does not stop the export.
    return QStringLiteral("unkown user field '") + name + QStringLiteral("'");
}

} // namespace RigTextFieldCatalogue
