/*
 * Checks how occupied DMX slots are counted, from single counters up to a whole rig. A universe
 * keeps one counter per slot, a system routes calls to its universes, and the rig controller fills
 * both from the fixture rows of a show database. On the way, the patch cache turns a fixture into
 * an entry with a start and channel count for its main, intensity, colour, beam and supply parts.
 * The profile library has to be alive during caching and loading, since some of those channel
 * counts come from the profile. Overlap is then read from the counters, where a slot held twice is
 * a clash.
 */
#include "support/OneProfileLibrary.h"
#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/rig/CFixture.h"
#include "rig/patch/CDMXPatchEntry.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/CPatchUniverse.h"
#include "rig/patch/CRigPatchController.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

// Slots 0 to 513 whose counter is not 0, as "slot=count".
std::vector<std::string> nonZero(const CPatchUniverse& u)
{
    std::vector<std::string> out;
    // Slots are visited in ascending order, so an expected list has to be ascending too. Negative
    // counters are listed as well, because the test is for anything other than 0.
    for (int64_t i = 0; i < CPatchUniverse::kCounterCount; ++i)
        if (u.Count(i) != 0)
            out.push_back(std::to_string(i) + "=" + std::to_string(u.Count(i)));
    return out;
}

// One call of Patch with the first and last slot it should count. Both ends are inclusive.
struct RangeCase {
    const char* name;
    int64_t address;
    int64_t count;
    int64_t firstCounted; // -1: nothing counted
    int64_t lastCounted;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RangeRule : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeRule, ARangeIsCountedWholeOrNotAtAll)
{
    const RangeCase& c = GetParam();
    CPatchUniverse u;
    u.Patch(c.address, c.count);
    std::vector<std::string> expected;
    // With firstCounted at -1 the expected list stays empty, so the comparison below demands that
    // no counter at all has moved.
    if (c.firstCounted >= 0)
        for (int64_t s = c.firstCounted; s <= c.lastCounted; ++s)
            expected.push_back(std::to_string(s) + "=1");
    EXPECT_EQ(nonZero(u), expected);
    // Unpatch follows the same rule, so it takes back exactly what was counted.
    u.Unpatch(c.address, c.count);
    EXPECT_TRUE(nonZero(u).empty());
}

