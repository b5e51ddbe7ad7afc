/*
 * Checks the state a parse session keeps between calls. Rows are written straight to the show,
 * then MA2_GetFixtureTypeForChannel goes from the Patch row to the fixture type, which it shares
 * through the session's cache. MA2_ModuleInitilse starts a new cache, while MA2_ClearAllData drops
 * both cache and progress target, so lookups and reports after it have no effect. The last test
 * covers the tracked levels and cue parts, which need no session.
 */
#include "MA2TestSupport.h"

#include "cues/CCueList_Cue.h"
#include "imports/ma2/CMA2CueItem.h"
#include "imports/ma2/CMA2TrackedIntensity.h"
#include "records/cues/CCueData.h"
#include "records/console/CFixtureType.h"
#include "records/console/CFixtureTypeCache.h"
#include "records/console/CGroup.h"

using namespace modMA2;

namespace {

class MA2Session : public MA2ParseTest {};

TEST_F(MA2Session, FixtureTypesAreLoadedOnceAndFoundOnceSaved)
{
    addFixtureType(1, QStringLiteral("Spot"), QString(), {QStringLiteral("DIM")}, {{1, 0}, {2, 0}});
    // Channel 3 is patched to type 7 before any such type is stored.
    sql("INSERT INTO Patch (Channel, Fixture, FixtureTypeID, UUID) VALUES (3, 0, 7, 'P3')");
    const auto a = session->MA2_GetFixtureTypeForChannel(1, 0);
    const auto b = session->MA2_GetFixtureTypeForChannel(2, 0);
    ASSERT_TRUE(a);
    // Comparing the pointers, not the contents, shows that both channels share one loaded object.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(session->mFixtureTypeCache->CachedCount(), 1u);

    EXPECT_FALSE(session->MA2_GetFixtureTypeForChannel(3, 0)); // a type the show lacks: no line
    EXPECT_TRUE(progress.lines.isEmpty());
    sql("INSERT INTO FixtureTypes (UUID, FixtureTypeIndex, FixtureTypeName) VALUES ('FT7', 7, 'Wash')");
    // The failed lookup above must not be remembered, or type 7 would stay missing after it is
    // stored.
    ASSERT_TRUE(session->MA2_GetFixtureTypeForChannel(3, 0));
    EXPECT_EQ(session->MA2_GetFixtureTypeForChannel(3, 0)->FixtureTypeName, QStringLiteral("Wash"));

    // Channel 12 has no patch row at all. That is reported, unlike a patched channel whose type is
    // missing.
    EXPECT_FALSE(session->MA2_GetFixtureTypeForChannel(12, 0));
    EXPECT_EQ(progress.errors, QStringList{QStringLiteral("ERROR ! Could not get fixture type for channel/fixture : 12/0")});

    // The patch entry is read at every lookup: one patched anew on the way
    // gives its new type at once.
    sql("UPDATE Patch SET FixtureTypeID = 7 WHERE Channel = 2");
    ASSERT_TRUE(session->MA2_GetFixtureTypeForChannel(2, 0));
    EXPECT_EQ(session->MA2_GetFixtureTypeForChannel(2, 0)->FixtureTypeName, QStringLiteral("Wash"));

    // A second start of a run begins with a new, empty cache: the type is loaded again.
    session->MA2_ModuleInitilse(nullptr);
    EXPECT_EQ(session->mFixtureTypeCache->CachedCount(), 0u);
    const auto c = session->MA2_GetFixtureTypeForChannel(1, 0);
    ASSERT_TRUE(c);
    // The old object is still held by a, so its address cannot be reused and a different pointer
    // proves a new load.
    EXPECT_NE(c.get(), a.get());
    EXPECT_EQ(session->mFixtureTypeCache->CachedCount(), 1u);
}

// A patch that cannot be read gives no type for the pair, as an unpatched
// pair: the line is logged and the parse goes on.
TEST_F(MA2Session, APatchThatCannotBeReadGivesNoTypeAndTheParseGoesOn)
{
    // Renaming the table makes the query itself fail, rather than just find no row.
    sql("ALTER TABLE Patch RENAME TO PatchElsewhere");
    EXPECT_FALSE(session->MA2_GetFixtureTypeForChannel(1, 101));
    EXPECT_EQ(progress.errors, QStringList{QStringLiteral("ERROR ! Could not get fixture type for channel/fixture : 1/101")});
}

TEST_F(MA2Session, ClearAllDataEmptiesEverythingAndReportsGoNowhereAfter)
{
    session->mCueListItems.push_back(std::make_shared<CCueList_Cue>());
    session->mCueDataItems.push_back(std::make_shared<CCueData>());
    session->mGroups.push_back(std::make_shared<CGroup>());
    session->mMA2CueItems.push_back(std::make_shared<CMA2CueItem>());
    session->mTrackedIntensityObject = std::make_shared<CMA2TrackedIntensity>();
    session->MA2_ClearAllData();
    EXPECT_TRUE(session->mCueListItems.empty());
    EXPECT_TRUE(session->mCueDataItems.empty());
    EXPECT_TRUE(session->mGroups.empty());
    EXPECT_TRUE(session->mMA2CueItems.empty());
    EXPECT_FALSE(session->mTrackedIntensityObject);
    EXPECT_FALSE(session->mFixtureTypeCache);
    EXPECT_EQ(session->mProgressTarget, nullptr);
    // Clearing twice must work, although cache and progress target are already gone.
    session->MA2_ClearAllData();

    // The channel is patched and its type stored, so the lookup below fails for want of a cache,
    // not of data.
    addFixtureType(1, QStringLiteral("Spot"), QString(), {QStringLiteral("DIM")}, {{1, 0}});
    session->MA2_SetProgressValue(3);
    session->MA2_LogText(QStringLiteral("lost"));
    EXPECT_FALSE(session->MA2_GetFixtureTypeForChannel(1, 0));
    EXPECT_TRUE(progress.values.empty());
    EXPECT_TRUE(progress.lines.isEmpty());
}

TEST(MA2Items, TrackedLevelsAndPartsAreKeptApart)
{
    CMA2TrackedIntensity levels;
    // The pairs 1/11 and 11/1 would fall together if their digits were simply joined, as both give
    // 111.
    levels.SetTrackedIntensity(1, 11, 40);
    levels.SetTrackedIntensity(11, 1, 60);
    levels.SetTrackedIntensity(11, 1, 70);
    EXPECT_EQ(levels.GetTrackedIntensity(1, 11), 40);
    EXPECT_EQ(levels.GetTrackedIntensity(11, 1), 70);
    // A pair that was never set reads as 0.
    EXPECT_EQ(levels.GetTrackedIntensity(2, 2), 0);

    CMA2CueItem item;
    for (const char* part : {"0", "1", "0", "2"})
        item.AddParameterData("DIM", "1", "", "", nullptr, QLatin1String(part));
    QStringList parts{QStringLiteral("1")};
    // Four entries were added, but part 0 occurs twice, so there are three parts. The list keeps
    // the "1" it came with in front and gains 0 and 2 in order of first use.
    EXPECT_EQ(item.GetNumParts(parts), 3);
    EXPECT_EQ(parts, (QStringList{"1", "0", "2"}));
}

} // namespace
