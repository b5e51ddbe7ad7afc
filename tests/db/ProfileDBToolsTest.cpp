#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/ScriptedPrompts.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
