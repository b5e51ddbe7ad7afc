#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/ScriptedPrompts.h"
#include "records/CFixtureProfile.h"
#include "records/CWheelLoad.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ProfileDBToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::create(dir.filePath("FixtureProfiles.plib"));
        ProfileDBTools::SetProfileDB(db);
        ScopedPrompts scoped(prompts);
        ASSERT_TRUE(ProfileDBTools::CreateProfileDatabase());
        ASSERT_TRUE(prompts.shown().isEmpty());
    }
    void TearDown() override
    {
        ProfileDBTools::SetProfileDB(nullptr);
        db->Close();
    }

    void addProfile(const QString& name, const QString& manufacturer, const QList<std::pair<QString, QVariant>>& values = {})
    {
        DatabaseRecord r;
        r.Column("Name", name);
        r.Column("Manufacturer", manufacturer);
        r.Column("UUID", name + "-uuid");
        for (const auto& [column, value] : values) {
            if (value.typeId() == QMetaType::Bool)
                r.BooleanColumn(column, value.toBool());
            else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
                r.IntegerColumn(column, value.toLongLong());
            else
                r.Column(column, value.toString());
        }
        ASSERT_TRUE(db->InsertRecord("FixtureProfiles", r)) << db->ErrorMessage().toStdString();
    }

    static QStringList rows(const QComboBox& popup)
    {
        QStringList out;
        for (int i = 0; i < popup.count(); ++i)
            out << popup.itemText(i);
        return out;
    }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    ScriptedPrompts prompts;
};

TEST_F(ProfileDBToolsTest, NamesAreMatchedExactlyAndBound)
{
    addProfile("Spot 1", "Acme");
    addProfile("O'Brien Wash", "Acme");
    EXPECT_TRUE(ProfileDBTools::IsProfileNameInLibrary("Spot 1"));
    EXPECT_FALSE(ProfileDBTools::IsProfileNameInLibrary("spot 1"));
    EXPECT_FALSE(ProfileDBTools::IsProfileNameInLibrary("Spot 1 "));
    EXPECT_FALSE(ProfileDBTools::IsProfileNameInLibrary(""));
    EXPECT_TRUE(ProfileDBTools::IsProfileNameInLibrary("O'Brien Wash"));
    auto rs = ProfileDBTools::SelectProfileByName("O'Brien Wash");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field("Manufacturer")->StringValue(), "Acme");
    // The name is unique in the library, exactly as written.
    DatabaseRecord dup;
    dup.Column("Name", "Spot 1");
    EXPECT_FALSE(db->InsertRecord("FixtureProfiles", dup));
}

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

INSTANTIATE_TEST_SUITE_P(Lists, PackParametersTest,
                         ::testing::Values(PackCase{{"Dimmer", "", "Pan"}, "Dimmer;;Pan", {"Dimmer", "", "Pan"}},
                                           PackCase{{"Dimmer"}, "Dimmer", {"Dimmer"}},
                                           PackCase{{}, "", {}},
                                           PackCase{{"Pan", ""}, "Pan;", {"Pan", ""}},
                                           PackCase{{"", ""}, ";", {"", ""}},
                                           PackCase{{""}, "", {}}));

