// Pins each rig record's field names and declared order, and checks them
// against the new-show layout: every stored field has a column of its name and
// a matching declared type, and every column but the row key and the known
// extras has a field.
#include "RigRecordTestValues.h"
#include "db/ShowDBSchema.h"
#include "records/console/CConsolePatch.h"
#include "records/console/CConsolePatch1.h"
#include "records/rig/CFixture.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CGobo.h"
#include "records/rig/CPosition.h"
#include "records/rig/CSystem.h"
#include "records/rig/CUniverse.h"
#include "records/profiles/CWheelLoad.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Expands "Stem{a-b}Tail" into Stem a Tail ... Stem b Tail; other words stay.
QStringList Expand(const QString& words)
{
    // The first group is greedy, so a word with two ranges would have only its last one expanded
    // and keep the other as text; the lists below use at most one range per word. The pattern is
    // static, so it is built once however many lists are expanded.
    static const QRegularExpression range(QStringLiteral("^(.*)\\{(\\d+)-(\\d+)\\}(.*)$"));
    QStringList out;
    // Splitting on runs of white space and skipping empty parts means that a doubled or trailing
    // space in a list adds no empty name.
    for (const QString& word : words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const auto m = range.match(word);
        if (!m.hasMatch()) {
            out << word;
            continue;
        }
        // Both ends are included: UserField{1-6} gives UserField1 to UserField6 before the next
        // word is looked at. Numbers are written without padding, and a range whose first number
        // is the larger gives no names.
        for (int n = m.captured(2).toInt(); n <= m.captured(3).toInt(); ++n)
            out << m.captured(1) + QString::number(n) + m.captured(4);
    }
    return out;
}

// The order is part of what is tested, so moving a name within this list fails the comparison even
// though the set of names stays the same. Seventy plain names and the six of UserField make the 76
// that FieldCounts expects.
QStringList ExpectedFixture()
{
    // Adjacent literals are joined with nothing between them, so the space that ends each one is
    // needed: without it UnitNumber and Mounting would become the single name UnitNumberMounting.
    return Expand("Channel FixtureType FixtureNumber ConsoleID ConsoleFixtureProfile Position PositionOrder UnitNumber "
                  "Mounting Orientation Purpose InstrumentType DMXProfile NumDMXChans WheelLoad WheelLoadRef "
                  "ColourFilter Accessory Baffle Lamp FrontLens InternalLens Bay1Option Bay2Option FrostInstalled "
                  "DMXAddress DMXUniverse IntensityDMXAddress IntensityDMXUniverse ColourDMXAddress ColourDMXUniverse "
                  "BeamDMXAddress BeamDMXUniverse DMXSystem SupplyCircuit SupplyDMXAddress SupplyDMXUniverse "
                  "SupplyMulti SupplyMultiWay FixtureOptionState FixtureID SerialNumber ExternalID LightwrightID "
                  "DeviceType MatchFlag CaseColour UserField{1-6} LocationX LocationY LocationZ RotationX RotationY "
                  "RotationZ Repeater RepeaterPort TimeStamp ChangedFields UUID Name BeamLightwrightID "
                  "ColourLightwrightID IntensityLightwrightID GateGobo ConsolePatchLayer ConsoleFixtureProfileName "
                  "ConsoleFixtureProfileID ConsoleFixtureProfileOption ConsoleFixtureProfileManufacturer "
                  "IsSubFixture SubFixtureID");
}

