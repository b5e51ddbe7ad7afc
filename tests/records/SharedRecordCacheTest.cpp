/*
 * Checks when a cache calls its loader again, by counting loads in the loader itself: a found
 * record is kept until Clear, while a null result or a load overtaken by Clear is not stored.
 */
#include "records/activerecord/SharedRecordCache.h"

#include <gtest/gtest.h>
#include <QString>

TEST(SharedRecordCache, KeepsLoadedRecordsUntilCleared)
{
    int loads = 0;
    SharedRecordCache<int, QString> cache([&](const int& key) {
        ++loads;
        return key < 0 ? nullptr : std::make_shared<const QString>(QString::number(key));
    });
    EXPECT_EQ(*cache.Get(7), "7");
    EXPECT_EQ(*cache.Get(7), "7");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(cache.Get(-1));
    EXPECT_FALSE(cache.Get(-1)); // nothing found is looked for again
    // One load for 7 and two for -1.
    EXPECT_EQ(loads, 3);
    auto kept = cache.Get(7);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(*kept, "7");
    cache.Get(7);
    EXPECT_EQ(loads, 4);
}

TEST(SharedRecordCache, ALoadOverlappingAClearIsHandedOutButNotStored)
{
    int loads = 0;
    // The loader needs the cache that is built from it, so it reaches it through this pointer,
    // which must be set before the first Get.
    SharedRecordCache<int, QString>* self = nullptr;
    SharedRecordCache<int, QString> cache([&](const int& key) {
        if (++loads == 1)
            self->Clear(); // the show changed while this load was reading the old one
        return std::make_shared<const QString>(QStringLiteral("load %1 of %2").arg(loads).arg(key));
    });
    self = &cache;
    EXPECT_EQ(*cache.Get(3), "load 1 of 3");
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(*cache.Get(3), "load 2 of 3");
    EXPECT_EQ(*cache.Get(3), "load 2 of 3");
    EXPECT_EQ(cache.Size(), 1u);
}
