/*
 * Holds the fixed knowledge about the rig fields of text files: their names, columns, value
 * families, the order in which the dialogs offer them and the texts shown about them. A field id
 * below kImportFieldCount is also its row in kImport, which Import() reads directly; the ids from
 * there on are computed fields that can be exported but not imported. Headings of other programs
 * are mapped to rig field names, which ImportIdOf() turns into ids. The tables are constant and
 * the id lists are built once, at their first use, while names that depend on the language are
 * fetched at each call.
 */
#include "rig/textfiles/RigTextFields.h"

#include "common/strings/modRigDataLanguageStrings.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QHash>

namespace RigTextFields {

namespace {

using F = Family;
using K = PatchKind;

// In ImportId order.
constexpr ImportField kImport[kImportFieldCount] = {
    {"Accessory", F::Text, "Accessory", nullptr, "Accessory", K::None},
    {"Baffle", F::YesNo, "Baffle", nullptr, "Baffle", K::None},
    {"Beam DMX Universe", F::Universe, "BeamDMXUniverse", nullptr, "Beam DMX Universe", K::Beam},
    {"Beam DMX Address", F::Address, "BeamDMXAddress", nullptr, "Beam DMX Address", K::Beam},
    {"Beam DMX Universe/Address Formatted", F::Formatted, "BeamDMXUniverse", "BeamDMXAddress", "Beam DMX Universe/Address",
     K::Beam},
    {"Case Colour", F::Text, "CaseColour", nullptr, "Case Colour", K::None},
    {"Channel", F::Channel, "Channel", nullptr, "Channel", K::None},
    {"Colour DMX Universe", F::Universe, "ColourDMXUniverse", nullptr, "Colour DMX Universe", K::Colour},
    {"Colour DMX Address", F::Address, "ColourDMXAddress", nullptr, "Colour DMX Address", K::Colour},
    {"Colour DMX Universe/Address Formatted", F::Formatted, "ColourDMXUniverse", "ColourDMXAddress",
     "Colour DMX Universe/Address", K::Colour},
    {"Circuit", F::Text, "SupplyCircuit", nullptr, "Supply Circuit", K::None},
    {"Console ID", F::Text, "ConsoleID", nullptr, "Console ID", K::None},
    {"Console Fixture Profile", F::Text, "ConsoleFixtureProfile", nullptr, "Console Fixture Profile", K::None},
    {"Device Type", F::Text, "DeviceType", nullptr, "Device Type", K::None},
    {"DMX Universe", F::Universe, "DMXUniverse", nullptr, "DMX Universe", K::Main},
    {"DMX Address", F::Address, "DMXAddress", nullptr, "DMX Address", K::Main},
    {"DMX Universe/Address Formatted", F::Formatted, "DMXUniverse", "DMXAddress", "DMX Universe/Address", K::Main},
    {"DMX Slots", F::Whole, "NumDMXChans", nullptr, "Num DMX Slots", K::None},
    {"External ID", F::Text, "ExternalID", nullptr, "External ID", K::None},
    {"Filter", F::Text, "ColourFilter", nullptr, "Filter", K::None},
    {"Fixture ID", F::Text, "FixtureID", nullptr, "Fixture ID", K::None},
    {"Fixture Type", F::FixtureType, "FixtureType", nullptr, "Fixture Type", K::None},
    {"Fixture Number", F::Whole, "FixtureNumber", nullptr, "Fixture Number", K::None},
    {"Frost", F::Text, "FrostInstalled", nullptr, "Frost", K::None},
    {"Gate Gobo", F::Text, "GateGobo", nullptr, "Gate Gobo", K::None},
    {"Gobo/Colour Load", F::Text, "WheelLoad", nullptr, "Wheel Load", K::None},
    {"Instrument Type", F::Text, "InstrumentType", nullptr, "Instrument Type", K::None},
    {"Intensity DMX Universe", F::Universe, "IntensityDMXUniverse", nullptr, "Intensity DMX Universe", K::Intensity},
    {"Intensity DMX Address", F::Address, "IntensityDMXAddress", nullptr, "Intensity DMX Address", K::Intensity},
    {"Intensity DMX Universe/Address Formatted", F::Formatted, "IntensityDMXUniverse", "IntensityDMXAddress",
     "Intensity DMX Universe/Address", K::Intensity},
    {"Label", F::Text, "Name", nullptr, "Label", K::None},
    {"Lamp", F::Text, "Lamp", nullptr, "Lamp", K::None},
    {"Internal Lens", F::Text, "InternalLens", nullptr, "Internal Lens", K::None},
    {"Lens", F::Text, "FrontLens", nullptr, "Lens", K::None},
    {"Lightwright ID", F::Text, "LightwrightID", nullptr, "Lightwright ID", K::None},
    {"Location X", F::Coordinate, "LocationX", nullptr, "Location X", K::None},
    {"Location Y", F::Coordinate, "LocationY", nullptr, "Location Y", K::None},
    {"Location Z", F::Coordinate, "LocationZ", nullptr, "Location Z", K::None},
    {"Match Flag", F::YesNo, "MatchFlag", nullptr, "Match Flag", K::None},
    {"Mounting", F::Text, "Mounting", nullptr, "Mounting", K::None},
    {"Supply DMX Universe", F::Universe, "SupplyDMXUniverse", nullptr, "Supply DMX Universe", K::Supply},
    {"Supply DMX Address", F::Address, "SupplyDMXAddress", nullptr, "Supply DMX Address", K::Supply},
    {"Supply DMX Universe/Address Formatted", F::Formatted, "SupplyDMXUniverse", "SupplyDMXAddress",
     "Supply DMX Universe/Address", K::Supply},
    {"Multicore", F::Text, "SupplyMulti", nullptr, "Multicore", K::None},
    {"Multicore Way", F::Text, "SupplyMultiWay", nullptr, "Multicore Way", K::None},
    {"Option Bay 1", F::Text, "Bay1Option", nullptr, "Option Bay 1", K::None},
    {"Option Bay 2", F::Text, "Bay2Option", nullptr, "Option Bay 2", K::None},
    {"Orientation", F::Text, "Orientation", nullptr, "Orientation", K::None},
    {"Position", F::Text, "Position", nullptr, "Position", K::None},
    {"Purpose", F::Text, "Purpose", nullptr, "Purpose", K::None},
    {"DMX Mode", F::Text, "DMXProfile", nullptr, "DMX Profile", K::None},
    {"Rotation X", F::Coordinate, "RotationX", nullptr, "Rotation X", K::None},
    {"Rotation Y", F::Coordinate, "RotationY", nullptr, "Rotation Y", K::None},
    {"Rotation Z", F::Coordinate, "RotationZ", nullptr, "Rotation Z", K::None},
    {"Serial Number", F::Text, "SerialNumber", nullptr, "Serial Number", K::None},
    {"System", F::System, "DMXSystem", nullptr, "DMX System", K::None},
    {"Unit Number", F::Text, "UnitNumber", nullptr, "Unit Number", K::None},
    {"User 1", F::Text, "UserField1", nullptr, "User Field 1", K::None},
    {"User 2", F::Text, "UserField2", nullptr, "User Field 2", K::None},
    {"User 3", F::Text, "UserField3", nullptr, "User Field 3", K::None},
    {"User 4", F::Text, "UserField4", nullptr, "User Field 4", K::None},
    {"User 5", F::Text, "UserField5", nullptr, "User Field 5", K::None},
    {"User 6", F::Text, "UserField6", nullptr, "User Field 6", K::None},
    // Not applied to fixtures: the family is never read.
    {"Internal ID", F::Text, "UUID", nullptr, "Internal ID", K::None},
    {"Repeater", F::Text, "Repeater", nullptr, "Repeater", K::None},
    {"Repeater Port", F::Text, "RepeaterPort", nullptr, "Repeater Port", K::None},
};

// The kind's word ends in a blank so that the messages can join it straight to "DMX". Main and
// None give an empty text, so their messages read "Out of range DMX Universe" where Beam gives
// "Out of range Beam DMX Universe".
QString kindName(PatchKind kind)
{
    switch (kind) {
    case K::Beam: return QStringLiteral("Beam ");
    case K::Colour: return QStringLiteral("Colour ");
    case K::Intensity: return QStringLiteral("Intensity ");
    case K::Supply: return QStringLiteral("Supply ");
    case K::Main:
    case K::None: break;
    }
    return QString();
}

} // namespace

// The id is used as the array index, so the rows of kImport have to stay in the order of the ids.
// The computed fields have no row and raise here like a negative id; callers that may hold one
// need to test it first, as Tooltip() does.
const ImportField& Import(int id)
{
    if (id < 0 || id >= kImportFieldCount)
        throw OutOfBoundsException(QStringLiteral("RigTextFields.Import - no field %1").arg(id));
    return kImport[id];
}

// Gives -1 for a name that is not in kImport, including an empty one and "Fixture Power". Import()
// raises on -1, so the answer has to be tested before it is passed on.
int ImportIdOf(const QString& name)
{
    // Built once at the first call, which is sound because the names in kImport do not depend on
    // the language. Both the stored names and the looked-up name are case-folded, so "dmx address"
    // finds "DMX Address". Two rows with the same folded name would leave just the later one to be
    // found.
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kImportFieldCount; ++i)
            h.insert(QString::fromLatin1(kImport[i].name).toCaseFolded(), i);
        return h;
    }();
    return byName.value(name.toCaseFolded(), -1);
}

