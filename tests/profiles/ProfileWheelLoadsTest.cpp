/*
 * Checks how profile wheel loads are rated against a default load and how they are found by
 * profile name. The rating cases build two in-memory loads and need no database: each parameter
 * set asks for the state of one wheel position and compares the number returned. The lookup test
 * stores profiles and wheel load rows through the library fixture, builds the static profile
 * cache, and only then queries it.
 */
#include "db/SQLiteDatabase.h"
#include "profiles/library/ProfileWheelLoads.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/ProfileLibraryFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct StateCase {
    const char* what;
    int kind, wheel, position;
    QString man, id;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its description
// instead of raw bytes.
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
    // Effect wheels 1 and 3 get identical data, default at position 2 and load at position 9, so
    // the differing results 2 and 1 can come only from the wheel number.
    for (int wheel : {1, 3}) {
        defaultLoad.SetEffectManufacturer("Fx", 2, wheel);
        defaultLoad.SetEffectID("Prism", 2, wheel);
        load.SetEffectManufacturer("Fx", 9, wheel);
        load.SetEffectID("Prism", 9, wheel);
    }
    // The default holds Rosco A at position 5. The load repeats it at 2 and 7, so 2 is the first
    // position holding it and rates 2, while 7 rates 1.
    for (int pos : {2, 7}) {
        load.SetGoboManufacturer("Rosco", pos, 1);
        load.SetGoboID("A", pos, 1);
    }
    // The default keeps Rosco B on gobo wheel 2, so finding it on wheel 1 must not count as a
    // match.
    load.SetGoboManufacturer("Rosco", 4, 1);
    load.SetGoboID("B", 4, 1);
    load.SetColourManufacturer("Lee", 22, 1);
    load.SetColourID("106", 22, 1);
    const StateCase& c = GetParam();
    // The first case passes "rosco" and "a" for position 5, which the load leaves unset. It still
    // rates 0, so the arguments are matched with the default, ignoring case.
    EXPECT_EQ(ProfileWheelLoads::GetLoadPositionDefaultState(&load, &defaultLoad, c.kind, c.wheel, c.position, c.man, c.id),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultStateTest,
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
    EXPECT_EQ(ProfileWheelLoads::GetLoadPositionDefaultState(&load, nullptr, 1, 1, 1, "", ""), 1);
    EXPECT_EQ(ProfileWheelLoads::GetLoadPositionDefaultState(nullptr, &load, 1, 1, 1, "", ""), 1);
}

class ProfileWheelLoadsTest : public ProfileLibraryFixture {
protected:
    void TearDown() override
    {
        // The cache is static and outlives the fixture, so it is emptied before the base class
        // takes its part down.
        ProfileCacheTools::ClearProfileCache();
        ProfileLibraryFixture::TearDown();
    }
};

TEST_F(ProfileWheelLoadsTest, DefaultWheelLoadAndLoadsGiveLibraryRecords)
{
    // The profile picks its default by load name: "Standard" must equal the WheelLoad_Name of a
    // row stored for "Spot".
    addProfile("Spot", "Acme", {{"Wheel_DefaultLoad", "Standard"}});
    addProfile("NoDefault", "Acme");
    ASSERT_TRUE(db->SQLExecute("INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, GoboLoad_Wh1_Pos5_Man, "
                               "GoboLoad_Wh1_Pos5_ID, UUID) VALUES ('Standard', 'Spot', 'Rosco', '77', 'W1'), "
                               "('Other', 'Spot', '', '', 'W2')"));
    // Created after the inserts, so the cache is built from a library that already holds both
    // profiles and both loads.
    ProfileCacheTools::CreateProfileCache();
    auto def = ProfileWheelLoads::GetDefaultWheelLoad("Spot");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->GetGoboManufacturer(5, 1), "Rosco");
    EXPECT_EQ(def->WheelLoad_Name, "Standard");
    // A profile without a default and an unknown profile both give a null pointer.
    EXPECT_EQ(ProfileWheelLoads::GetDefaultWheelLoad("NoDefault"), nullptr);
    EXPECT_EQ(ProfileWheelLoads::GetDefaultWheelLoad("Missing"), nullptr);
    EXPECT_EQ(ProfileWheelLoads::GetProfileWheelLoads("Spot").size(), 2u);
    EXPECT_TRUE(ProfileWheelLoads::GetProfileWheelLoads("NoDefault").empty());
}

} // namespace