// The last slot is address + count - 1. 509 + 4 - 1 = 512 is counted, while 510 + 4 - 1 = 513
// drops the whole range, including 510 to 512. Likewise -2 with 5 slots would reach 0 to 2, yet
// none of them is counted. Slot 0 itself is accepted as a start.
INSTANTIATE_TEST_SUITE_P(Universe, RangeRule,
                         ::testing::Values(RangeCase{"EndsAt512", 509, 4, 509, 512}, RangeCase{"RunsPast512", 510, 4, -1, -1},
                                           RangeCase{"NoSlots", 100, 0, -1, -1}, RangeCase{"NegativeCount", 100, -1, -1, -1},
                                           RangeCase{"StartsAtZero", 0, 4, 0, 3}, RangeCase{"StartsBelowZero", -2, 5, -1, -1},
                                           RangeCase{"OneSlot", 1, 1, 1, 1}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(PatchUniverse, OverlapNeedsASlotHeldTwice)
{
    CPatchUniverse u;
    EXPECT_FALSE(u.DoesPatchOverlap(10, 4));
    u.Patch(10, 4);
    EXPECT_FALSE(u.DoesPatchOverlap(10, 4)); // the asking patch point itself is counted
    u.Patch(12, 2);
    // Slots 10 and 11 now stand at 1, and 12 and 13 at 2. A single slot at 2 inside the asked
    // range is enough, so 10 to 13 overlaps but 10 to 11 does not.
    EXPECT_TRUE(u.DoesPatchOverlap(10, 4));
    EXPECT_TRUE(u.DoesPatchOverlap(12, 1));
    EXPECT_TRUE(u.DoesPatchOverlap(13, 1));
    EXPECT_FALSE(u.DoesPatchOverlap(10, 2));
    EXPECT_FALSE(u.DoesPatchOverlap(14, 1));
    EXPECT_FALSE(u.DoesPatchOverlap(12, 0));
    EXPECT_FALSE(u.DoesPatchOverlap(12, -3));
    EXPECT_FALSE(u.DoesPatchOverlap(12, 502)); // last slot 513: never an overlap
}

TEST(PatchUniverse, CountersGoBelowZeroAndUnpatchUniverseKeepsSlotZero)
{
    CPatchUniverse u;
    // Taking back a range that was never patched leaves -1 instead of stopping at 0, so a later
    // Patch of the same range brings the counters back to 0.
    u.Unpatch(20, 2);
    EXPECT_EQ(nonZero(u), (std::vector<std::string>{"20=-1", "21=-1"}));
    u.Patch(20, 2);
    EXPECT_TRUE(nonZero(u).empty());

    u.Patch(0, 3);
    u.Patch(512, 1);
    // Slots 0, 1, 2 and 512 are at 1 before this call. It resets 1, 2 and 512 and passes over slot
    // 0.
    u.UnpatchUniverse();
    EXPECT_EQ(nonZero(u), std::vector<std::string>{"0=1"});
}

TEST(PatchSystem, OnlyUniversesOneTo702Exist)
{
    CPatchSystem system;
    for (int64_t universe : {0, 703, -1}) {
        // Patched twice on purpose: in an existing universe this would be an overlap, so the false
        // answer below shows that both calls were ignored.
        system.Patch(universe, 1, 10);
        system.Patch(universe, 1, 10);
        EXPECT_FALSE(system.DoesPatchOverlap(universe, 1, 10)) << universe;
        EXPECT_EQ(system.Universe(universe), nullptr);
    }
    system.Patch(702, 5, 2);
    // Slot 6 is now held twice and slot 5 once. The neighbouring universe 701 must not notice.
    system.Patch(702, 6, 1);
    EXPECT_TRUE(system.DoesPatchOverlap(702, 5, 2));
    EXPECT_FALSE(system.DoesPatchOverlap(701, 5, 2));

    // Clearing zeroes the counters but keeps the universes, so pointers to them are still handed
    // out afterwards.
    system.ClearSystemPatch();
    EXPECT_FALSE(system.DoesPatchOverlap(702, 5, 2));
    for (int64_t universe : {1, 350, 702}) {
        ASSERT_NE(system.Universe(universe), nullptr) << universe;
        EXPECT_TRUE(nonZero(*system.Universe(universe)).empty()) << universe;
    }
}

// A profile library with "Split" (two external dimmer, three colour and one
// beam channel), cached while the object lives.
class ProfileLibrary : public OneProfileLibrary {
public:
    // profile() is static because it runs before the base class is constructed.
    ProfileLibrary() : OneProfileLibrary(profile()) {}

private:
    static DatabaseRecord profile()
    {
        DatabaseRecord r;
        r.Column("Name", "Split");
        r.Column("UUID", "SPLIT");
        r.IntegerColumn("Control_NumExternalDimmerChans", 2);
        r.IntegerColumn("Control_NumExternalColourChans", 3);
        r.IntegerColumn("Control_NumExternalBeamChans", 1);
        return r;
    }
};

TEST(PatchCache, EntriesComeFromTheFixtureAndItsProfile)
{
    ProfileLibrary library;
    CPatchCache cache;
    // A null fixture gives a null entry and adds nothing to the cache.
    EXPECT_EQ(cache.PatchInCache(static_cast<const CFixture*>(nullptr)), nullptr);
    EXPECT_EQ(cache.Count(), 0);

    // The universes and the start addresses all differ from part to part, so an entry that mixes
    // up two parts fails.
    CFixture f;
    f.UUID = QStringLiteral("F1");
    f.FixtureType = QStringLiteral("Split");
    f.DMXSystem = 2;
    f.DMXUniverse = 3;
    f.DMXAddress = 101;
    f.NumDMXChans = 24;
    f.IntensityDMXUniverse = 4;
    f.IntensityDMXAddress = 7;
    f.ColourDMXUniverse = 5;
    f.ColourDMXAddress = 8;
    f.BeamDMXUniverse = 6;
    f.BeamDMXAddress = 9;
    f.SupplyDMXUniverse = 7;
    f.SupplyDMXAddress = 10;
    const auto first = cache.PatchInCache(&f);
    ASSERT_NE(first, nullptr);
    const CDMXPatchEntry& e = *first;
    EXPECT_EQ((std::vector<int64_t>{e.mSystem, e.mUniverse, e.mStartDMXAddress, e.mNumChannels}),
              (std::vector<int64_t>{2, 3, 101, 24}));
    // Start and universe come from the fixture, but the channel count of 2 comes from the profile
    // named by FixtureType.
    EXPECT_EQ((std::vector<int64_t>{e.mIntensityUniverse, e.mIntensityStartAddress, e.mIntensityNumChannels}),
              (std::vector<int64_t>{4, 7, 2}));
    EXPECT_EQ((std::vector<int64_t>{e.mColourUniverse, e.mColourStartAddress, e.mColourNumChannels}),
              (std::vector<int64_t>{5, 8, 3}));
    EXPECT_EQ((std::vector<int64_t>{e.mBeamUniverse, e.mBeamStartAddress, e.mBeamNumChannels}), (std::vector<int64_t>{6, 9, 1}));
    // The profile has no supply count; a supply always takes one channel.
    EXPECT_EQ((std::vector<int64_t>{e.mSupplyUniverse, e.mSupplyStartAddress, e.mSupplyNumChannels}),
              (std::vector<int64_t>{7, 10, 1}));

    // The same fixture again: the same object, holding the new values.
    f.DMXAddress = 201;
    // With no matching profile the three profile counts fall to 0 instead of keeping the old 2, 3
    // and 1. The supply count does not depend on the profile and stays 1.
    f.FixtureType = QStringLiteral("Not in the library");
    const auto second = cache.PatchInCache(&f);
    EXPECT_EQ(second, first);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(second->mStartDMXAddress, 201);
    EXPECT_EQ((std::vector<int64_t>{second->mIntensityNumChannels, second->mColourNumChannels, second->mBeamNumChannels,
                                    second->mSupplyNumChannels}),
              (std::vector<int64_t>{0, 0, 0, 1}));
    EXPECT_EQ(cache.GetPatchEntry(QStringLiteral("F1")), first);
    EXPECT_EQ(cache.GetPatchEntry(QStringLiteral("F2")), nullptr);

    // A cleared cache forgets the entry; the caller's copy stays usable.
    cache.ClearCache();
    EXPECT_EQ(cache.GetPatchEntry(QStringLiteral("F1")), nullptr);
    EXPECT_EQ(first->mStartDMXAddress, 201);
}

// The full load reads the patch columns of every fixture and counts each of
// its points in its own system.
TEST(PatchLoad, EveryPointOfEveryFixtureIsCountedInItsSystem)
{
    ProfileLibrary library;
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    for (const char* table : {"Systems", "Fixtures"})
        ASSERT_TRUE(db->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QString::fromLatin1(table)))));
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'A'), (2, 'B')")));
    // S: its two intensity slots lie inside its own main range. T: alone in
    // system 2 at the same slots. U: in a system the show lacks. V: a main
    // range past 512, with a supply slot that still counts.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral(
        "INSERT INTO Fixtures (UUID, FixtureType, DMXSystem, DMXUniverse, DMXAddress, NumDMXChans, IntensityDMXUniverse, "
        "IntensityDMXAddress, SupplyDMXUniverse, SupplyDMXAddress) VALUES "
        "('S', 'Split', 1, 1, 1, 10, 1, 5, 0, 0), ('T', 'Split', 2, 1, 1, 10, 0, 0, 0, 0), "
        "('U', '', 7, 1, 1, 10, 0, 0, 0, 0), ('V', '', 1, 3, 510, 4, 0, 0, 3, 511)")));
    // The systems are built first, so that the load has somewhere to count each point.
    CRigPatchController rig;
    rig.BuildDMXSystemArray(db);
    rig.LoadPatchedUniverseArray(db);

    // U and V are cached too, although U has no system to be counted in and the main range of V is
    // rejected.
    EXPECT_EQ(rig.PatchCache()->Count(), 4);
    ASSERT_NE(rig.PatchCache()->GetPatchEntry(QStringLiteral("S")), nullptr);
    EXPECT_EQ(rig.PatchCache()->GetPatchEntry(QStringLiteral("S"))->mIntensityNumChannels, 2);
    EXPECT_TRUE(rig.IsDMXAddressOverlapping(1, 1, 1, 10)); // main, through its own intensity
    EXPECT_TRUE(rig.IsDMXAddressOverlapping(1, 1, 5, 1));  // intensity, through its own main
    EXPECT_FALSE(rig.IsDMXAddressOverlapping(2, 1, 1, 10));
    // Slot 6 is held by the main range 1 to 10 and by the second intensity slot of 5 to 6. Slot 7
    // has the main range only.
    EXPECT_EQ(rig.GetPatchSystem(1)->Universe(1)->Count(6), 2);
    EXPECT_EQ(rig.GetPatchSystem(1)->Universe(1)->Count(7), 1);
    // 510 + 4 - 1 = 513, so the main range counts nothing. Had it been cut off at 512, slot 511
    // would stand at 2 with the supply.
    EXPECT_EQ(rig.GetPatchSystem(1)->Universe(3)->Count(510), 0);
    EXPECT_EQ(rig.GetPatchSystem(1)->Universe(3)->Count(511), 1);

    // A second load counts afresh rather than on top.
    rig.LoadPatchedUniverseArray(db);
    // Counting on top of the first load would give 4 here.
    EXPECT_EQ(rig.GetPatchSystem(1)->Universe(1)->Count(6), 2);
}

} // namespace
