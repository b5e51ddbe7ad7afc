/*
 * Checks CFixtureProfile, a wide record with twenty DMX modes that can live in the show's
 * Profile_FixtureProfiles table or in a library's FixtureProfiles table. Literal positions pin the
 * declared field order, and small tables of cases pin how parameter lists are joined with
 * semicolons and split again. The database tests build the library table inside the show document,
 * then save, reload and copy profiles between the two tables, comparing picture bytes at the end.
 */
#include "records/profiles/CFixtureProfile.h"
#include "db/ShowDBSchema.h"

#include <QSet>
#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

// Names in declared order, so an index into this list is the position of the field in the record.
QStringList Names()
{
    QStringList names;
    for (const auto& f : RigRecordTestValues::FieldList<CFixtureProfile>())
        names << f.first;
    return names;
}

TEST(CFixtureProfile, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CFixtureProfile>();
    const QStringList names = Names();
    // The checks below index the lists directly, so a wrong size has to stop the test here.
    ASSERT_EQ(names.size(), 425);
    // A set drops repeats, so an equal size means that no name is declared twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 425);

    // Mode 1 keeps its four columns together, but the channel counts of the later modes follow as
    // a run. A position therefore can't be worked out from the mode number: list 1 sits at 13 and
    // list 2 at 41.
    EXPECT_EQ(names.mid(10, 6), QStringList({"Control_DMXModeName1", "Control_DMXModeChans1", "Control_DMXModeDefault1",
                                             "Control_DMXModeParameterList1", "Control_DMXModeChans2", "Control_DMXModeChans3"}));
    EXPECT_EQ(names[41], "Control_DMXModeParameterList2");
    // The lens and lamp families interleave differently from each other.
    EXPECT_EQ(names.mid(62, 3),
              QStringList({"Optical_FrontLensName1", "Optical_FrontLensDefault1", "Optical_FrontLensDefault2"}));
    EXPECT_EQ(names[73], "Optical_FrontLensName2");
    EXPECT_EQ(names.mid(82, 4), QStringList({"Optical_InternalLensName1", "Optical_InternalLensDefault1",
                                             "Optical_InternalLensName2", "Optical_InternalLensName3"}));
    EXPECT_EQ(names[93], "Optical_InternalLensDefault2");
    EXPECT_EQ(names.mid(102, 4),
              QStringList({"Optical_LampType", "Optical_LampName1", "Optical_LampWatts1", "Optical_LampDefault1"}));
    EXPECT_EQ(names[115], "Optical_LampName2");
    EXPECT_EQ(names[124], "Optical_LampWatts2");
    EXPECT_EQ(names.mid(133, 4), QStringList({"Gobo_HasWheel1", "Gobo_HasWheel2", "Gobo_HasWheel3", "Gobo_PositionsWheel1"}));
    EXPECT_EQ(names[217], "Effect_HasWheel1");
    EXPECT_EQ(names[219], "Effect_HasAnimationWheel");
    EXPECT_EQ(names.mid(250, 8),
              QStringList({"Bay_HasBay1", "Bay_Type1", "Bay_DefaultItem1", "Bay_OptionalItemA1", "Bay_OptionalItemB1",
                           "Bay_OptionalItemC1", "Bay_OptionalItemD1", "Bay_DefaultItem2"}));
    // Fields of the wheel and bay families also turn up here, after TimeStamp, away from the rest
    // of their family. Sorting them back into their groups would break the declared order.
    EXPECT_EQ(names.mid(266, 7), QStringList({"TimeStamp", "InternalMatchFlag", "Effect_PositionsWheel1",
                                              "Effect_PositionsWheel2", "Bay_Type2", "Options_ProfileOptions", "UUID"}));
    EXPECT_EQ(names[273], "Control_DMXModeCellCount1");
    EXPECT_EQ(names[293], "Control_DMXModeChans11");
    EXPECT_EQ(names.mid(403, 5), QStringList({"Effect_SizeWheel3", "Effect_WheelIsSideways3", "Effect_PositionsWheel3",
                                              "Effect_HasWheel3", "Electrical_DeriveLampPowerFromLampChoice"}));
    EXPECT_EQ(names.mid(417, 8), QStringList({"Effect_IsAnimationWheel1", "Effect_IsAnimationWheel2", "Effect_IsAnimationWheel3",
                                              "Effect_ClockwiseWheel3", "Console_Profiles", "Creator_Application",
                                              "Lightwright_Profiles", "Unique_ProfileID"}));

    QMap<QString, int> kinds;
    for (const auto& f : fields)
        ++kinds[f.second];
    EXPECT_EQ(kinds["Picture"], 18);
    EXPECT_EQ(kinds["Double"], 3);
    // The 21 stands for the 18 pictures and 3 doubles checked above. A field of some further kind
    // would leave the sum short of 425.
    EXPECT_EQ(kinds.value("Int64") + kinds.value("String") + kinds.value("Boolean") + 21, 425);
    EXPECT_EQ(fields[names.indexOf("Optical_LampWatts20")].second, "Int64");
    EXPECT_EQ(fields[names.indexOf("Colour_PositionMask3")].second, "Picture");
}