// Builds 665 names: eight wheels of 61 each (a count, then 20 positions of three names) make 488,
// the group from the animation names to UUID adds 8, positions 21 to 32 of the three colour wheels
// add 108, and EffectLoad_Wh3 adds the last 61.
QStringList ExpectedWheelLoad()
{
    QStringList out;
    // Appends the three names of one position straight to out: GoboLoad_Wh1 with p = 10 gives
    // GoboLoad_Wh1_Pos10_ID, then _Man, then _Title.
    auto position = [&](const QString& wheel, int p) {
        for (const char* item : {"_ID", "_Man", "_Title"})
            out << wheel + "_Pos" + QString::number(p) + item;
    };
    // Position 10 stands before 1 and 20 before 11. The names are compared in order with the
    // record's fields, so sorting these numbers would fail the test.
    const int order[] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (const char* wheel : {"GoboLoad_Wh1", "GoboLoad_Wh2", "GoboLoad_Wh3", "ColourLoad_Wh1", "ColourLoad_Wh2",
                              "ColourLoad_Wh3", "EffectLoad_Wh1", "EffectLoad_Wh2"}) {
        out << QString(wheel) + "_NumPositions";
        for (int p : order)
            position(wheel, p);
    }
    out << Expand("EffectLoad_HasAnimation EffectLoad_Animation_ID EffectLoad_Animation_Man EffectLoad_Animation_Title "
                  "WheelLoad_Name WheelLoad_ProfileName WheelLoad_ProfileRowID UUID");
    // These positions come after UUID instead of joining positions 1 to 20 of the same wheels
    // above, and here they run in plain number order: 12 positions of three names for each wheel.
    for (const char* wheel : {"ColourLoad_Wh1", "ColourLoad_Wh2", "ColourLoad_Wh3"})
        for (int p = 21; p <= 32; ++p)
            position(wheel, p);
    out << "EffectLoad_Wh3_NumPositions";
    // Unlike position(), this groups by item: the twenty _ID names come first, then the twenty
    // _Man, then the twenty _Title.
    out << Expand("EffectLoad_Wh3_Pos{1-20}_ID EffectLoad_Wh3_Pos{1-20}_Man EffectLoad_Wh3_Pos{1-20}_Title");
    return out;
}

