/*
 * Checks ProfileDBTools lookups, parameter packing and the schema driver's answer to an unknown
 * version. The library tests write their own rows through addProfile or plain SQL on db, then ask
 * by profile name and compare the answers, including those for names, modes and loads that are not
 * there. The packing cases need no rows and run from a table of values. Where log output matters,
 * the capture starts after the set-up and before the call under test, so set-up lines do not
 * count.
 */
#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/ProfileLibraryFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class ProfileDBToolsTest : public ProfileLibraryFixture {};

TEST_F(ProfileDBToolsTest, NamesAreMatchedExactlyAndBound)
{
    addProfile("Spot 1", "Acme");
    addProfile("O'Brien Wash", "Acme");
    EXPECT_TRUE(ProfileDBTools::IsProfileNameInLibrary("Spot 1"));
    EXPECT_FALSE(ProfileDBTools::IsProfileNameInLibrary("spot 1"));
    EXPECT_FALSE(ProfileDBTools::IsProfileNameInLibrary("Spot 1 "));
    EXPECT_FALSE(ProfileDBTools::IsProfileNameInLibrary(""));
    EXPECT_TRUE(ProfileDBTools::IsProfileNameInLibrary("O'Brien Wash"));
    // Pasted unescaped into the SQL text, this name would end the literal at its apostrophe and
    // the statement would fail.
    auto rs = ProfileDBTools::SelectProfileByName("O'Brien Wash");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field("Manufacturer")->StringValue(), "Acme");
    // The name is unique in the library, exactly as written.
    DatabaseRecord dup;
    dup.Column("Name", "Spot 1");
    EXPECT_FALSE(db->InsertRecord("FixtureProfiles", dup));
}

// One list, its text joined by ";" and the list that text splits into. The last is kept apart from
// the first because {""} does not survive the trip: it packs to empty text, which unpacks to no
// items.
struct PackCase {
    QStringList items;
    QString packed;
    QStringList unpacked;
};

void PrintTo(const PackCase& c, std::ostream* os) { *os << '"' << c.packed.toStdString() << '"'; }

class PackParametersTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackParametersTest, PacksAndUnpacks)
{
    EXPECT_EQ(ProfileDBTools::PackParameters(GetParam().items), GetParam().packed);
    EXPECT_EQ(ProfileDBTools::UnpackParameters(GetParam().packed), GetParam().unpacked);
}

// A list of n items gets n - 1 separators, so {"Pan", ""} gives "Pan;" and two empty items give
// ";".
INSTANTIATE_TEST_SUITE_P(Lists, PackParametersTest,
                         ::testing::Values(PackCase{{"Dimmer", "", "Pan"}, "Dimmer;;Pan", {"Dimmer", "", "Pan"}},
                                           PackCase{{"Dimmer"}, "Dimmer", {"Dimmer"}}, PackCase{{}, "", {}},
                                           PackCase{{"Pan", ""}, "Pan;", {"Pan", ""}}, PackCase{{"", ""}, ";", {"", ""}},
                                           PackCase{{""}, "", {}}));

// A lookup the library refuses answers like one that finds nothing, and writes
// nothing to the debug log.
TEST_F(ProfileDBToolsTest, AFailedLookupAnswersNoneWithoutALogLine)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    // With the table renamed, a statement that names WheelLoad fails instead of finding no rows,
    // while the profile and its default load name stay readable.
    ASSERT_TRUE(ProfileDBTools::ProfileDB()->SQLExecute(QStringLiteral("ALTER TABLE WheelLoad RENAME TO Gone")));
    DebugLog::Capture log;
    EXPECT_TRUE(ProfileDBTools::GetProfileWheelLoadUUIDs(QStringLiteral("Spot")).isEmpty());
    EXPECT_FALSE(ProfileDBTools::SelectProfileWheelLoads(QStringLiteral("Spot")));
    EXPECT_FALSE(ProfileDBTools::GetDefaultLoadItem("Spot", 1, 1, 5, "Rosco", "77"));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(ProfileDBToolsTest, DMXModeNumberTakesTheHighestMatchingMode)
{
    // Modes 2 and 5 both match "std" when case is ignored, and the higher number is the answer. An
    // unknown mode or profile gives 0.
    addProfile("Spot", "Acme",
               {{"Control_DMXModeName2", "Std"}, {"Control_DMXModeName5", "STD"}, {"Control_DMXModeName14", "Ext"}});
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Spot", "std"), 5);
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Spot", "Ext"), 14);
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Spot", "None"), 0);
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Other", "Std"), 0);
}

TEST_F(ProfileDBToolsTest, DefaultLoadItemComparesTheProfilesDefaultLoad)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    // The calls below pass kind, wheel and position: 1, 1, 5 reads GoboLoad_Wh1_Pos5 and 2, 3, 32
    // reads ColourLoad_Wh3_Pos32. The maker matches in any case, and kind 4 matches nothing.
    ASSERT_TRUE(db->SQLExecute("INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, GoboLoad_Wh1_Pos5_Man, "
                               "GoboLoad_Wh1_Pos5_ID, ColourLoad_Wh3_Pos32_Man, ColourLoad_Wh3_Pos32_ID, UUID) VALUES "
                               "('Standard', 'Spot', 'Rosco', '77', 'Lee', '106', 'W1')"));
    EXPECT_TRUE(ProfileDBTools::GetDefaultLoadItem("Spot", 1, 1, 5, "ROSCO", "77"));
    EXPECT_FALSE(ProfileDBTools::GetDefaultLoadItem("Spot", 1, 1, 5, "Lee", "77"));
    EXPECT_FALSE(ProfileDBTools::GetDefaultLoadItem("Spot", 1, 1, 4, "Rosco", "77"));
    EXPECT_TRUE(ProfileDBTools::GetDefaultLoadItem("Spot", 2, 3, 32, "Lee", "106"));
    EXPECT_FALSE(ProfileDBTools::GetDefaultLoadItem("Spot", 4, 1, 5, "Rosco", "77"));
    EXPECT_FALSE(ProfileDBTools::GetDefaultLoadItem("Missing", 1, 1, 5, "Rosco", "77"));
    EXPECT_EQ(ProfileDBTools::GetProfileWheelLoadUUIDs("Spot"), QStringList({"W1"}));
    EXPECT_TRUE(ProfileDBTools::GetProfileWheelLoadUUIDs("Other").isEmpty());
}

TEST_F(ProfileDBToolsTest, AVersionThatNoStepTakesIsLeftAsItIs)
{
    // The driver takes -1 for an older version and announces the update, but no step starts there,
    // so it ends with the error box, logs no step and leaves no backup.
    ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ProfileDatabaseVersion = -1"));
    ScopedPrompts scoped(prompts);
    DebugLog::Capture log;
    ProfileDBTools::UpdateProfileDatabaseSchema();
    EXPECT_EQ(prompts.messages(),
              QStringList({"Profile Database created with an earlier software version.\nDatabase will be updated.",
                           "An error occured while attempting to upgrade the database."}));
    EXPECT_EQ(ProfileDBTools::GetProfileDatabaseVersion(), -1);
    EXPECT_FALSE(log.contains("ProfileDB - Updat"));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.bak"}).isEmpty());
}

} // namespace
