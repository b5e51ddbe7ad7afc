/*
 * Holds the show database schema as data and turns it into SQL. Small functions fill a
 * TableBuilder column by column; BuildTables, BuildIndexes and BuildSteps gather the lists, and
 * Tables, Indexes and CreationSteps build them on first use and keep them. A caller can walk
 * CreationSteps, look up a step's name with FindTable or FindIndex, and get the statement from
 * CreateTableSQL, CreateIndexSQL or VersionRowInsertSQL. Column order here is the order in the
 * CREATE text, so moving a line changes that text.
 */
#include "db/ShowDBSchema.h"

#include <initializer_list>

namespace ShowDBSchema {

namespace {

// Declared type words as stored files spell them; both letter cases occur.
const QString kVarchar = QStringLiteral("varchar");
// UNIQUE rides along in the type text: CreateTableSQL writes it after the column name and SQLite
// reads it as a constraint. A second row with the same value is refused, while several NULLs are
// still accepted.
const QString kVarcharUnique = QStringLiteral("varchar UNIQUE");
// SQLite derives a column's affinity from the declared word and ignores letter case: integer gives
// INTEGER, varchar TEXT, double REAL. The two spellings therefore store alike and differ just in
// the CREATE text.
const QString kInteger = QStringLiteral("integer");
const QString kIntegerCap = QStringLiteral("Integer");
// SQLite has no boolean type; this word, like binary and date below, gets NUMERIC affinity. Text
// that reads as a number is stored as a number, while other text and blobs are stored unchanged.
const QString kBoolean = QStringLiteral("Boolean");
const QString kBooleanLower = QStringLiteral("boolean");
const QString kDouble = QStringLiteral("double");
const QString kDoubleCap = QStringLiteral("Double");
const QString kBinary = QStringLiteral("binary");
const QString kBinaryCap = QStringLiteral("Binary");
const QString kDate = QStringLiteral("date");
// Default-constructed and so empty, which makes CreateTableSQL write the bare column name. SQLite
// converts nothing that is stored in a column without a type.
const QString kUntyped;

// Collects one table's columns; the key column is added by the constructor.
class TableBuilder {
public:
    // The key goes in first, so it is column 0 of each table built here. CreateTableSQL relies on
    // that when it applies the separator between columns 0 and 1. A key name passed in replaces
    // rowID, but the declaration after it stays the same.
    explicit TableBuilder(const QString& name, Separator sep = Separator::Comma, const QString& key = QStringLiteral("rowID"))
    {
        mTable.name = name;
        mTable.separator = sep;
        add(key, QString::fromLatin1(kKeyDeclaration));
    }

    // Appends without looking for the name among earlier columns; SQLite refuses a CREATE TABLE
    // that names a column twice, even when the names differ in letter case. Returning the builder
    // allows chained calls, which run left to right and so keep the written order.
    TableBuilder& add(const QString& name, const QString& type)
    {
        mTable.columns.append(Column{name, type});
        return *this;
    }

    // A run of columns that share one declared type.
    TableBuilder& all(const QString& type, std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            add(QString::fromLatin1(n), type);
        return *this;
    }

