#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The rig text field names ("Channel", "Label", "DMX Universe/Address
// Formatted") as the rig text import reads them: which Fixtures column each
// feeds, by which rule, and with which change-log label, in the fixed order
// in which the import applies them to a fixture. Also the field lists that
// the two rig text dialogs offer, each an array of field ids in its own order.
namespace RigTextFields {

// How a record's text is compared with a fixture and stored.
enum class Family {
    Text,        // the text as read
    YesNo,       // "True" or anything else
    Whole,       // the leading number, into an integer column
    Coordinate,  // a double, point first, then the user's locale
    Channel,     // a whole number of 1 or more; anything else is left alone
    Universe,    // a number or one or two letters, 1 to 702
    Address,     // a whole number, 1 to 512
    Formatted,   // universe and address from one text in the show's format
    FixtureType, // text; in Lightwright mode the instrument type as well
    System,      // 1 to 10, a letter A to F or a system's name
};

// The patch point that a universe, address or formatted field belongs to;
// it names the field in the out-of-range and format messages.
enum class PatchKind { None, Beam, Colour, Main, Intensity, Supply };

// The import fields, the applied ones first in the order they are applied.
enum ImportId : int {
    Accessory,
    Baffle,
    BeamUniverse,
    BeamAddress,
    BeamFormatted,
    CaseColour,
    Channel,
    ColourUniverse,
    ColourAddress,
    ColourFormatted,
    Circuit,
    ConsoleID,
    ConsoleFixtureProfile,
    DeviceType,
    DMXUniverse,
    DMXAddress,
    DMXFormatted,
    DMXSlots,
    ExternalID,
    Filter,
    FixtureID,
    FixtureType,
    FixtureNumber,
    Frost,
    GateGobo,
    GoboColourLoad,
    InstrumentType,
    IntensityUniverse,
    IntensityAddress,
    IntensityFormatted,
    Label,
    Lamp,
    InternalLens,
    Lens,
    LightwrightID,
    LocationX,
    LocationY,
    LocationZ,
    MatchFlag,
    Mounting,
    SupplyUniverse,
    SupplyAddress,
    SupplyFormatted,
    Multicore,
    MulticoreWay,
    OptionBay1,
    OptionBay2,
    Orientation,
    Position,
    Purpose,
    DMXMode,
    RotationX,
    RotationY,
    RotationZ,
    SerialNumber,
    System,
    UnitNumber,
    User1,
    User2,
    User3,
    User4,
    User5,
    User6,
    kAppliedCount,              // the fields above are applied to fixtures
    InternalID = kAppliedCount, // only finds the fixture (its UUID)
    Repeater,                   // recognised, read by no rule
    RepeaterPort,
    kImportFieldCount
};

struct ImportField {
    const char* name; // the field's name in files and dialogs
    Family family;
    const char* column;  // the Fixtures column; a formatted field's universe column
    const char* column2; // a formatted field's address column, else null
    const char* label;   // the change-log line's field label
    PatchKind kind;
};

// The field of an import id; out-of-range ids raise out-of-bounds.
const ImportField& Import(int id);
// The import id of a field name (letter case ignored, no trimming); -1 for a
// name the import does not recognise, the empty name included.
int ImportIdOf(const QString& name);

// The names the two dialogs offer beyond the import's: computed by the export.
enum ExportOnlyId : int { FixturePower = kImportFieldCount, LampPower, Weight, kFieldCount };

// The name of any field id; the lamp power and weight names are the current
// language's rig data column headings, as the field catalogue keys them.
QString Name(int id);

// The export dialog's offered fields (66) and the import dialog's (63), in
// their row order.
const std::vector<int>& ExportListIds();
const std::vector<int>& ImportListIds();
QStringList ExportListNames();
QStringList ImportListNames();
// The tooltip of an offered row: the universe and formatted patch-point
// fields tell where the format is set; empty for every other field.
QString Tooltip(int id);

// The export presets, as comma-joined field lists.
QString LightwrightFieldList();
QString EOSFieldList();

// The rig field a Lightwright file heading stands for (letter case ignored,
// whole text); empty when the heading is not one of Lightwright's.
QString LightwrightHeadingField(const QString& heading);
// The rig field another program's heading stands for ("X Location",
// "__UID"); empty when there is none.
QString SuggestionAliasField(const QString& heading);

// The messages of a patch point whose universe or address is out of range
// or whose formatted text does not read.
QString UniverseOutOfRangeMessage(PatchKind kind);
QString AddressOutOfRangeMessage(PatchKind kind);
QString FormatMessage(PatchKind kind);

} // namespace RigTextFields