// The computed fields are answered before Import() is reached, as it would raise for them. Two of
// them take the current language's column heading, so their names should not be kept across a
// change of language or used as lasting keys.
QString Name(int id)
{
    switch (id) {
    case FixturePower: return QStringLiteral("Fixture Power");
    case LampPower: return modRigDataLanguageStrings::kRigDataColumnHeading_LampPower();
    case Weight: return modRigDataLanguageStrings::kRigDataColumnHeading_Weight();
    default: return QString::fromLatin1(Import(id).name);
    }
}

// The order here is the order of the offered list and is independent of the id values: addresses
// stand before universes, though kImport has them the other way round. Internal ID, Repeater and
// Repeater Port have rows in kImport but are not listed, so they are not offered for import
// either, although ImportIdOf() still finds them.
const std::vector<int>& ExportListIds()
{
    static const std::vector<int> ids = {
        Accessory,
        BeamAddress,
        BeamUniverse,
        BeamFormatted,
        Baffle,
        OptionBay1,
        OptionBay2,
        ColourAddress,
        ColourUniverse,
        ColourFormatted,
        CaseColour,
        Channel,
        Circuit,
        ConsoleID,
        ConsoleFixtureProfile,
        DeviceType,
        DMXAddress,
        DMXUniverse,
        DMXFormatted,
        ExternalID,
        Filter,
        FixtureType,
        FixtureID,
        FixtureNumber,
        FixturePower,
        Frost,
        GoboColourLoad,
        GateGobo,
        IntensityAddress,
        IntensityUniverse,
        IntensityFormatted,
        InstrumentType,
        InternalLens,
        Label,
        Lamp,
        LampPower,
        Lens,
        LightwrightID,
        LocationX,
        LocationY,
        LocationZ,
        MatchFlag,
        Mounting,
        DMXSlots,
        Orientation,
        Position,
        DMXMode,
        Purpose,
        RotationX,
        RotationY,
        RotationZ,
        SerialNumber,
        SupplyAddress,
        SupplyUniverse,
        SupplyFormatted,
        Multicore,
        MulticoreWay,
        System,
        UnitNumber,
        User1,
        User2,
        User3,
        User4,
        User5,
        User6,
        Weight,
    };
    return ids;
}