// A range is expanded in full before the next word, so names are grouped by stem and not by
// number: Control_DMXModeChans2 to Control_DMXModeChans10 all come before Control_DMXModeDefault2.
// One numbered family is often split over several words, such as 1, 2-10 and 11-20 for the mode
// names, because its fields do not stand together. Merging those ranges would keep the set of
// names but change the order under test.
QStringList ExpectedProfile()
{
    return Expand("Name Manufacturer Type Physical_Weight_Metric Physical_Weight_Imperial Electrical_FixturePower "
                  "Electrical_LampPower Electrical_UseRepeaterPSU Electrical_UseRemoteBallastDimmer Electrical_RepeaterPSUType "
                  "Control_DMXModeName1 Control_DMXModeChans1 Control_DMXModeDefault1 Control_DMXModeParameterList1 "
                  "Control_DMXModeChans{2-10} Control_DMXModeDefault{2-10} Control_DMXModeName{2-10} "
                  "Control_DMXModeParameterList{2-10} "
                  "Control_HasExternalDimmer Control_HasExternalColour Control_HasExternalBeam Control_NumExternalDimmerChans "
                  "Control_NumExternalColourChans Control_NumExternalBeamChans Control_AddressSelectionType "
                  "Control_DIP_AllOffIsOne Control_DIP_IsFixtureNumber Control_DIP_NumberOfSwitches "
                  "Control_DIP_NumberOfAddressSwitches Control_DIP_OFFIsON "
                  "Optical_FrontLensName1 Optical_FrontLensDefault{1-10} Optical_FrontLensName{2-10} "
                  "Optical_InternalLensName1 Optical_InternalLensDefault1 Optical_InternalLensName{2-10} "
                  "Optical_InternalLensDefault{2-10} Optical_LampType "
                  "Optical_LampName1 Optical_LampWatts1 Optical_LampDefault{1-10} Optical_LampName{2-10} Optical_LampWatts{2-10} "
                  "Gobo_HasWheel{1-3} Gobo_PositionsWheel{1-3} Gobo_SizeWheel{1-3} Gobo_WheelIsSideways{1-3} "
                  "Gobo_ClockwiseWheel{1-3} Gobo_WheelImage{1-3} Gobo_PositionMask{1-3} Gobo_OpenPosition{1-3} "
                  "Gobo_CentreToPositionPixels{1-3} Gobo_PositionOffsetAngles{1-3} Gobo_ViewNote{1-3} Gobo_IsBayItem{1-3} "
                  "Gobo_BayItem{1-3} Gobo_Name{1-3} Gobo_OpenPositionNumber{1-3} "
                  "Colour_HasWheel{1-3} Colour_PositionsWheel{1-3} Colour_SizeWheel{1-3} Colour_WheelIsSideways{1-3} "
                  "Colour_ClockwiseWheel{1-3} Colour_WheelImage{1-3} Colour_PositionMask{1-3} Colour_OpenPosition{1-3} "
                  "Colour_CentreToPositionPixels{1-3} Colour_PositionOffsetAngles{1-3} Colour_ViewNote{1-3} "
                  "Colour_IsScroller{1-3} Colour_OpenPositionNumber{1-3} "
                  "Effect_HasWheel1 Effect_HasWheel2 Effect_HasAnimationWheel Effect_SizeWheel1 Effect_SizeWheel2 "
                  "Effect_AnimationSize Effect_WheelIsSideways1 Effect_WheelIsSideways2 Effect_ClockwiseWheel1 "
                  "Effect_ClockwiseWheel2 "
                  "Effect_WheelImage{1-3} Effect_PositionMask{1-3} Effect_OpenPosition{1-3} Effect_CentreToPositionPixels{1-3} "
                  "Effect_PositionOffsetAngles{1-3} Effect_ViewNote{1-3} Effect_OpenPositionNumber{1-3} "
                  "Wheel_DefaultLoad Wheel_NumberFromZero "
                  "Bay_HasBay1 Bay_Type1 Bay_DefaultItem1 Bay_OptionalItemA1 Bay_OptionalItemB1 Bay_OptionalItemC1 "
                  "Bay_OptionalItemD1 Bay_DefaultItem2 Bay_HasBay2 Bay_OptionalItemA2 Bay_OptionalItemB2 Bay_OptionalItemC2 "
                  "Bay_OptionalItemD2 Frost_HasFrost Frost_FittedWith Options_NumberOfDIPSwitches TimeStamp InternalMatchFlag "
                  "Effect_PositionsWheel1 Effect_PositionsWheel2 Bay_Type2 Options_ProfileOptions UUID "
                  "Control_DMXModeCellCount{1-20} Control_DMXModeChans{11-20} Control_DMXModeDefault{11-20} "
                  "Control_DMXModeName{11-20} Control_DMXModeParameterList{11-20} "
                  "Optical_FrontLensDefault{11-20} Optical_FrontLensName{11-20} Optical_InternalLensDefault{11-20} "
                  "Optical_InternalLensName{11-20} Optical_LampDefault{11-20} Optical_LampName{11-20} Optical_LampWatts{11-20} "
                  "Effect_SizeWheel3 Effect_WheelIsSideways3 Effect_PositionsWheel3 Effect_HasWheel3 "
                  "Electrical_DeriveLampPowerFromLampChoice "
                  "Gobo_PositionDMXValues{1-3} Colour_PositionDMXValues{1-3} Effect_PositionDMXValues{1-3} "
                  "Effect_IsAnimationWheel{1-3} Effect_ClockwiseWheel3 "
                  "Console_Profiles Creator_Application Lightwright_Profiles Unique_ProfileID");
}

// Used whole for CConsolePatch, and cut to its first 20 names, DeviceGroup to RotationZ, for
// CConsolePatch1. A name inserted before ScalingX shifts that cut, so the numbers given to mid()
// in the case list depend on this order.
QStringList ExpectedPatch()
{
    return Expand("DeviceGroup Channel Fixture Type Name DMXAddress DMXUniverse Master FuncPan FuncTilt Swap DMXPanInv "
                  "DMXTiltInv Colour LocationX LocationY LocationZ RotationX RotationY RotationZ ScalingX ScalingY "
                  "ScalingZ FixtureTypeID IntensityDMXUniverse IntensityDMXAddress ControlDMXUniverse "
                  "ControlDMXAddress Preheat DownVectorX DownVectorY DownVectorZ CableVectorX CableVectorY "
                  "CableVectorZ DMXProcessor ProportionalPatchIntensity UUID Location Tag DimmerCurve ControlHost "
                  "IntensityHost TypeShortName TypeManufacturer TypeOption MediaServer PatchNote");
}