TEST_F(ProfileDBToolsTest, DMXModePopupTagsByNumberAndSelectsTheLastFlaggedDefault)
{
    addProfile("Spot", "Acme",
               {{"Control_DMXModeName1", "Basic"}, {"Control_DMXModeName2", "Std & Fine"}, {"Control_DMXModeName4", "Extended"},
                {"Control_DMXModeDefault2", true}, {"Control_DMXModeDefault4", true}, {"Control_DMXModeDefault3", true}});
    QComboBox popup;
    popup.addItems({"old", "rows"});
    popup.setCurrentIndex(1);
    ProfileDBTools::FillDMXModePopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Basic", "Std && Fine", "Extended"}));
    EXPECT_EQ(popup.itemData(0).toLongLong(), 1);
    EXPECT_EQ(popup.itemData(1).toLongLong(), 2);
    EXPECT_EQ(popup.itemData(2).toLongLong(), 4);
    EXPECT_EQ(popup.currentIndex(), 2);

    ProfileDBTools::FillDMXModePopup("Spot", &popup, "std & FINE");
    EXPECT_EQ(popup.currentIndex(), 1);
    ProfileDBTools::FillDMXModePopup("Spot", &popup, "Nothing");
    EXPECT_EQ(popup.currentIndex(), -1);
    ProfileDBTools::FillDMXModePopup("Missing", &popup, "");
    EXPECT_EQ(popup.count(), 0);
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST_F(ProfileDBToolsTest, ManufacturerPopupKeepsTheStoredTextAsTagAndSortsByBytes)
{
    addProfile("A", "b&c");
    addProfile("B", "B&C");
    addProfile("C", "Acme");
    addProfile("D", "Acme");
    QComboBox popup;
    QSignalSpy changes(&popup, &QComboBox::currentIndexChanged);
    ProfileDBTools::FillManufacturerPopup(&popup, "b&C");
    EXPECT_EQ(rows(popup), QStringList({"Acme", "B&&C", "b&&c"}));
    EXPECT_EQ(popup.itemData(1).toString(), "B&C");
    EXPECT_EQ(popup.currentIndex(), 2); // both match when case is ignored: the later row
    EXPECT_EQ(changes.count(), 1);      // the selection reaches the change handler once

    ProfileDBTools::FillProfileNamePopup("Acme", &popup, "d");
    EXPECT_EQ(rows(popup), QStringList({"C", "D"}));
    EXPECT_EQ(popup.currentIndex(), 1);
}

TEST_F(ProfileDBToolsTest, LensAndBayPopups)
{
    addProfile("Spot", "Acme",
               {{"Optical_FrontLensName2", "Wide & Far"}, {"Optical_FrontLensName5", "Narrow"}, {"Optical_FrontLensDefault5", true},
                {"Bay_DefaultItem1", "Iris"}, {"Bay_OptionalItemC1", "Frost"}, {"Bay_OptionalItemB2", "Prism"}});
    QComboBox popup;
    ProfileDBTools::FillFrontLensPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Wide & Far", "Narrow"}));
    EXPECT_EQ(popup.currentIndex(), 1);

    ProfileDBTools::FillBay1ItemPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Iris", "Frost"}));
    EXPECT_EQ(popup.currentIndex(), 0);
    ProfileDBTools::FillBay1ItemPopup("Spot", &popup, "frost");
    EXPECT_EQ(popup.currentIndex(), 1);
    ProfileDBTools::FillBay2ItemPopup("Spot", &popup, "");
    EXPECT_EQ(rows(popup), QStringList({"Prism"}));
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST_F(ProfileDBToolsTest, DMXModeNumberTakesTheHighestMatchingMode)
{
    addProfile("Spot", "Acme", {{"Control_DMXModeName2", "Std"}, {"Control_DMXModeName5", "STD"}, {"Control_DMXModeName14", "Ext"}});
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Spot", "std"), 5);
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Spot", "Ext"), 14);
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Spot", "None"), 0);
    EXPECT_EQ(ProfileDBTools::GetDMXModeNumber("Other", "Std"), 0);
}

TEST_F(ProfileDBToolsTest, DefaultLoadItemComparesTheProfilesDefaultLoad)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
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

TEST_F(ProfileDBToolsTest, AnOlderFileWithoutUpgradeStepsIsLeftAsItIs)
{
    ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ProfileDatabaseVersion = 4"));
    ScopedPrompts scoped(prompts);
    ProfileDBTools::UpdateProfileDatabaseSchema();
    EXPECT_EQ(prompts.messages(), QStringList({"Profile Database created with an earlier software version.\nDatabase will be updated.",
                                               "An error occured while attempting to upgrade the database."}));
    EXPECT_EQ(ProfileDBTools::GetProfileDatabaseVersion(), 4);
}

} // namespace

namespace {

class ProfileCacheTest : public ProfileDBToolsTest {
protected:
    void TearDown() override
    {
        ProfileDBTools::ClearProfileCache();
        ProfileDBToolsTest::TearDown();
    }
};

TEST_F(ProfileCacheTest, NoCacheGivesTheAbsentResults)
{
    addProfile("Spot", "Acme", {{"Control_HasExternalBeam", true}, {"Electrical_FixturePower", 700}});
    ProfileDBTools::ClearProfileCache();
    EXPECT_EQ(ProfileDBTools::GetCachedProfile("Spot"), nullptr);
    EXPECT_FALSE(ProfileDBTools::GetProfileHasExternalBeam("Spot"));
    EXPECT_EQ(ProfileDBTools::GetProfileFixturePowerText("Spot"), "");
    ProfileDBTools::CreateProfileCache();
    EXPECT_TRUE(ProfileDBTools::GetProfileHasExternalBeam("Spot"));
    EXPECT_EQ(ProfileDBTools::GetProfileFixturePowerText("Spot"), "700");
    ProfileDBTools::ClearProfileCache();
    EXPECT_EQ(ProfileDBTools::GetCachedProfile("Spot"), nullptr);
}

TEST_F(ProfileCacheTest, EntriesAreSharedUntilReset)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    ProfileDBTools::CreateProfileCache();
    auto first = ProfileDBTools::GetCachedProfile("Spot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, ProfileDBTools::GetCachedProfile("Spot"));
    EXPECT_EQ(ProfileDBTools::GetCachedProfile("Nothing"), nullptr);
    ASSERT_TRUE(db->SQLExecute("UPDATE FixtureProfiles SET Manufacturer = 'Other'"));
    EXPECT_EQ(ProfileDBTools::GetProfileManufacturer("Spot"), "Acme"); // kept until the next reset
    ProfileDBTools::ResetProfileCache();
    auto second = ProfileDBTools::GetCachedProfile("Spot");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Manufacturer, "Other");
    EXPECT_EQ(first->Manufacturer, "Acme"); // a caller's reference stays valid
}

TEST_F(ProfileCacheTest, ValueGetters)
{
    addProfile("Spot", "Acme",
               {{"Control_DMXModeName2", "Std"}, {"Control_DMXModeChans2", 16}, {"Control_DMXModeName7", "std"},
                {"Control_DMXModeChans7", 99}, {"Control_DMXModeName14", "Ext"}, {"Control_DMXModeChans14", 40},
                {"Electrical_DeriveLampPowerFromLampChoice", true}, {"Optical_LampName3", "MSR 700"},
                {"Optical_LampWatts3", 700}, {"Electrical_LampPower", 1200}});
    addProfile("Ballast", "Acme",
               {{"Electrical_UseRemoteBallastDimmer", true}, {"Electrical_LampPower", 2500}, {"Optical_LampName1", "HMI"},
                {"Optical_LampWatts1", 1200}});
    addProfile("Plain", "Acme", {{"Electrical_LampPower", 800}});
    ASSERT_TRUE(db->SQLExecute("UPDATE FixtureProfiles SET Physical_Weight_Metric = 24.5, Physical_Weight_Imperial = 54 WHERE Name = 'Spot'"));
    ProfileDBTools::CreateProfileCache();

    EXPECT_EQ(ProfileDBTools::GetDMXModeChannelCount("Spot", "STD"), 16);
    EXPECT_EQ(ProfileDBTools::GetDMXModeChannelCount("Spot", "ext"), 40);
    EXPECT_EQ(ProfileDBTools::GetDMXModeChannelCount("Spot", "None"), 0);
    EXPECT_EQ(ProfileDBTools::GetDMXModeChannelCount("", "Std"), 0);
    EXPECT_EQ(ProfileDBTools::GetLampPowerText("Spot", "msr 700"), "700");
    EXPECT_EQ(ProfileDBTools::GetLampPowerText("Spot", "Other"), "");
    EXPECT_EQ(ProfileDBTools::GetLampPowerText("Ballast", "HMI"), "2500");
    EXPECT_EQ(ProfileDBTools::GetLampPowerText("Plain", ""), "");
    EXPECT_DOUBLE_EQ(ProfileDBTools::GetProfileWeight("Spot", true), 54.0);
    EXPECT_EQ(ProfileDBTools::GetProfileWeightText("Spot", true), "24.5 kg");
    EXPECT_EQ(ProfileDBTools::GetProfileWeightText("Spot", false), "54 lbs");
    EXPECT_EQ(ProfileDBTools::GetProfileWeightText("Plain", true), "0 kg");
    EXPECT_EQ(ProfileDBTools::GetProfileWeightText("Missing", true), "");
    EXPECT_EQ(ProfileDBTools::GetProfileFixturePowerText("Plain"), "0");
}

TEST_F(ProfileCacheTest, TheReportThreadAndTheMainThreadShareTheCacheSafely)
{
    for (int i = 0; i < 20; ++i)
        addProfile("P" + QString::number(i), "Acme", {{"Electrical_FixturePower", i}});
    ProfileDBTools::CreateProfileCache();
    std::atomic<bool> wrong{false};
    std::thread reporter([&] {
        for (int round = 0; round < 50; ++round)
            for (int i = 0; i < 20; ++i)
                if (ProfileDBTools::GetProfileFixturePowerText("P" + QString::number(i)) != QString::number(i))
                    wrong = true;
    });
    for (int round = 0; round < 50; ++round) {
        ProfileDBTools::ResetProfileCache();
        if (ProfileDBTools::GetProfileFixturePowerText("P3") != "3")
            wrong = true;
    }
    reporter.join();
    EXPECT_FALSE(wrong);
}

struct StateCase {
    const char* what;
    int kind, wheel, position;
    QString man, id;
    int expected;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.what; }

class DefaultStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(DefaultStateTest, RatesThePositionAgainstTheDefaultLoad)
{
    CWheelLoad defaultLoad;
    CWheelLoad load;
    defaultLoad.SetGoboManufacturer("Rosco", 5, 1);
    defaultLoad.SetGoboID("A", 5, 1);
    defaultLoad.SetGoboManufacturer("Rosco", 3, 2);
    defaultLoad.SetGoboID("B", 3, 2);
    defaultLoad.SetColourManufacturer("Lee", 30, 1);
    defaultLoad.SetColourID("106", 30, 1);
    for (int wheel : {1, 3}) {
        defaultLoad.SetEffectManufacturer("Fx", 2, wheel);
        defaultLoad.SetEffectID("Prism", 2, wheel);
        load.SetEffectManufacturer("Fx", 9, wheel);
        load.SetEffectID("Prism", 9, wheel);
    }
    for (int pos : {2, 7}) {
        load.SetGoboManufacturer("Rosco", pos, 1);
        load.SetGoboID("A", pos, 1);
    }
    load.SetGoboManufacturer("Rosco", 4, 1);
    load.SetGoboID("B", 4, 1);
    load.SetColourManufacturer("Lee", 22, 1);
    load.SetColourID("106", 22, 1);
    const StateCase& c = GetParam();
    EXPECT_EQ(ProfileDBTools::GetLoadPositionDefaultState(&load, &defaultLoad, c.kind, c.wheel, c.position, c.man, c.id),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultStateTest,
    ::testing::Values(StateCase{"same item at the same position", 1, 1, 5, "rosco", "a", 0},
                      StateCase{"first position holding an item kept elsewhere", 1, 1, 2, "Rosco", "A", 2},
                      StateCase{"a later position holding it", 1, 1, 7, "Rosco", "A", 1},
                      StateCase{"an item the default keeps on another wheel", 1, 1, 4, "Rosco", "B", 1},
                      StateCase{"another manufacturer", 1, 1, 2, "Lee", "A", 1},
                      StateCase{"colour positions above 20", 2, 1, 22, "Lee", "106", 2},
                      StateCase{"effect wheel 1", 3, 1, 9, "Fx", "Prism", 2},
                      StateCase{"effect wheel 3 never rates 2", 3, 3, 9, "Fx", "Prism", 1},
                      StateCase{"unknown kind", 4, 1, 5, "Rosco", "A", 1}));

TEST(DefaultStateMissingTest, NoLoadOrNoDefaultRatesOne)
{
    CWheelLoad load;
    EXPECT_EQ(ProfileDBTools::GetLoadPositionDefaultState(&load, nullptr, 1, 1, 1, "", ""), 1);
    EXPECT_EQ(ProfileDBTools::GetLoadPositionDefaultState(nullptr, &load, 1, 1, 1, "", ""), 1);
}

TEST_F(ProfileCacheTest, DefaultWheelLoadAndLookupsGiveLibraryRecords)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    addProfile("NoDefault", "Acme");
    ASSERT_TRUE(db->SQLExecute("INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, GoboLoad_Wh1_Pos5_Man, "
                               "GoboLoad_Wh1_Pos5_ID, UUID) VALUES ('Standard', 'Spot', 'Rosco', '77', 'W1'), "
                               "('Other', 'Spot', '', '', 'W2')"));
    ProfileDBTools::CreateProfileCache();
    auto def = ProfileDBTools::GetDefaultWheelLoad("Spot");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->GetGoboManufacturer(5, 1), "Rosco");
    EXPECT_EQ(def->WheelLoad_Name, "Standard");
    EXPECT_EQ(ProfileDBTools::GetDefaultWheelLoad("NoDefault"), nullptr);
    EXPECT_EQ(ProfileDBTools::GetDefaultWheelLoad("Missing"), nullptr);
    EXPECT_EQ(ProfileDBTools::GetProfileWheelLoads("Spot").size(), 2u);
    EXPECT_TRUE(ProfileDBTools::GetProfileWheelLoads("NoDefault").empty());

    EXPECT_EQ(ProfileDBTools::GetProfileForName(""), nullptr);
    auto p = ProfileDBTools::GetProfileForManufacturerName("Acme", "Spot");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetUUID(), "Spot-uuid");
    EXPECT_EQ(ProfileDBTools::GetProfileForManufacturerName("Other", "Spot"), nullptr);
}

} // namespace