// Derived from the export list, so a field added there appears here in the same place without a
// second edit.
const std::vector<int>& ImportListIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        // The computed fields, Fixture Power, Lamp Power and Weight, have ids from
        // kImportFieldCount on and drop out here; an import has no column to put them in.
        for (int id : ExportListIds())
            if (id < kImportFieldCount)
                v.push_back(id);
        return v;
    }();
    return ids;
}

namespace {

// Makes a new list at each call, because Name() answers in the current language; the ids behind it
// can be kept, the names cannot. A name stands at the same index as its id.
QStringList namesOf(const std::vector<int>& ids)
{
    QStringList names;
    names.reserve(qsizetype(ids.size()));
    for (int id : ids)
        names << Name(id);
    return names;
}

// The field is a rig field name as written in kImport, not a database column, so that ImportIdOf()
// can find it.
struct HeadingEntry {
    const char* heading;
    const char* field;
};

// These meanings differ in places from the rig field of the same name: "Instrument Type" gives
// "Fixture Type" here, while ImportIdOf() takes the same text to the InstrumentType column. It
// therefore matters which lookup a caller tries first.
constexpr HeadingEntry kLightwrightHeadings[] = {
    {"Channel", "Channel"},
    {"Dimmer", "DMX Universe/Address Formatted"},
    {"Unit#", "Unit Number"},
    {"System", "System"},
    {"Colour", "Filter"},
    {"Position", "Position"},
    {"Purpose", "Purpose"},
    {"Instrument Type", "Fixture Type"},
    {"Accessory", "Accessory"},
    {"Device Type", "Device Type"},
    {"Lightwright ID", "Lightwright ID"},
    {"Multicore", "Multicore"},
    {"Way #", "Multicore Way"},
};

// Several headings may lead to one field: "X Location" and "3D Location-X" both give "Location X".
// A file holding both would thus point two of its columns at the same field.
constexpr HeadingEntry kAliases[] = {
    {"X Location", "Location X"},
    {"3D Location-X", "Location X"},
    {"Y Location", "Location Y"},
    {"3D Location-Y", "Location Y"},
    {"Z Location", "Location Z"},
    {"3D Location-Z", "Location Z"},
    {"__UID", "External ID"},
    {"DMX Control Bus", "DMX Universe"},
    {"DMX Control Channels", "DMX Address"},
    {"DMX Intensity Bus", "Intensity DMX Universe"},
    {"DMX Intensity Channels", "Intensity DMX Address"},
    {"#Device", "Fixture Type"},
};

// Takes the table by reference to an array, so its length comes from the type and rows can be
// added without a count to keep in step. The whole heading has to match; the first matching row
// wins, and no match gives a null QString.
template <size_t N>
QString lookUp(const HeadingEntry (&table)[N], const QString& heading)
{
    for (const HeadingEntry& e : table)
        if (fw::TextEquals(heading, QLatin1String(e.heading)))
            return QString::fromLatin1(e.field);
    return QString();
}

} // namespace