TEST(CFixtureProfile, ModeParameterListsAreSelectedByMode)
{
    CFixtureProfile p;
    // ParameterListField gives a pointer to member, which lets the loop fill the twenty separately
    // named fields by number.
    for (int n = 1; n <= 20; ++n)
        p.*CFixtureProfile::ParameterListField(n) = QString("Dim%1;Pan%1").arg(n);
    // Mode 3 is emptied between filled neighbours, so an empty result for it can't come from a
    // record that was never filled.
    p.Control_DMXModeParameterList3.clear();
    EXPECT_EQ(p.GetParametersForMode(1), QStringList({"Dim1", "Pan1"}));
    EXPECT_EQ(p.GetParametersForMode(11), QStringList({"Dim11", "Pan11"}));
    EXPECT_EQ(p.GetParametersForMode(20), QStringList({"Dim20", "Pan20"}));
    EXPECT_TRUE(p.GetParametersForMode(3).isEmpty());
    // Numbers just outside 1 to 20 give an empty list and do not fall back to the nearest mode.
    for (int64_t mode : {0, -1, 21})
        EXPECT_TRUE(p.GetParametersForMode(mode).isEmpty()) << mode;
}

// The same pair serves both directions: Packs goes from items to text, and UnpacksAndPacksBack
// goes from text to items and back to the text.
struct PackCase {
    QStringList items;
    const char* text;
};

void PrintTo(const PackCase& c, std::ostream* os) { *os << '[' << c.items.join('|').toStdString() << ']'; }

class PackParameters : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackParameters, Packs) { EXPECT_EQ(CFixtureProfile().PackParameters(GetParam().items), GetParam().text); }

// Joining loses information for some lists. No items and one empty item both give "", and the
// single item "a;b" gives the same text as the two items "a" and "b". The lists {""} and {"a;b"}
// are therefore tested here and left out of the unpacking cases, where they could not be
// recovered.
INSTANTIATE_TEST_SUITE_P(Table, PackParameters,
                         ::testing::Values(PackCase{{}, ""}, PackCase{{""}, ""}, PackCase{{"a"}, "a"},
                                           PackCase{{"a", "b"}, "a;b"}, PackCase{{"a", "", "b"}, "a;;b"}, PackCase{{"", ""}, ";"},
                                           PackCase{{"a", ""}, "a;"}, PackCase{{"a;b"}, "a;b"}));

class UnpackParameters : public ::testing::TestWithParam<PackCase> {};

TEST_P(UnpackParameters, UnpacksAndPacksBack)
{
    const CFixtureProfile p;
    EXPECT_EQ(p.UnpackParameters(GetParam().text), GetParam().items);
    EXPECT_EQ(p.PackParameters(p.UnpackParameters(GetParam().text)), GetParam().text);
}