// Pairs one record type with one table. The function pointers hide the record's type, so a single
// parameterised test can serve every record, and they are called when the test runs, not when the
// cases are built. Their three lists are read by a common index, so they must have the same length
// and order.
struct GoldenCase {
    const char* record;
    const char* table;
    QStringList (*fieldNames)();
    QList<KE_FieldKind> (*fieldKinds)();
    QList<bool> (*fieldStored)();
    QStringList expected;
    QStringList extraColumns; // columns of the table that no field maps
    bool sameOrderAsTable;    // the table's columns stand in field order
};

// googletest finds this by argument-dependent lookup and prints a case with it; otherwise a
// failure would show the struct as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.record << " in " << c.table; }

template <class R>
QStringList NamesOf()
{
    return R::Fields().Names();
}
// Gives one kind per field in the field table's order, so that entry i belongs to name i of
// NamesOf.
template <class R>
QList<KE_FieldKind> KindsOf()
{
    QList<KE_FieldKind> out;
    for (const auto& f : R::Fields().Fields())
        out << f.kind;
    return out;
}
// Runs parallel to KindsOf. A false entry exempts that field from needing a column in the layout
// test.
template <class R>
QList<bool> StoredOf()
{
    QList<bool> out;
    for (const auto& f : R::Fields().Fields())
        out << f.stored;
    return out;
}

// R cannot be deduced from the arguments, so each case has to name it; the record text is just a
// label and is not checked against R. With the defaults, a case allows no unmapped column besides
// rowID and does not compare the table's own column order.
template <class R>
GoldenCase Case(const char* record, const char* table, QStringList expected, QStringList extra = {}, bool sameOrder = false)
{
    return {record, table, &NamesOf<R>, &KindsOf<R>, &StoredOf<R>, std::move(expected), std::move(extra), sameOrder};
}

// Compares the whole declared type, ignoring letter case: VARCHAR fits a String field, while
// varchar(20) would not.
bool TypeFits(KE_FieldKind kind, const QString& declared)
{
    const QString t = declared.toLower();
    switch (kind) {
    case KE_FieldKind::String: return t == "varchar" || t == "varchar unique";
    // The declared type carries no width, so this check cannot tell a 32-bit field from a 64-bit
    // one.
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return t == "integer";
    case KE_FieldKind::Double: return t == "double";
    case KE_FieldKind::Boolean: return t == "boolean";
    case KE_FieldKind::Picture: return t == "binary";
    }
    // Reached by a kind that no case above names. As the switch has no default, a compiler that
    // checks enum switches can point out a newly added kind.
    return false;
}

class RigRecordLayout : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RigRecordLayout, FieldsMatchTheDeclaredOrderAndTheShowTable)
{
    const GoldenCase& c = GetParam();
    const QStringList names = c.fieldNames();
    // EXPECT rather than ASSERT, so that a wrong order is reported and the comparison with the
    // table still runs.
    EXPECT_EQ(names, c.expected);

    const ShowDBSchema::Table* table = ShowDBSchema::FindTable(c.table);
    // The loop below dereferences the table, so an unknown name has to end the test here.
    ASSERT_TRUE(table);
    QHash<QString, QString> types;
    QStringList columns;
    // rowID and the extras are left out of both collections. An extra that does have a stored
    // field therefore fails below as a field without a column, which keeps the list of exceptions
    // honest.
    for (const auto& col : table->columns) {
        if (col.name == "rowID" || c.extraColumns.contains(col.name))
            continue;
        types.insert(col.name, col.type);
        columns << col.name;
    }
    const QList<KE_FieldKind> kinds = c.fieldKinds();
    const QList<bool> stored = c.fieldStored();
    QStringList storedNames;
    for (int i = 0; i < names.size(); ++i) {
        if (!stored[i])
            continue;
        storedNames << names[i];
        // Ends the test at the first stored field without a column, since there would be no
        // declared type to compare; the checks after the loop are then not reached.
        ASSERT_TRUE(types.contains(names[i])) << names[i].toStdString() << " has no column";
        EXPECT_TRUE(TypeFits(kinds[i], types.value(names[i])))
            << names[i].toStdString() << " " << KE_FieldKindName(kinds[i]).toStdString() << " vs "
            << types.value(names[i]).toStdString();
    }
    // The loop has shown that each stored field has a column. Comparing the sets adds the other
    // direction: a column that no field maps and that is not listed as an extra fails here.
    EXPECT_EQ(QSet<QString>(storedNames.begin(), storedNames.end()), QSet<QString>(columns.begin(), columns.end()));
    // Sets drop repeats: stored names A, B, B and columns A, B are equal as sets, but their sizes,
    // 3 and 2, are not.
    EXPECT_EQ(storedNames.size(), columns.size());
    // An exempted column must still exist in the table, so a name left behind in the case list
    // after its column is gone fails.
    for (const QString& extra : c.extraColumns)
        EXPECT_TRUE(ShowDBSchema::ColumnNames(c.table).contains(extra)) << extra.toStdString();
    // Most tables hold their columns in another order than the fields, so only the CSystem and
    // CUniverse cases ask for this.
    if (c.sameOrderAsTable) {
        EXPECT_EQ(storedNames, columns);
    }
}

