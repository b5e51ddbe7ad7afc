/*
 * Runs one list of channel and fixture pairs through adding, lookup, key building and clearing;
 * later checks rely on the pairs added earlier.
 */
#include "presets/usage/CPresetUsedChannels.h"

#include <gtest/gtest.h>

namespace {

TEST(CPresetUsedChannels, HoldsEachPairOnceAndTellsOrderedPairsApart)
{
    CPresetUsedChannels list;
    EXPECT_FALSE(list.IsChannelFixtureInList(3, 12));
    list.AddChannelFixture(3, 12);
    list.AddChannelFixture(3, 12);
    EXPECT_TRUE(list.IsChannelFixtureInList(3, 12));
    EXPECT_EQ(list.Count(), 1);

    list.AddChannelFixture(1, 23);
    EXPECT_TRUE(list.IsChannelFixtureInList(1, 23));
    // Run together without the slash, 1 and 23 would give 123, the same as 12 and 3.
    EXPECT_FALSE(list.IsChannelFixtureInList(12, 3));
    EXPECT_EQ(CPresetUsedChannels::Key(1, 23), QStringLiteral("1/23"));
    EXPECT_EQ(CPresetUsedChannels::Key(-1, 5), QStringLiteral("-1/5"));
    list.AddChannelFixture(5, 0);
    EXPECT_TRUE(list.IsChannelFixtureInList(5, 0));

    list.ClearList();
    for (auto [c, f] : {std::pair<int64_t, int64_t>{3, 12}, {1, 23}, {5, 0}})
        EXPECT_FALSE(list.IsChannelFixtureInList(c, f));
    // Clearing a list that is already empty must leave it at zero.
    list.ClearList();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