// Splitting keeps empty items at the start, in the middle and at the end, so ";" gives two of
// them. The empty text is the exception and gives no items, not one empty item.
INSTANTIATE_TEST_SUITE_P(Table, UnpackParameters,
                         ::testing::Values(PackCase{{}, ""}, PackCase{{"a"}, "a"}, PackCase{{"a", "b"}, "a;b"},
                                           PackCase{{"a", ""}, "a;"}, PackCase{{"", ""}, ";"}, PackCase{{"a", "", "b"}, "a;;b"},
                                           PackCase{{"", "a"}, ";a"}));

// Samples a text, an integer, a boolean and a picture field, which start out empty, zero, false
// and null without a database or a load.
TEST(CFixtureProfile, NewProfileDefaults)
{
    const CFixtureProfile p;
    EXPECT_TRUE(p.Name.isEmpty());
    EXPECT_EQ(p.Control_DMXModeChans20, 0);
    EXPECT_FALSE(p.Optical_LampDefault1);
    EXPECT_TRUE(p.Gobo_WheelImage1.isNull());
    EXPECT_EQ(p.TimeStamp, 0);
}

TEST(CFixtureProfile, RoundTripThroughTheShowAndALibraryTable)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CFixtureProfile>(doc.db, doc.path, "Profile_FixtureProfiles");

    // The library file's FixtureProfiles has the same columns (one family in
    // another place); made here from the show's description of them.
    ShowDBSchema::Table library = *ShowDBSchema::FindTable("Profile_FixtureProfiles");
    // The table description was copied out of the schema, so the new name does not touch the
    // show's own entry.
    library.name = "FixtureProfiles";
    doc.exec(ShowDBSchema::CreateTableSQL(library));
    RigRecordRoundTrip::CheckUUIDRoundTrip<CFixtureProfile>(doc.db, doc.path, "FixtureProfiles");
}

TEST(CFixtureProfile, CopyBetweenLibraryAndShowKeepsPicturesByteForByte)
{
    TestShowDocument doc;
    ShowDBSchema::Table library = *ShowDBSchema::FindTable("Profile_FixtureProfiles");
    library.name = "FixtureProfiles";
    doc.exec(ShowDBSchema::CreateTableSQL(library));

    CFixtureProfile profile(doc.db, "FixtureProfiles");
    RigRecordTestValues::FillAll(profile);
    profile.Save();
    ASSERT_FALSE(profile.Error()) << profile.ErrorMessage().toStdString();
    // The bytes are taken from the source profile so that the picture can be compared after two
    // saves and two loads.
    const QByteArray wheel = profile.Colour_WheelImage2.bytes();

    CFixtureProfile copy(profile.GetUUID(), doc.db, "FixtureProfiles");
    // The loaded record is pointed at the show table with its field values kept. The save that
    // follows stores it there under a new UUID, so the row has to be looked up with copy.GetUUID()
    // and not with the UUID of the source.
    copy.ChangeDatabase(doc.db, "Profile_FixtureProfiles");
    copy.Save();
    ASSERT_FALSE(copy.Error()) << copy.ErrorMessage().toStdString();
    EXPECT_NE(copy.GetUUID(), profile.GetUUID());
    CFixtureProfile inShow(copy.GetUUID(), doc.db, "Profile_FixtureProfiles");
    EXPECT_EQ(inShow.Colour_WheelImage2.bytes(), wheel);
    EXPECT_EQ(inShow.Name, profile.Name);
    EXPECT_EQ(inShow.TimeStamp, profile.TimeStamp);

    // A second profile of the same name is refused by the table.
    CFixtureProfile twin(doc.db, "Profile_FixtureProfiles");
    twin.Name = profile.Name;
    twin.Save();
    // After the refused insert the record reports an error and still counts as new, since no row
    // was stored for it.
    EXPECT_TRUE(twin.Error());
    EXPECT_TRUE(twin.IsNew());

    // Emptying a picture writes an empty value, read back as no picture.
    inShow.Gobo_PositionMask1 = FwPicture();
    inShow.Save();
    // The profile is loaded afresh, so the null picture comes from the table and not from the
    // value still held in inShow.
    EXPECT_TRUE(CFixtureProfile(copy.GetUUID(), doc.db, "Profile_FixtureProfiles").Gobo_PositionMask1.isNull());
}

} // namespace