// CWheelLoad runs against two tables, and WheelLoad_IsLocked is allowed as an extra in just one of
// them. For CConsolePatch1 the extras are all Patch columns after the first 21, which leaves rowID
// and its 20 fields. The test names join record and table because googletest needs them to be
// unique, and CWheelLoad alone would appear twice.
INSTANTIATE_TEST_SUITE_P(
    ShowTables, RigRecordLayout,
    ::testing::Values(Case<CFixture>("CFixture", "Fixtures", ExpectedFixture()),
                      Case<CWheelLoad>("CWheelLoad", "WheelLoad", ExpectedWheelLoad(), {"WheelLoad_IsLocked"}),
                      Case<CWheelLoad>("CWheelLoad", "Profile_WheelLoad", ExpectedWheelLoad()),
                      Case<CFixtureProfile>("CFixtureProfile", "Profile_FixtureProfiles", ExpectedProfile()),
                      Case<CGobo>("CGobo", "Gobo_GoboLib",
                                  Expand("Title Manufacturer Reference Size{1-10} Reference{1-10} IsFullField IsAColour IsSquare "
                                         "TimeStamp Image UUID Catagory"),
                                  {"InternalMatchFlag"}),
                      Case<CPosition>("CPosition", "Positions",
                                      Expand("PositionName mNonDB_OriginalPositionName ListOrderNumber mNonDB_NumberOfFixtures "
                                             "mNonDB_PositionWeight mNonDB_Error_Weight NormalOutTrim IsMetric AdditionalTrims "
                                             "PositionNotes UUID")),
                      Case<CConsolePatch>("CConsolePatch", "Patch", ExpectedPatch(), {"Console_UID"}),
                      Case<CConsolePatch1>("CConsolePatch1", "Patch", ExpectedPatch().mid(0, 20),
                                           ShowDBSchema::ColumnNames("Patch").mid(21)),
                      Case<CSystem>("CSystem", "Systems", Expand("System_Number System_Name UUID"), {}, true),
                      Case<CUniverse>("CUniverse", "Universes",
                                      Expand("UniverseID UniverseName UniverseConsole UniverseSystemID UniverseDevice "
                                             "UniverseDeviceAddress UniverseDeviceOutput UniverseArtNetUniverse "
                                             "UniverseArtNetSubnet UUID"),
                                      {}, true)),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.record) + "_" + info.param.table; });

// Fixed totals catch an edit that drops the same field from a record and from its expected list.
// The parameterised cases are registered under the ShowTables prefix, so this plain test can share
// their suite name.
TEST(RigRecordLayout, FieldCounts)
{
    EXPECT_EQ(CFixture::Fields().Count(), 76);
    EXPECT_EQ(CWheelLoad::Fields().Count(), 665);
    EXPECT_EQ(CFixtureProfile::Fields().Count(), 425);
    // Three names, ten each of Size and Reference, then seven more: 3 + 20 + 7.
    EXPECT_EQ(CGobo::Fields().Count(), 30);
    EXPECT_EQ(CConsolePatch::Fields().Count(), 48);
    EXPECT_EQ(CConsolePatch1::Fields().Count(), 20);
    EXPECT_EQ(CUniverse::Fields().Count(), 10);
}

} // namespace
