/*
 * Checks the profile cache against a real library database filled through the fixture's
 * addProfile. The cache is state shared by the whole process: CreateProfileCache fills it,
 * ResetProfileCache renews it and ClearProfileCache removes it, while the getters answer from it
 * alone. The tests follow that life cycle, then the rules for modes, lamps and weights, use from
 * two threads, and a change of the installed library. The lookups that return library records need
 * no cache.
 */
#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/ProfileLibraryFixture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ProfileCacheTest : public ProfileLibraryFixture {
protected:
    // The cache outlives a single test, so it is dropped here before the base class takes the
    // library down; otherwise the next test could start with this one's profiles.
    void TearDown() override
    {
        ProfileCacheTools::ClearProfileCache();
        ProfileLibraryFixture::TearDown();
    }
};

TEST_F(ProfileCacheTest, NoCacheGivesTheAbsentResults)
{
    addProfile("Spot", "Acme", {{"Control_HasExternalBeam", true}, {"Electrical_FixturePower", 700}});
    ProfileCacheTools::ClearProfileCache();
    // The profile is in the library, yet without a cache the getters do not fall back to it: they
    // give null, false or an empty text.
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Spot"), nullptr);
    EXPECT_FALSE(ProfileCacheTools::GetProfileHasExternalBeam("Spot"));
    EXPECT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Spot"), "");
    ProfileCacheTools::CreateProfileCache();
    EXPECT_TRUE(ProfileCacheTools::GetProfileHasExternalBeam("Spot"));
    EXPECT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Spot"), "700");
    ProfileCacheTools::ClearProfileCache();
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Spot"), nullptr);
}

TEST_F(ProfileCacheTest, EntriesAreSharedUntilReset)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    ProfileCacheTools::CreateProfileCache();
    auto first = ProfileCacheTools::GetCachedProfile("Spot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, ProfileCacheTools::GetCachedProfile("Spot"));
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Nothing"), nullptr);
    // Changes the row behind the cache's back, to show that answers come from the cached copy and
    // not from the table.
    ASSERT_TRUE(db->SQLExecute("UPDATE FixtureProfiles SET Manufacturer = 'Other'"));
    EXPECT_EQ(ProfileCacheTools::GetProfileManufacturer("Spot"), "Acme"); // kept until the next reset
    ProfileCacheTools::ResetProfileCache();
    auto second = ProfileCacheTools::GetCachedProfile("Spot");
    // A reset makes new entries and leaves the old ones as they were, so code that holds an entry
    // across a reset goes on reading the old values.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Manufacturer, "Other");
    EXPECT_EQ(first->Manufacturer, "Acme"); // a caller's reference stays valid
}

TEST_F(ProfileCacheTest, ValueGetters)
{
    // Modes 2 and 7 have the same name but for case, so the lookup must stop at the lower number
    // and give 16, not 99. The lamp has 700 watts against a general lamp power of 1200, which
    // shows which of the two is used.
    addProfile("Spot", "Acme",
               {{"Control_DMXModeName2", "Std"},
                {"Control_DMXModeChans2", 16},
                {"Control_DMXModeName7", "std"},
                {"Control_DMXModeChans7", 99},
                {"Control_DMXModeName14", "Ext"},
                {"Control_DMXModeChans14", 40},
                {"Electrical_DeriveLampPowerFromLampChoice", true},
                {"Optical_LampName3", "MSR 700"},
                {"Optical_LampWatts3", 700},
                {"Electrical_LampPower", 1200}});
    addProfile("Ballast", "Acme",
               {{"Electrical_UseRemoteBallastDimmer", true},
                {"Electrical_LampPower", 2500},
                {"Optical_LampName1", "HMI"},
                {"Optical_LampWatts1", 1200}});
    addProfile("Plain", "Acme", {{"Electrical_LampPower", 800}});
    ASSERT_TRUE(db->SQLExecute(
        "UPDATE FixtureProfiles SET Physical_Weight_Metric = 24.5, Physical_Weight_Imperial = 54 WHERE Name = 'Spot'"));
    ProfileCacheTools::CreateProfileCache();

    EXPECT_EQ(ProfileCacheTools::GetDMXModeChannelCount("Spot", "STD"), 16);
    EXPECT_EQ(ProfileCacheTools::GetDMXModeChannelCount("Spot", "ext"), 40);
    EXPECT_EQ(ProfileCacheTools::GetDMXModeChannelCount("Spot", "None"), 0);
    EXPECT_EQ(ProfileCacheTools::GetDMXModeChannelCount("", "Std"), 0);
    // Spot derives its power from the chosen lamp, so an unknown lamp gives an empty text and not
    // 1200. Ballast uses a remote dimmer and gives its own 2500 whatever the lamp's 1200 says.
    // Plain has neither flag and gives nothing, although 800 is stored.
    EXPECT_EQ(ProfileCacheTools::GetLampPowerText("Spot", "msr 700"), "700");
    EXPECT_EQ(ProfileCacheTools::GetLampPowerText("Spot", "Other"), "");
    EXPECT_EQ(ProfileCacheTools::GetLampPowerText("Ballast", "HMI"), "2500");
    EXPECT_EQ(ProfileCacheTools::GetLampPowerText("Plain", ""), "");
    // The flag runs opposite ways in the two getters: true asks GetProfileWeight for the imperial
    // 54, but asks GetProfileWeightText for kilograms.
    EXPECT_DOUBLE_EQ(ProfileCacheTools::GetProfileWeight("Spot", true), 54.0);
    EXPECT_EQ(ProfileCacheTools::GetProfileWeightText("Spot", true), "24.5 kg");
    EXPECT_EQ(ProfileCacheTools::GetProfileWeightText("Spot", false), "54 lbs");
    // A known profile without a weight reads as zero; only an unknown profile gives an empty text.
    EXPECT_EQ(ProfileCacheTools::GetProfileWeightText("Plain", true), "0 kg");
    EXPECT_EQ(ProfileCacheTools::GetProfileWeightText("Missing", true), "");
    EXPECT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Plain"), "0");
}