QStringList ExportListNames() { return namesOf(ExportListIds()); }
QStringList ImportListNames() { return namesOf(ImportListIds()); }

// Ids without a row in kImport, such as Fixture Power, are valid to ask about and get no tooltip;
// the range test keeps them from raising in Import(). The families with a text are those whose
// reading depends on a format set in the preferences.
QString Tooltip(int id)
{
    if (id < 0 || id >= kImportFieldCount)
        return QString();
    switch (Import(id).family) {
    case Family::Universe: return QStringLiteral("Use Application preferences to set Universe format before import.");
    case Family::Formatted:
        return QStringLiteral("Use Application preferences to set DMX Universe/Address format before import.");
    default: return QString();
    }
}

// The names are joined by a bare comma because the export splits the list there without trimming:
// a blank after a comma would become part of the name, which would then match no field. The blank
// that ends the first half of the literal belongs to "Universe/Address Formatted" and has to stay.
QString LightwrightFieldList()
{
    return QStringLiteral("Lightwright ID,Channel,Position,Unit Number,Fixture Type,Purpose,DMX Universe/Address "
                          "Formatted,Accessory,Multicore,Multicore Way,System,Device Type");
}

// Follows the same joining rule as the Lightwright list. The order of the names is the order of
// the columns in the written file.
QString EOSFieldList()
{
    return QStringLiteral("Channel,DMX Universe/Address Formatted,Circuit,Fixture Type,Filter,Purpose,Device Type");
}

// An empty answer means the heading is not in the Lightwright table; it can still be a rig field
// name, which ImportIdOf() decides.
QString LightwrightHeadingField(const QString& heading) { return lookUp(kLightwrightHeadings, heading); }
QString SuggestionAliasField(const QString& heading) { return lookUp(kAliases, heading); }

// Builds the text and changes nothing: the caller has to set the universe to 0 itself for the
// message to be true. The same holds for the two messages below, which report a fixture set to
// unpatched.
QString UniverseOutOfRangeMessage(PatchKind kind)
{
    return QStringLiteral("Out of range ") + kindName(kind) + QStringLiteral("DMX Universe. Set to '0', Continuing processing.");
}

QString AddressOutOfRangeMessage(PatchKind kind)
{
    return QStringLiteral("Out of range ") + kindName(kind)
           + QStringLiteral("DMX Address. Set to unpatched, Continuing processing.");
}

// For a value that holds universe and address together, where the text as a whole could not be
// read. Supply gives "Incorrect Supply DMX Universe/Address format.", followed by what was done
// about it.
QString FormatMessage(PatchKind kind)
{
    return QStringLiteral("Incorrect ") + kindName(kind)
           + QStringLiteral("DMX Universe/Address format. Set to unpatched, Continuing processing.");
}

} // namespace RigTextFields