    // Moves the finished table out instead of copying its column list, so the builder must not be
    // used afterwards. The table functions call it as their last step.
    Table take() { return std::move(mTable); }

private:
    Table mTable;
};

// Joins the parts without separator or padding: num("UserField", 3) gives UserField3 and
// num("Image", 2, "Caption") gives Image2Caption. An underscore has to be part of the prefix or
// suffix.
QString num(const char* prefix, int n, const char* suffix = "")
{
    return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

// VersionRowInsertSQL fills five of these columns by name, so renaming one of them means changing
// that statement too. ConsoleDataFormat, ConsoleDataControlType and ConsoleDataImportLog are not
// named there and start as NULL, since no default is declared.
Table VersionInfo()
{
    TableBuilder t(QStringLiteral("VersionInfo"));
    t.all(kIntegerCap, {"ShowDatabaseVersion", "ConsoleDataDatabaseVersion", "ConsoleDataFormat"});
    t.all(kVarchar, {"ConsoleDataControlType", "ConsoleDataImportLog"});
    t.all(kIntegerCap, {"ProfileDatabaseVersion", "GoboDatabaseVersion", "ControlDatabaseVersion"});
    return t.take();
}

// Makes 77 columns with the key. An address and universe pair occurs five times: plain, then with
// the prefixes Intensity, Colour, Beam and Supply. Addresses are integers and locations doubles
// here, whereas Patch declares its columns of the same names as varchar, so the two tables sort
// such values differently.
Table Fixtures()
{
    TableBuilder t(QStringLiteral("Fixtures"));
    t.add("Channel", kInteger).add("FixtureType", kVarchar).add("FixtureNumber", kInteger);
    t.all(kVarchar, {"ConsoleID", "ConsoleFixtureProfile", "Name", "Position"});
    t.add("PositionOrder", kInteger);
    t.all(kVarchar, {"UnitNumber", "Mounting", "Orientation", "Purpose", "InstrumentType", "DMXProfile"});
    t.add("NumDMXChans", kInteger).add("WheelLoad", kVarchar).add("WheelLoadRef", kInteger);
    t.all(kVarchar, {"ColourFilter", "GateGobo", "Accessory"});
    t.add("Baffle", kBooleanLower);
    t.all(kVarchar, {"Lamp", "FrontLens", "InternalLens", "Bay1Option", "Bay2Option", "FrostInstalled"});
    t.all(kInteger, {"DMXAddress", "DMXUniverse", "IntensityDMXAddress", "IntensityDMXUniverse"});
    t.add("IntensityLightwrightID", kVarchar);
    t.all(kInteger, {"ColourDMXAddress", "ColourDMXUniverse"});
    t.add("ColourLightwrightID", kVarchar);
    t.all(kInteger, {"BeamDMXAddress", "BeamDMXUniverse"});
    t.add("BeamLightwrightID", kVarchar);
    t.add("DMXSystem", kInteger).add("SupplyCircuit", kVarchar);
    t.all(kInteger, {"SupplyDMXAddress", "SupplyDMXUniverse"});
    t.all(kVarchar, {"SupplyMulti", "SupplyMultiWay", "FixtureOptionState", "FixtureID", "SerialNumber", "ExternalID",
                     "LightwrightID", "DeviceType"});
    t.add("MatchFlag", kBooleanLower).add("CaseColour", kVarchar);
    // Runs from 1 to 6 inclusive, so there is no UserField0, and a reader that counts from zero
    // must add one.
    for (int n = 1; n <= 6; ++n)
        t.add(num("UserField", n), kVarchar);
    t.all(kDouble, {"LocationX", "LocationY", "LocationZ", "RotationX", "RotationY", "RotationZ"});
    t.add("Repeater", kVarchar).add("RepeaterPort", kInteger).add("TimeStamp", kDouble);
    t.all(kVarchar, {"ChangedFields", "ConsolePatchLayer", "ConsoleFixtureProfileName", "ConsoleFixtureProfileID",
                     "ConsoleFixtureProfileOption", "ConsoleFixtureProfileManufacturer"});
    t.add("IsSubFixture", kBoolean).add("SubFixtureID", kInteger).add("UUID", kVarchar);
    return t.take();
}

// Makes 99 columns with the key, 78 of them from the loops: three loops of 6 with one column a
// turn and two loops of 10 with three. The table has no UUID column, which it shares with
// VersionInfo, ProductionInfo and Hog2UserNums.
Table ShowPreferences()
{
    TableBuilder t(QStringLiteral("ShowPreferences"));
    // Columns are matched by the text of their names, so queries have to spell
    // DMXFormat_UnivereseSeparator just as it stands here; another spelling names a column the
    // table does not have. The same goes for Reconcilliation_PresetState, SeperatorType and
    // Catagory further down.
    t.add("DMXFormat_UniverseFormat", kIntegerCap).add("DMXFormat_UnivereseSeparator", kVarchar);
    t.all(kBoolean, {"DMXFormat_AddressIs3Digit", "DMXFormat_UniverseStartAtZero", "Console_RoundIntensityValues"});
    t.add("Console_MainShowSequence", kVarchar).add("Console_LowestOnIntensityValue", kDouble);
    t.add("Units_AreMeters", kBoolean);
    t.all(kInteger, {"ImageResolution", "Default_SystemNumber"});
    t.add("RigCheckIgnore", kBoolean).add("RigCheckSequence", kVarchar).add("RigCheckWholeSequence", kBoolean);
    t.all(kDouble, {"RigCheckFromCue", "RigCheckToCue"});
    t.all(kInteger, {"PresetDoc_HighlightColour_Red", "PresetDoc_HighlightColour_Green", "PresetDoc_HighlightColour_Blue"});
    // Names and colours have a loop each, so PresetDoc_Priority1_Name to PresetDoc_Priority6_Name
    // come before PresetDoc_Priority1_Colour to PresetDoc_Priority6_Colour. Merging the loops
    // would interleave them and change the CREATE text.
    for (int n = 1; n <= 6; ++n)
        t.add(num("PresetDoc_Priority", n, "_Name"), kVarchar);
    for (int n = 1; n <= 6; ++n)
        t.add(num("PresetDoc_Priority", n, "_Colour"), kVarchar);
    t.add("PresetDoc_PriorityDefault", kInteger);
    for (int n = 1; n <= 6; ++n)
        t.add(num("ColumnUser", n, "Name"), kVarchar);
    t.add("RigData_ChannelBrackets", kBooleanLower);
    // One loop with three columns a turn, so the order is RigDataColSelectionNameUser1,
    // RigDataColSelectionUser1, RigDataColWidthsUser1, then the same three for 2, and so on to 10.
    // The cue list loop below follows the same pattern.
    for (int n = 1; n <= 10; ++n) {
        t.add(num("RigDataColSelectionNameUser", n), kVarchar);
        t.add(num("RigDataColSelectionUser", n), kVarchar);
        t.add(num("RigDataColWidthsUser", n), kVarchar);
    }
    for (int n = 1; n <= 10; ++n) {
        t.add(num("CueListColSelectionNameUser", n), kVarchar);
        t.add(num("CueListColSelectionUser", n), kVarchar);
        t.add(num("CueListColWidthsUser", n), kVarchar);
    }
    return t.take();
}

// The device address, output and Art-Net columns are text, so a text value such as 01 keeps its
// leading zero, which an integer column would drop.
Table Universes()
{
    TableBuilder t(QStringLiteral("Universes"));
    t.add("UniverseID", kIntegerCap);
    t.all(kVarchar, {"UniverseName", "UniverseConsole"});
    t.add("UniverseSystemID", kIntegerCap);
    t.all(kVarchar, {"UniverseDevice", "UniverseDeviceAddress", "UniverseDeviceOutput", "UniverseArtNetUniverse",
                     "UniverseArtNetSubnet", "UUID"});
    return t.take();
}

Table Positions()
{
    TableBuilder t(QStringLiteral("Positions"));
    t.add("AdditionalTrims", kVarchar).add("IsMetric", kBooleanLower).add("ListOrderNumber", kInteger);
    t.add("NormalOutTrim", kDouble);
    t.all(kVarchar, {"PositionName", "PositionNotes", "UUID"});
    return t.take();
}

// The wheel columns shared by both wheel load tables: three gobo wheels of 20
// positions, three colour wheels of 32 and three effect wheels of 20, each a
// count followed by manufacturer, reference and title per position.
void AddWheelLoadWheels(TableBuilder& t)
{
    struct Kind {
        const char* prefix;
        int positions;
    };
    // Columns per wheel are 1 + 3 x positions: 61 for gobo and effect wheels, 97 for colour
    // wheels. With three wheels of each kind that makes 183 + 291 + 183 = 657 columns.
    for (const Kind& k : {Kind{"GoboLoad", 20}, Kind{"ColourLoad", 32}, Kind{"EffectLoad", 20}}) {
        for (int w = 1; w <= 3; ++w) {
            const QString wheel = QString::fromLatin1(k.prefix) + QStringLiteral("_Wh") + QString::number(w);
            t.add(wheel + QStringLiteral("_NumPositions"), kInteger);
            for (int p = 1; p <= k.positions; ++p) {
                // Positions count from 1 without padding. Position 5 of the second colour wheel
                // gives ColourLoad_Wh2_Pos5_Man, ColourLoad_Wh2_Pos5_ID and
                // ColourLoad_Wh2_Pos5_Title.
                const QString pos = wheel + QStringLiteral("_Pos") + QString::number(p);
                t.add(pos + QStringLiteral("_Man"), kVarchar);
                t.add(pos + QStringLiteral("_ID"), kVarchar);
                t.add(pos + QStringLiteral("_Title"), kVarchar);
            }
        }
    }
    // The animation columns carry no wheel number, so they are added once, after the loops. UUID
    // is added here too, so a caller must not add it again: SQLite would refuse the duplicate
    // name.
    t.add("EffectLoad_HasAnimation", kBoolean);
    t.all(kVarchar, {"EffectLoad_Animation_Man", "EffectLoad_Animation_ID", "EffectLoad_Animation_Title", "UUID"});
}

// Builds WheelLoad and Profile_WheelLoad from one description, so a column added here or in
// AddWheelLoadWheels reaches both. WheelLoad passes true and gets 667 columns; Profile_WheelLoad
// passes false and gets 666. Code that handles both cannot count on WheelLoad_IsLocked being
// there.
Table WheelLoadTable(const QString& name, bool withLock)
{
    TableBuilder t(name);
    t.all(kVarchar, {"WheelLoad_Name", "WheelLoad_ProfileName"});
    t.add("WheelLoad_ProfileRowID", kInteger);
    // The lock stands before the wheel columns, so these sit one place later in WheelLoad:
    // GoboLoad_Wh1_NumPositions is column 5 there and column 4 in Profile_WheelLoad, counted from
    // 0. Reading both tables by position would be off by one; reading by name is not affected.
    if (withLock)
        t.add("WheelLoad_IsLocked", kBoolean);
    AddWheelLoadWheels(t);
    return t.take();
}

// People and suppliers are fixed columns, not rows, so one row describes a whole production and a
// further role means further columns.
Table ProductionInfo()
{
    TableBuilder t(QStringLiteral("ProductionInfo"));
    t.all(kVarchar, {"ProductionTitle", "ProductionVenue", "ProductionCity", "ProductionCountry"});
    // SQLite has no date storage, so a date written as text with separators is kept as that text.
    // Its format is up to the code that writes it.
    t.all(kDate, {"ProductionPremiereDate", "ProductionPaperworkDate"});
    t.all(kVarchar, {"ProductionPaperworkRevision", "ProductionPaperworkStage"});
    t.add("ProductionLogoImage", kBinary);
    t.all(kVarchar, {"ProductionLightingDesignerName", "ProductionLightingDesignerEmail", "ProductionLightingDesignerTelephone",
                     "ProductionLightingDesignerDisclaimerText", "ProductionLightingDesignerCopyrightText"});
    t.add("ProductionLightingDesignerLogoImage", kBinary);
    t.all(kVarchar, {"ProductionAssocLightingDesignerName",
                     "ProductionAssocLightingDesignerEmail",
                     "ProductionAssocLightingDesignerTelephone",
                     "ProductionAssistLightingDesignerName",
                     "ProductionAssistLightingDesignerEmail",
                     "ProductionAssistLightingDesignerTelephone",
                     "ProductionLightingSupervisorName",
                     "ProductionLightingSupervisorEmail",
                     "ProductionLightingSupervisorTelephone",
                     "ProductionLightingProgrammerName",
                     "ProductionLightingProgrammerEmail",
                     "ProductionLightingProgrammerTelephone",
                     "ProductionProjectionProgrammerName",
                     "ProductionProjectionProgrammerEmail",
                     "ProductionProjectionProgrammerTelephone",
                     "ProductionLightingProdLXName",
                     "ProductionLightingProdLXEmail",
                     "ProductionLightingProdLXTelephone",
                     "ProductionDirectorName",
                     "ProductionSetDesignerName",
                     "ProductionProjectionDesignerName",
                     "ProductionCostumeDesignerName",
                     "ProductionProducerName",
                     "ProductionCreativeTeamMisc1Title",
                     "ProductionCreativeTeamMisc1Name",
                     "ProductionCreativeTeamMisc2Title",
                     "ProductionCreativeTeamMisc2Name",
                     "ProductionLightingSupplierName",
                     "ProductionLightingSupplierContactName",
                     "ProductionLightingSupplierEmail",
                     "ProductionLightingSupplierTelephone",
                     "ProductionProjectionSupplierName",
                     "ProductionProjectionSupplierContactName",
                     "ProductionProjectionSupplierEmail",
                     "ProductionProjectionSupplierTelephone",
                     "ProductionImportFileName"});
    return t.take();
}

Table Systems()
{
    TableBuilder t(QStringLiteral("Systems"));
    t.add("System_Number", kIntegerCap).add("System_Name", kVarchar).add("UUID", kVarchar);
    return t.take();
}

Table ReportTemplates()
{
    TableBuilder t(QStringLiteral("ReportTemplates"));
    t.all(kVarchar, {"Template_Name", "Template_Type", "Template_Data", "UUID"});
    return t.take();
}

// The widest table of the schema with 816 columns: 16 single ones and 8 for each of 100 slots.
// SQLite allows 2000 columns a table by default, and one more column per slot costs 100 of them.
Table CueData()
{
    TableBuilder t(QStringLiteral("CueData"), Separator::BlankAfterKey);
    t.all(kInteger, {"Channel", "Fixture"});
    t.all(kVarchar, {"FixtureName", "FixtureType", "ConsoleFixtureID", "CueNumber"});
    // CueNumber is text and sorts character by character, so 10 comes before 9. This REAL column
    // can hold the same number for numeric order and ranges. The schema does not tie the two
    // together; a writer has to set both.
    t.add("CueNumberAsNumeric", kDouble);
    t.all(kVarchar, {"Part", "SequenceID"});
    t.all(kInteger, {"SequenceIndex", "NumParameters", "DimmerParameterNumber"});
    t.add("DimmerLevelTracked", kDouble);
    // Slots count from 1 to 100 and the eight columns of a slot stay together. What belongs
    // together shares a number, such as ParameterName12 and ParameterValue12.
    for (int n = 1; n <= 100; ++n) {
        // Slot 8 has carried its effect data before its effect number since the
        // table was first made; the order is kept so CREATE texts stay identical.
        const bool dataFirst = (n == 8);
        t.add(num("ParameterName", n), kVarchar);
        t.add(num("ParameterPreset", n), kVarchar);
        t.add(num("ParameterPresetID", n), kVarchar);
        t.add(num("ParameterEffect", n), kVarchar);
        // Slot 7 gives ParameterEffectID7, then ParameterEffectData7; slot 8 gives
        // ParameterEffectData8, then ParameterEffectID8. Both are varchar, so reading slot 8 by
        // position as if it were slot 7 would swap the two without any error.
        t.add(num(dataFirst ? "ParameterEffectData" : "ParameterEffectID", n), kVarchar);
        t.add(num(dataFirst ? "ParameterEffectID" : "ParameterEffectData", n), kVarchar);
        t.add(num("ParameterValue", n), kVarchar);
        t.add(num("ParameterTime", n), kVarchar);
    }
    t.all(kVarchar, {"Console_UID", "UUID"});
    return t.take();
}

// Makes 420 columns: 20 single ones and 4 for each of 100 slots. A slot has ParameterNested here
// but no preset, effect data or time columns as in CueData, so code written for one slot layout
// does not fit the other, although names such as ParameterValue5 occur in both.
Table PresetData()
{
    TableBuilder t(QStringLiteral("PresetData"), Separator::BlankAfterKey);
    t.all(kInteger, {"Channel", "Fixture"});
    t.all(kVarchar, {"FixtureName", "FixtureType", "ConsoleFixtureID", "PresetID", "PresetName"});
    t.add("PresetIDNumber", kInteger).add("PresetType", kVarchar).add("Mode", kInteger);
    t.all(kVarchar, {"SpecialUse", "AttributeModule"});
    t.add("PresetIndex", kInteger).add("Mask", kVarchar);
    t.all(kBooleanLower, {"AllowRefs", "Direct"});
    t.add("NumParameters", kInteger);
    for (int n = 1; n <= 100; ++n) {
        t.add(num("ParameterName", n), kVarchar);
        t.add(num("ParameterValue", n), kVarchar);
        t.add(num("ParameterNested", n), kVarchar);
        t.add(num("ParameterEffect", n), kVarchar);
    }
    t.all(kVarchar, {"Console_UID", "UUID"});
    return t.take();
}

// Four photo slots of six columns, shared by cue and preset documentation.
void AddPhotoSlots(TableBuilder& t)
{
    // For slot 2 this gives UseImage2, Image2, Image2Caption, Image2FileName, Image2VectorData and
    // Image2UseReference. The builder comes in by reference, so the 24 columns land where the call
    // stands, in the middle of both tables that use it.
    for (int n = 1; n <= 4; ++n) {
        t.add(num("UseImage", n), kBoolean);
        t.add(num("Image", n), kBinary);
        t.add(num("Image", n, "Caption"), kVarchar);
        t.add(num("Image", n, "FileName"), kVarchar);
        t.add(num("Image", n, "VectorData"), kVarchar);
        t.add(num("Image", n, "UseReference"), kInteger);
    }
}

// PresetID, Cue and FocusList_Cue are text, each with an AsNumeric partner that a writer has to
// set as well. PresetUUID is separate from the row's own UUID, and PresetInfo_Index covers the
// two, UUID first.
Table PresetData_PresetInfo()
{
    TableBuilder t(QStringLiteral("PresetData_PresetInfo"));
    t.add("IsChannelEntry", kBoolean);
    t.all(kInteger, {"ChannelNumber", "FixtureNumber"});
    t.all(kVarchar, {"FixtureType", "PresetID"});
    t.add("PresetIDAsNumeric", kDoubleCap);
    t.all(kVarchar, {"PresetType", "PresetName", "Notes", "Scenery", "Cue"});
    t.add("CueAsNumeric", kDoubleCap).add("CueIsChannelSpecific", kBoolean).add("SequenceID", kVarchar);
    t.all(kBoolean, {"IsFocused", "AutoPhotograph"});
    t.add("PresetOrder", kInteger).add("PresetUnused", kBoolean).add("PresetRowID", kIntegerCap);
    t.add("PresetUUID", kVarchar).add("Priority", kInteger);
    // Title and data alternate: FieldTitle1, FieldData1, FieldTitle2 and so on to 6. The titles
    // are stored with the row, so two rows can carry different titles for the same field number.
    for (int n = 1; n <= 6; ++n) {
        t.add(num("FieldTitle", n), kVarchar);
        t.add(num("FieldData", n), kVarchar);
    }
    AddPhotoSlots(t);
    t.all(kInteger, {"Reconcilliation_PresetState", "Reconcilliation_ChannelState"});
    t.add("ChannelsUsePreset", kBoolean).add("FocusList_Cue", kVarchar).add("FocusList_CueAsNumeric", kDouble);
    t.all(kVarchar, {"FocusList_SequenceID", "Console_UID", "UUID"});
    return t.take();
}

// PresetInfo_LastImport_Index refers to PresetType and PresetID by name, so renaming either means
// changing the index too. That index is not unique, so the database accepts several rows for one
// preset.
Table PresetData_LastImport()
{
    TableBuilder t(QStringLiteral("PresetData_LastImport"), Separator::BlankAfterKey);
    t.all(kVarchar, {"PresetType", "PresetID", "PresetName"});
    t.add("Preset_State", kInteger);
    t.all(kVarchar, {"ImportFileName", "ImportDateTime", "Console_UID", "UUID"});
    return t.take();
}

Table ReferenceImages()
{
    TableBuilder t(QStringLiteral("ReferenceImages"));
    t.add("ImageData", kBinary).add("ImageVectorData", kVarchar).add("ImageRefID", kInteger);
    t.all(kVarchar, {"ImageTitle", "ImageFileName", "UUID"});
    return t.take();
}

Table PresetOrder()
{
    TableBuilder t(QStringLiteral("PresetOrder"), Separator::BlankAfterKey);
    t.add("Name", kVarchar).add("Priority", kInteger);
    t.all(kVarchar, {"PresetList", "Options", "UUID"});
    return t.take();
}

// Fade times, delays and rates are varchar, so entries that are not plain numbers can be stored as
// written. Sorting them in SQL goes character by character and puts 10 before 9.
Table CueList()
{
    TableBuilder t(QStringLiteral("CueList"));
    t.add("SequenceID", kVarchar).add("SequenceIndex", kInteger).add("CueNumber", kVarchar);
    t.add("CueNumberAsNumeric", kDouble).add("CueIndex", kInteger);
    t.all(kVarchar, {"Name",
                     "Part",
                     "MIB",
                     "Trigger",
                     "FadeTime",
                     "OutfadeTime",
                     "Snap",
                     "IndependentFade",
                     "IndependentDelay",
                     "Loop",
                     "LoopDestination",
                     "LoopDelay",
                     "Link",
                     "LinkDelay",
                     "Effects",
                     "DelayTime",
                     "OutdelayTime",
                     "InfoText",
                     "DimPath",
                     "MovePath",
                     "UpTime",
                     "DownTime",
                     "FocusTime",
                     "FocusDelay",
                     "ColourTime",
                     "ColourDelay",
                     "BeamTime",
                     "BeamDelay",
                     "Rate",
                     "Wait",
                     "UpDelayTime",
                     "Duration",
                     "Block",
                     "Assert",
                     "AllFade",
                     "Preheat",
                     "Follow",
                     "Curve",
                     "ExternalLinks",
                     "TriggerTime",
                     "Mode",
                     "AE",
                     "Path",
                     "LoopCount",
                     "LoopTime",
                     "Snapshot",
                     "Macro",
                     "Timecode"});
    t.add("TimecodeRaw", kInteger);
    t.all(kVarchar, {"ChangedFields", "Console_UID", "UUID"});
    return t.take();
}

// Has SequenceID, CueNumber, CueNumberAsNumeric and Part in common with CueList and
// CueList_AutoPhoto, so rows can be matched on those values. No foreign key is declared:
// renumbering or deleting a cue in CueList leaves the rows here as they were unless the code
// changes them too.
Table CueList_CueInfo()
{
    TableBuilder t(QStringLiteral("CueList_CueInfo"));
    t.all(kVarchar, {"SequenceID", "CueNumber"});
    t.add("CueNumberAsNumeric", kDouble);
    t.all(kVarchar, {"Part", "Notes", "ActNumber", "SceneNumber", "SceneText", "Scenery"});
    AddPhotoSlots(t);
    t.all(kVarchar, {"Action", "Description", "ML_Description", "Page", "SeperatorType", "SeperatorTitle", "SeperatorNote"});
    t.add("SeperatorBPM", kDouble);
    t.all(kVarchar, {"Console_UID", "UUID"});
    return t.take();
}

Table CueList_AutoPhoto()
{
    TableBuilder t(QStringLiteral("CueList_AutoPhoto"));
    t.all(kVarchar, {"SequenceID", "CueNumber"});
    t.add("CueNumberAsNumeric", kDouble).add("Part", kVarchar).add("AutoPhoto", kBoolean).add("UUID", kVarchar);
    return t.take();
}

// Addresses, universes, locations and rotations are varchar here but integer or double in
// Fixtures. SQLite converts the text when such a column is compared with a numeric one, but
// sorting this table by DMXAddress puts 100 before 20.
Table Patch()
{
    TableBuilder t(QStringLiteral("Patch"));
    t.add("DeviceGroup", kVarchar);
    t.all(kInteger, {"Channel", "Fixture"});
    t.all(kVarchar, {"Type",      "Name",      "DMXAddress", "DMXUniverse", "Master",    "FuncPan",   "FuncTilt",
                     "Swap",      "DMXPanInv", "DMXTiltInv", "Colour",      "LocationX", "LocationY", "LocationZ",
                     "RotationX", "RotationY", "RotationZ",  "ScalingX",    "ScalingY",  "ScalingZ"});
    t.add("FixtureTypeID", kInteger);
    t.all(kVarchar, {"IntensityDMXUniverse",
                     "IntensityDMXAddress",
                     "ControlDMXUniverse",
                     "ControlDMXAddress",
                     "Preheat",
                     "DownVectorX",
                     "DownVectorY",
                     "DownVectorZ",
                     "CableVectorX",
                     "CableVectorY",
                     "CableVectorZ",
                     "DMXProcessor",
                     "PatchNote",
                     "ProportionalPatchIntensity",
                     "Location",
                     "Tag",
                     "DimmerCurve",
                     "ControlHost",
                     "IntensityHost",
                     "TypeShortName",
                     "TypeManufacturer",
                     "TypeOption",
                     "MediaServer",
                     "Console_UID",
                     "UUID"});
    return t.take();
}

// The patch points come in three runs of five, in the order fixture, intensity, colour, beam,
// supply: first the Compound integers, then the type texts, then the name texts. FixtureTypes uses
// the same order for its own five.
Table Console_FixtureProfiles()
{
    TableBuilder t(QStringLiteral("Console_FixtureProfiles"), Separator::BlankAfterKey);
    t.all(kVarchar, {"ConsoleFixtureType", "ConsoleFixtureName", "RigDataFixtureType", "RigDataFixtureMode"});
    t.add("NumberOfParameters", kInteger);
    t.all(kVarchar, {"Title", "Note"});
    t.add("IsCompound", kBoolean);
    t.all(kInteger, {"CompoundFixture", "CompoundIntensity", "CompoundColour", "CompoundBeam", "CompoundSupply"});
    t.all(kVarchar, {"PatchPointTypeFixture", "PatchPointTypeIntensity", "PatchPointTypeColour", "PatchPointTypeBeam",
                     "PatchPointTypeSupply", "PatchPointNameFixture", "PatchPointNameIntensity", "PatchPointNameColour",
                     "PatchPointNameBeam", "PatchPointNameSupply", "UUID"});
    return t.take();
}

// Has neither UUID nor Console_UID. Nothing here stops two rows from holding the same Channel,
// TypeChanNum and FixtureType, so just the key tells them apart.
Table Hog2UserNums()
{
    TableBuilder t(QStringLiteral("Hog2UserNums"));
    t.all(kInteger, {"Channel", "TypeChanNum"});
    t.add("FixtureType", kVarchar).add("IsNew", kBoolean);
    return t.take();
}

// The cue limits are doubles, so they compare by value and 9 comes before 10. ShowPreferences has
// a similar pair, RigCheckFromCue and RigCheckToCue; the schema does not link the two.
Table RigCheck()
{
    TableBuilder t(QStringLiteral("RigCheck"));
    t.add("SequenceID", kVarchar);
    t.all(kDoubleCap, {"FromCue", "ToCue"});
    t.add("UUID", kVarchar);
    return t.take();
}

Table FixtureTypes()
{
    TableBuilder t(QStringLiteral("FixtureTypes"));
    t.all(kVarchar, {"FixtureTypeName", "FixtureTypeMode"});
    t.add("FixtureTypeIndex", kInteger).add("FixtureTypeShortName", kVarchar).add("NumParameters", kInteger);
    t.add("ParameterNames", kVarchar);
    t.all(kInteger, {"NumPatchPoints", "PatchPointFixture", "PatchPointIntensity", "PatchPointColour", "PatchPointBeam",
                     "PatchPointSupply"});
    t.all(kVarchar, {"Console_UID", "UUID"});
    return t.take();
}

Table Groups()
{
    TableBuilder t(QStringLiteral("Groups"));
    t.add("GroupID", kVarchar).add("GroupIDAsNumeric", kDouble);
    t.all(kVarchar, {"GroupName", "Channel_List", "Mode", "Rule", "Arrangement", "Console_UID", "UUID"});
    return t.take();
}

Table TimecodeList()
{
    TableBuilder t(QStringLiteral("TimecodeList"));
    t.add("TCName", kVarchar);
    t.all(kInteger, {"TCNumber", "TCIndex"});
    t.all(kVarchar, {"TCFPS", "TCEventList", "TCNote"});
    t.add("TCEnabled", kBooleanLower);
    t.all(kVarchar, {"TCOffset", "TCSync", "TCUserBits", "Console_UID", "UUID"});
    return t.take();
}

Table MA2_Effect()
{
    TableBuilder t(QStringLiteral("MA2_Effect"));
    // Declared integer, where the cue, preset and group counterparts are double. SQLite still
    // keeps a fraction in such a column: 1.5 stays 1.5, while 2.0 is stored as 2.
    t.add("Effect_Number", kVarchar).add("Effect_NumberAsNumeric", kInteger);
    t.all(kVarchar, {"Effect_Name", "Effect_Default_Speed", "Effect_Default_Auto_Start", "Effect_Default_Auto_Stop"});
    // The one column of the schema that has never had a declared type.
    t.add("Effect_Default_Off_On_Overwritten", kUntyped);
    t.add("Effect_Default_On_Off_Time", kVarchar).add("Effect_NumLines", kInteger);
    t.all(kVarchar, {"Effect_EffectLine_UUID_List", "Console_UID", "UUID"});
    return t.take();
}

// The effect's number and name are columns here as well as in MA2_Effect and MA2_EffectData, so
// renaming or renumbering an effect has to touch three tables to keep them in step.
Table MA2_EffectLine()
{
    TableBuilder t(QStringLiteral("MA2_EffectLine"));
    t.add("Effect_Number", kVarchar).add("Effect_NumberAsNumeric", kInteger).add("Effect_Name", kVarchar);
    t.add("EffectLine_Number", kInteger);
    t.all(kVarchar,
          {"EffectLine_Attribute", "EffectLine_Blocks", "EffectLine_Groups", "EffectLine_Wings", "EffectLine_Rate",
           "EffectLine_V1_A", "EffectLine_V1_B", "EffectLine_V2_A", "EffectLine_V2_B", "EffectLine_Phase_A", "EffectLine_Phase_B",
           "EffectLine_Width_A", "EffectLine_Width_B", "EffectLine_PWM_Attack", "EffectLine_PWM_Decay", "EffectLine_Interleave"});
    t.all(kInteger, {"EffectLine_Flag_Form", "EffectLine_Flag_SubForm"});
    t.all(kVarchar,
          {"EffectLine_Flag_PWM_Type", "EffectLine_Flag_Absolute_Mode", "EffectLine_Flag_Attack", "EffectLine_Flag_Decay",
           "EffectLine_Flag_Reverse", "EffectLine_Flag_Bounce", "EffectLine_Flag_Speed_Master", "EffectLine_V1_P_Name",
           "EffectLine_V1_P_ID", "EffectLine_V2_P_Name", "EffectLine_V2_P_ID", "EffectLine_Fixture_List", "Console_UID", "UUID"});
    return t.take();
}

Table MA2_EffectData()
{
    TableBuilder t(QStringLiteral("MA2_EffectData"));
    t.add("Effect_Number", kVarchar).add("Effect_NumberAsNumeric", kInteger).add("Effect_Name", kVarchar);
    t.add("EffectData_Line", kInteger).add("EffectData_Fixture", kVarchar).add("EffectData_IsChannelNumber", kBooleanLower);
    t.all(kVarchar, {"EffectData_Phase", "EffectData_Rate", "EffectData_V1", "EffectData_V2", "EffectData_Width",
                     "EffectData_PWM_Attack", "EffectData_PWM_Decay", "Console_UID", "UUID"});
    return t.take();
}

Table MA2_Form()
{
    TableBuilder t(QStringLiteral("MA2_Form"));
    t.add("Form_Number", kVarchar).add("Form_NumberAsNumeric", kInteger);
    t.all(kVarchar, {"Form_Name", "Form_Display_2D"});
    // Sixteen turns of four columns add 64 to the 7 others, 71 in all. The number stands in the
    // middle of the name, as in SubForm_3_Point_List, so prefix and suffix both bring their own
    // underscore.
    for (int s = 1; s <= 16; ++s) {
        t.add(num("SubForm_", s, "_Used"), kBooleanLower);
        t.add(num("SubForm_", s, "_Display_Special_Index"), kVarchar);
        t.add(num("SubForm_", s, "_Graph_Color"), kVarchar);
        t.add(num("SubForm_", s, "_Point_List"), kVarchar);
    }
    t.all(kVarchar, {"Console_UID", "UUID"});
    return t.take();
}

// A wheel property repeated for wheels 1 to 3 (the wheel number is the inner loop).
struct WheelMember {
    const char* name;
    // Refers to one of the type constants at the top and copies nothing; AddWheelMembers uses it
    // just during the call.
    const QString& type;
};

// The wheel number ends the name, and a property is finished for the three wheels before the next
// one starts: Gobo_HasWheel1, Gobo_HasWheel2, Gobo_HasWheel3, then Gobo_PositionsWheel1. One
// member makes three columns, so a column without a wheel number has to be added directly on the
// builder.
void AddWheelMembers(TableBuilder& t, const char* prefix, std::initializer_list<WheelMember> members)
{
    for (const WheelMember& m : members)
        for (int w = 1; w <= 3; ++w)
            t.add(QString::fromLatin1(prefix) + QString::fromLatin1(m.name) + QString::number(w), m.type);
}

// Makes 426 columns with the key. Name is UNIQUE, so inserting a profile under a name already in
// the table fails, and SQLite keeps an index for that check by itself.
Table Profile_FixtureProfiles()
{
    TableBuilder t(QStringLiteral("Profile_FixtureProfiles"));
    t.add("Name", kVarcharUnique).add("Manufacturer", kVarchar).add("Type", kVarchar);
    t.all(kDoubleCap, {"Physical_Weight_Metric", "Physical_Weight_Imperial"});
    t.all(kIntegerCap, {"Electrical_FixturePower", "Electrical_LampPower"});
    t.all(kBoolean, {"Electrical_UseRepeaterPSU", "Electrical_UseRemoteBallastDimmer"});
    t.add("Electrical_RepeaterPSUType", kVarchar).add("Electrical_DeriveLampPowerFromLampChoice", kBoolean);
    // Twenty modes of five columns, 100 in all. Mode 3 ends with Control_DMXModeParameterList3,
    // Control_DMXModeCellCount3; mode 4 ends with Control_DMXModeCellCount4,
    // Control_DMXModeParameterList4.
    for (int n = 1; n <= 20; ++n) {
        t.add(num("Control_DMXModeName", n), kVarchar);
        t.add(num("Control_DMXModeChans", n), kIntegerCap);
        t.add(num("Control_DMXModeDefault", n), kBoolean);
        // Modes 4 and 5 have always stored their cell count before the parameter
        // list; readers go by name, so only the CREATE order records it.
        if (n == 4 || n == 5) {
            t.add(num("Control_DMXModeCellCount", n), kIntegerCap);
            t.add(num("Control_DMXModeParameterList", n), kVarchar);
        } else {
            t.add(num("Control_DMXModeParameterList", n), kVarchar);
            t.add(num("Control_DMXModeCellCount", n), kIntegerCap);
        }
    }
    t.all(kBoolean, {"Control_HasExternalDimmer", "Control_HasExternalColour", "Control_HasExternalBeam"});
    t.all(kIntegerCap, {"Control_NumExternalDimmerChans", "Control_NumExternalColourChans", "Control_NumExternalBeamChans"});
    t.add("Control_AddressSelectionType", kVarchar);
    t.all(kBoolean, {"Control_DIP_AllOffIsOne", "Control_DIP_IsFixtureNumber"});
    t.all(kIntegerCap, {"Control_DIP_NumberOfSwitches", "Control_DIP_NumberOfAddressSwitches"});
    t.add("Control_DIP_OFFIsON", kBoolean);
    // Front lenses, internal lenses and lamps have a loop each, so the columns are grouped by
    // kind. The default flag is a column per entry, so the schema does not stop two entries of one
    // kind from both being marked as default.
    for (int n = 1; n <= 20; ++n) {
        t.add(num("Optical_FrontLensName", n), kVarchar);
        t.add(num("Optical_FrontLensDefault", n), kBoolean);
    }
    for (int n = 1; n <= 20; ++n) {
        t.add(num("Optical_InternalLensName", n), kVarchar);
        t.add(num("Optical_InternalLensDefault", n), kBoolean);
    }
    for (int n = 1; n <= 20; ++n) {
        t.add(num("Optical_LampName", n), kVarchar);
        t.add(num("Optical_LampWatts", n), kInteger);
        t.add(num("Optical_LampDefault", n), kBoolean);
    }
    t.add("Optical_LampType", kVarchar);
    // Sixteen members for three wheels give 48 columns. The colour list below has fourteen and
    // gives 42: it has IsScroller where this one has IsBayItem, BayItem and Name.
    AddWheelMembers(t, "Gobo_",
                    {{"HasWheel", kBoolean},
                     {"PositionsWheel", kIntegerCap},
                     {"SizeWheel", kVarchar},
                     {"WheelIsSideways", kBoolean},
                     {"ClockwiseWheel", kBoolean},
                     {"WheelImage", kBinaryCap},
                     {"PositionMask", kBinaryCap},
                     {"OpenPosition", kIntegerCap},
                     {"CentreToPositionPixels", kIntegerCap},
                     {"PositionOffsetAngles", kVarchar},
                     {"ViewNote", kVarchar},
                     {"IsBayItem", kBoolean},
                     {"BayItem", kVarchar},
                     {"Name", kVarchar},
                     {"OpenPositionNumber", kIntegerCap},
                     {"PositionDMXValues", kVarchar}});
    AddWheelMembers(t, "Colour_",
                    {{"HasWheel", kBoolean},
                     {"PositionsWheel", kIntegerCap},
                     {"SizeWheel", kVarchar},
                     {"WheelIsSideways", kBoolean},
                     {"ClockwiseWheel", kBoolean},
                     {"WheelImage", kBinaryCap},
                     {"PositionMask", kBinaryCap},
                     {"OpenPosition", kIntegerCap},
                     {"CentreToPositionPixels", kIntegerCap},
                     {"PositionOffsetAngles", kVarchar},
                     {"ViewNote", kVarchar},
                     {"IsScroller", kBoolean},
                     {"OpenPositionNumber", kIntegerCap},
                     {"PositionDMXValues", kVarchar}});
    // The effect members are split over three calls because two single columns stand between them:
    // Effect_HasWheel1 to 3, Effect_HasAnimationWheel, the positions and sizes,
    // Effect_AnimationSize, then the rest. Merging the calls would move the single columns and
    // change the CREATE text.
    AddWheelMembers(t, "Effect_", {{"HasWheel", kBoolean}});
    t.add("Effect_HasAnimationWheel", kBoolean);
    AddWheelMembers(t, "Effect_", {{"PositionsWheel", kIntegerCap}, {"SizeWheel", kVarchar}});
    t.add("Effect_AnimationSize", kVarchar);
    AddWheelMembers(t, "Effect_",
                    {{"WheelIsSideways", kBoolean},
                     {"ClockwiseWheel", kBoolean},
                     {"WheelImage", kBinaryCap},
                     {"PositionMask", kBinaryCap},
                     {"OpenPosition", kIntegerCap},
                     {"CentreToPositionPixels", kIntegerCap},
                     {"PositionOffsetAngles", kVarchar},
                     {"ViewNote", kVarchar},
                     {"OpenPositionNumber", kIntegerCap},
                     {"PositionDMXValues", kVarchar},
                     {"IsAnimationWheel", kBoolean}});
    t.add("Wheel_DefaultLoad", kVarchar).add("Wheel_NumberFromZero", kBoolean);
    // Goes bay by bay, unlike the wheels, which go property by property: Bay_HasBay1, Bay_Type1
    // and on to Bay_OptionalItemD1, then the same seven with 2, 14 columns in all.
    for (int b = 1; b <= 2; ++b) {
        t.add(num("Bay_HasBay", b), kBoolean);
        for (const char* m :
             {"Bay_Type", "Bay_DefaultItem", "Bay_OptionalItemA", "Bay_OptionalItemB", "Bay_OptionalItemC", "Bay_OptionalItemD"})
            t.add(num(m, b), kVarchar);
    }
    t.add("Frost_HasFrost", kBoolean);
    t.all(kVarchar, {"Frost_FittedWith", "Options_NumberOfDIPSwitches", "Options_ProfileOptions", "Console_Profiles",
                     "Creator_Application", "Lightwright_Profiles", "Unique_ProfileID"});
    t.add("TimeStamp", kDouble).add("UUID", kVarchar).add("InternalMatchFlag", kBoolean);
    return t.take();
}

Table Gobo_GoboLib()
{
    TableBuilder t(QStringLiteral("Gobo_GoboLib"), Separator::BlankAfterKey);
    t.all(kVarchar, {"Title", "Manufacturer", "Reference", "Catagory"});
    // Sizes and references have a loop each, so Size3 and Reference3 share a number but stand ten
    // columns apart. The plain Reference above is a column of its own and not part of the numbered
    // run.
    for (int n = 1; n <= 10; ++n)
        t.add(num("Size", n), kVarchar);
    for (int n = 1; n <= 10; ++n)
        t.add(num("Reference", n), kVarchar);
    t.all(kBooleanLower, {"IsFullField", "IsAColour", "IsSquare"});
    t.add("TimeStamp", kDouble).add("InternalMatchFlag", kBoolean).add("Image", kBinary).add("UUID", kVarchar);
    return t.take();
}

// The key is named ID here and rowID in the other tables, so code that selects by key cannot use
// one fixed name; column 0 of the table gives the right one. Name is UNIQUE, as in
// Profile_FixtureProfiles.
Table Control_Consoles()
{
    TableBuilder t(QStringLiteral("Control_Consoles"), Separator::BlankAfterKey, QStringLiteral("ID"));
    t.add("Name", kVarcharUnique).add("Manufacturer", kVarchar);
    t.all(kInteger, {"ChannelCount", "MAX_DMX_Universes", "DMX_Out", "DMX_In", "Network_Out"});
    t.all(kBoolean, {"DMX_Network_Node", "UniverseIDAreAtoZ", "Protocol_ArtNet", "Protocol_ACN", "Protocol_MANet",
                     "Protocol_ETCNet", "Protocol_ShowNet", "Protocol_Virtuoso", "Protocol_Hog3", "Protocol_Custom"});
    t.all(kVarchar, {"SystemName", "SystemID"});
    t.add("TimeStamp", kDouble).add("InternalMatchFlag", kBoolean).add("Image", kBinary).add("UUID", kVarchar);
    return t.take();
}

// The order matches the table steps in BuildSteps, though lookups go by name and do not depend on
// it. A new table needs an entry in both lists: without one here FindTable returns null for it,
// and without a step CreationSteps does not mention it.
QList<Table> BuildTables()
{
    return {VersionInfo(),
            Fixtures(),
            ShowPreferences(),
            Universes(),
            Positions(),
            WheelLoadTable(QStringLiteral("WheelLoad"), true),
            ProductionInfo(),
            Systems(),
            ReportTemplates(),
            CueData(),
            PresetData(),
            PresetData_PresetInfo(),
            PresetData_LastImport(),
            ReferenceImages(),
            PresetOrder(),
            CueList(),
            CueList_CueInfo(),
            CueList_AutoPhoto(),
            Patch(),
            Console_FixtureProfiles(),
            Hog2UserNums(),
            RigCheck(),
            FixtureTypes(),
            Groups(),
            TimecodeList(),
            MA2_Effect(),
            MA2_EffectLine(),
            MA2_EffectData(),
            MA2_Form(),
            Profile_FixtureProfiles(),
            WheelLoadTable(QStringLiteral("Profile_WheelLoad"), false),
            Gobo_GoboLib(),
            Control_Consoles()};
}

// SQLite searches an index from its first column on. Fixtures_Index starts with UUID, so a search
// by UUID can use it while one by Channel alone gains little; PresetData_Index serves Channel, or
// Channel with Fixture. None of the eight is unique, so equal values are accepted.
QList<Index> BuildIndexes()
{
    // Keeps the column order as given. The names are not checked against BuildTables, so a wrong
    // table or column shows up when SQLite runs the CREATE INDEX.
    auto idx = [](const char* name, const char* table, std::initializer_list<const char*> cols) {
        Index i{QString::fromLatin1(name), QString::fromLatin1(table), {}};
        for (const char* c : cols)
            i.columns.append(QString::fromLatin1(c));
        return i;
    };
    return {idx("Fixtures_Index", "Fixtures", {"UUID", "Channel"}),
            idx("Channel_Cue_Index", "CueData", {"Channel", "Fixture"}),
            idx("PresetData_Index", "PresetData", {"Channel", "Fixture", "PresetType"}),
            idx("PresetInfo_Index", "PresetData_PresetInfo", {"UUID", "PresetUUID"}),
            idx("PresetInfo_LastImport_Index", "PresetData_LastImport", {"PresetType", "PresetID"}),
            idx("ReferenceImage_Index", "ReferenceImages", {"UUID", "ImageRefID"}),
            idx("CueInfo_Index", "CueList_CueInfo", {"UUID", "SequenceID", "CueNumber"}),
            idx("CueAutoPhoto_Index", "CueList_AutoPhoto", {"UUID", "SequenceID", "CueNumber"})};
}

// Makes 42 steps: 33 tables, 8 indexes and the version row. A step has to follow what it depends
// on: the version row comes after its table, and an index directly after the table it covers,
// since SQLite refuses an index on a table that does not exist yet.
QList<Step> BuildSteps()
{
    using K = Step::Kind;
    // A step carries a name to look up, not the SQL itself. The title is written out by hand
    // because its wording does not follow from the name.
    auto tbl = [](const char* name, const char* title) {
        return Step{K::CreateTable, QString::fromLatin1(name), QString::fromLatin1(title)};
    };
    // The name is that of an index, so it has to be looked up with FindIndex; FindTable would
    // return null.
    auto ind = [](const char* name, const char* title) {
        return Step{K::CreateIndex, QString::fromLatin1(name), QString::fromLatin1(title)};
    };
    return {tbl("VersionInfo", "Show VersionInfo Database Error"),
            Step{K::InsertVersionRow, QStringLiteral("VersionInfo"), QStringLiteral("Show VersionInfo Database Error")},
            tbl("Fixtures", "Show Database Error"),
            ind("Fixtures_Index", "Fixtures_Index Database Error"),
            tbl("ShowPreferences", "Show ShowPreferences Database Error"),
            tbl("Universes", "Show Universes Database Error"),
            tbl("Positions", "Show Positions Database Error"),
            tbl("WheelLoad", "Show - Profile Wheel Load Database Error"),
            tbl("ProductionInfo", "Show Production Database Error"),
            tbl("Systems", "Show - Systems Database Error"),
            tbl("ReportTemplates", "Show - Reports Template Database Error"),
            tbl("CueData", "Cue Data Database Error"),
            ind("Channel_Cue_Index", "Cue Data Index Database Error"),
            tbl("PresetData", "Preset Data Database Error"),
            ind("PresetData_Index", "PresetData_Index Index Database Error"),
            tbl("PresetData_PresetInfo", "Preset Data Info Database Error"),
            ind("PresetInfo_Index", "PresetInfo_Index Database Error"),
            tbl("PresetData_LastImport", "PresetData_LastImport Database Error"),
            ind("PresetInfo_LastImport_Index", "PresetInfo_LastImport_Index Database Error"),
            tbl("ReferenceImages", "Reference Image Database Error"),
            ind("ReferenceImage_Index", "ReferenceImage_Index Database Error"),
            tbl("PresetOrder", "Preset Order Database Error"),
            tbl("CueList", "Cue List Database Error"),
            tbl("CueList_CueInfo", "Cue List Info Database Error"),
            ind("CueInfo_Index", "CueInfo_Index Database Error"),
            tbl("CueList_AutoPhoto", "Cue List Auto Photo Database Error"),
            ind("CueAutoPhoto_Index", "CueAutoPhoto_Index Database Error"),
            tbl("Patch", "Patch Database Error"),
            tbl("Console_FixtureProfiles", "Console_FixtureProfiles Database Error"),
            tbl("Hog2UserNums", "Hog2UserNums Database Error"),
            tbl("RigCheck", "Show RigCheck Database Error"),
            tbl("FixtureTypes", "Show FixtureTypes Database Error"),
            tbl("Groups", "Show Groups Database Error"),
            tbl("TimecodeList", "Show TimecodeList Database Error"),
            tbl("MA2_Effect", "Show MA2_Effect Database Error"),
            tbl("MA2_EffectLine", "Show MA2_EffectLine Database Error"),
            tbl("MA2_EffectData", "Show MA2_EffectData Database Error"),
            tbl("MA2_Form", "Show MA2_Form Database Error"),
            tbl("Profile_FixtureProfiles", "ShowDB - Profile Database Error"),
            tbl("Profile_WheelLoad", "ShowDB - Profile Wheel Load Database Error"),
            tbl("Gobo_GoboLib", "ShowDB - Gobo Database Error"),
            tbl("Control_Consoles", "ShowDB - Control Database Error")};
}

} // namespace

// Builds the list on the first call, and C++ makes sure this happens once even when several
// threads call together. The list is const, so references and pointers into it stay valid while
// the program runs. The builders read the type strings at the top, so the first call must not come
// from another file's static initialiser, which may run before those strings are set up.
const QList<Table>& Tables()
{
    static const QList<Table> tables = BuildTables();
    return tables;
}

const QList<Index>& Indexes()
{
    static const QList<Index> indexes = BuildIndexes();
    return indexes;
}

// To be worked through from front to back, as the order carries the dependencies between steps.
const QList<Step>& CreationSteps()
{
    static const QList<Step> steps = BuildSteps();
    return steps;
}

// Compares with regard to letter case: Fixtures is found and fixtures is not, though SQLite would
// accept either. Returns null for an unknown name, so callers have to check. The pointer refers
// into the static list and must not be deleted.
const Table* FindTable(const QString& name)
{
    for (const Table& t : Tables())
        if (t.name == name)
            return &t;
    return nullptr;
}

// Searches index names, not the tables they cover: Channel_Cue_Index is found, while CueData gives
// null.
const Index* FindIndex(const QString& name)
{
    for (const Index& i : Indexes())
        if (i.name == name)
            return &i;
    return nullptr;
}

// Gives the names in table order with the key first: RigCheck yields rowID, SequenceID, FromCue,
// ToCue, UUID. An unknown table yields an empty list and no error, so a caller that builds SQL
// from the result has to test for that.
QStringList ColumnNames(const QString& table)
{
    QStringList names;
    if (const Table* t = FindTable(table))
        for (const Column& c : t->columns)
            names.append(c.name);
    return names;
}

// The text has a blank after the opening bracket and none before the closing one. SQLite keeps the
// text of the statement in its schema table, so spacing and letter case can be seen in a stored
// file. There is no IF NOT EXISTS, so creating a table that is already there fails.
QString CreateTableSQL(const Table& table)
{
    QString sql = QStringLiteral("CREATE TABLE ") + table.name + QStringLiteral(" ( ");
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        // Just the separator after the key varies. PresetOrder, with BlankAfterKey, goes on as ",
        // Name varchar,Priority integer"; RigCheck, with Comma, as ",SequenceID varchar". Column 0
        // gets no separator, so the list does not start with a comma.
        if (i == 1)
            sql += table.separator == Separator::BlankAfterKey ? QStringLiteral(", ") : QStringLiteral(",");
        else if (i > 1)
            sql += QLatin1Char(',');
        const Column& c = table.columns.at(i);
        sql += c.name;
        // Without a type the blank is left out too, so MA2_Effect contains
        // ",Effect_Default_Off_On_Overwritten," with the comma right after the name.
        if (!c.type.isEmpty())
            sql += QLatin1Char(' ') + c.type;
    }
    sql += QLatin1Char(')');
    return sql;
}

// Names go in unquoted, so they have to be plain identifiers. CueInfo_Index gives CREATE INDEX
// CueInfo_Index ON CueList_CueInfo (UUID,SequenceID,CueNumber).
QString CreateIndexSQL(const Index& index)
{
    return QStringLiteral("CREATE INDEX ") + index.name + QStringLiteral(" ON ") + index.table + QStringLiteral(" (")
           + index.columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Each arg call replaces the lowest-numbered marker left, so the calls have to stay in the order
// of the column list: the third value lands in ProfileDatabaseVersion. The columns are named, so
// their different order in the VersionInfo table does not matter.
QString VersionRowInsertSQL()
{
    return QStringLiteral("INSERT INTO VersionInfo (ShowDatabaseVersion,ConsoleDataDatabaseVersion,ProfileDatabaseVersion,"
                          "GoboDatabaseVersion,ControlDatabaseVersion) VALUES (%1,%2,%3,%4,%5)")
        .arg(kShowDatabaseVersion)
        .arg(kConsoleDataDatabaseVersion)
        .arg(kProfileDatabaseVersion)
        .arg(kGoboDatabaseVersion)
        .arg(kControlDatabaseVersion);
}

} // namespace ShowDBSchema