TEST_F(ProfileCacheTest, TheReportThreadAndTheMainThreadShareTheCacheSafely)
{
    // Each profile's power equals the number in its name, so an answer taken from the wrong entry
    // shows at once.
    for (int i = 0; i < 20; ++i)
        addProfile("P" + QString::number(i), "Acme", {{"Electrical_FixturePower", i}});
    ProfileCacheTools::CreateProfileCache();
    // Both threads may set this, hence the atomic; it is judged once, after the join.
    std::atomic<bool> wrong{false};
    std::thread reporter([&] {
        for (int round = 0; round < 50; ++round)
            for (int i = 0; i < 20; ++i)
                if (ProfileCacheTools::GetProfileFixturePowerText("P" + QString::number(i)) != QString::number(i))
                    wrong = true;
    });
    for (int round = 0; round < 50; ++round) {
        // Resets while the other thread reads. A reader that met an emptied or half-filled cache
        // would get an empty text and set the flag.
        ProfileCacheTools::ResetProfileCache();
        if (ProfileCacheTools::GetProfileFixturePowerText("P3") != "3")
            wrong = true;
    }
    reporter.join();
    EXPECT_FALSE(wrong);
}

TEST_F(ProfileCacheTest, LookupsGiveLibraryRecords)
{
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    EXPECT_EQ(ProfileCacheTools::GetProfileForName(""), nullptr);
    auto p = ProfileCacheTools::GetProfileForManufacturerName("Acme", "Spot");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetUUID(), "Spot-uuid");
    // Both the manufacturer and the name have to match.
    EXPECT_EQ(ProfileCacheTools::GetProfileForManufacturerName("Other", "Spot"), nullptr);
}

TEST_F(ProfileCacheTest, ACacheAnswersOnlyForTheLibraryItWasMadeFor)
{
    addProfile("Spot", "Acme", {{"Electrical_FixturePower", 700}});
    ProfileCacheTools::CreateProfileCache();
    ASSERT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Spot"), "700");

    // Another library installed: the old library's profiles are stale.
    auto other = SQLiteDatabase::create(dir.filePath("Other.plib"));
    ProfileDBTools::SetProfileDB(other);
    {
        ScopedPrompts scoped(prompts);
        ASSERT_TRUE(ProfileDBTools::CreateProfileDatabase());
    }
    // The cache still exists but belongs to the first library, so it must not answer for the new
    // one, which has no Spot.
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Spot"), nullptr);
    EXPECT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Spot"), "");
    ProfileCacheTools::ResetProfileCache(); // nothing to empty, nothing fails

    // The library closed: nothing answers, even with the first one back in memory.
    ProfileDBTools::SetProfileDB(nullptr);
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Spot"), nullptr);
    other->Close();

    ProfileDBTools::SetProfileDB(db);
    // Once the first library is installed again, a new cache is made for it before anything is
    // asked.
    ProfileCacheTools::CreateProfileCache();
    EXPECT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Spot"), "700");
}

} // namespace
