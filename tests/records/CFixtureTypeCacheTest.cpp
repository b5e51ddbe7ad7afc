/*
 * Checks a cache that hands out shared fixture-type records by index and asks a loader function
 * only when it holds no record for that index. A loader over an in-memory map counts its calls, so
 * hits and misses can be told apart by the count; the final test loads from a real show database
 * instead. Emptying the cache releases only its own references, so records handed out earlier stay
 * usable.
 */
#include "records/console/CFixtureTypeCache.h"

#include "platform/runtime/OrvException.h"
#include "records/console/CFixtureType.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace {

// A stand-in for the show's FixtureTypes table that counts its queries.
struct FakeShow {
    std::map<int64_t, QString> names;
    // Atomic because the concurrency test reaches the loader from two reader threads through one
    // cache.
    std::atomic<int> queries{0};

    CFixtureTypeCache::Loader Loader()
    {
        // The lambda keeps a pointer to this object, so the FakeShow must outlive the cache. The
        // tests declare it first, and locals are destroyed in reverse order.
        return [this](int64_t index) -> CFixtureTypeCache::FixtureTypePtr {
            ++queries;
            auto it = names.find(index);
            if (it == names.end())
                return {};
            auto t = std::make_shared<CFixtureType>();
            t->FixtureTypeIndex = index;
            t->FixtureTypeName = it->second;
            return t;
        };
    }
};

TEST(CFixtureTypeCache, LoadsOnceAndSharesTheRecord)
{
    FakeShow show;
    show.names[3] = "Spot";
    CFixtureTypeCache cache(show.Loader());
    auto a = cache.GetFixtureType(3);
    auto b = cache.GetFixtureType(3);
    ASSERT_TRUE(a);
    // Comparing addresses proves that one record is shared, where equal contents would not.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(show.queries, 1);

    cache.ClearCache();
    auto c = cache.GetFixtureType(3);
    // The first record is still held by a, so its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(c.get(), a.get());
    EXPECT_EQ(a->FixtureTypeName, "Spot"); // an earlier holder keeps a usable record
    EXPECT_EQ(show.queries, 2);
}

TEST(CFixtureTypeCache, MissesAreNotRemembered)
{
    FakeShow show;
    CFixtureTypeCache cache(show.Loader());
    EXPECT_FALSE(cache.GetFixtureType(0));
    EXPECT_FALSE(cache.GetFixtureType(-4));
    // Zero and negative indexes are answered with an empty pointer without asking the loader.
    EXPECT_EQ(show.queries, 0);
    EXPECT_FALSE(cache.GetFixtureType(8));
    EXPECT_EQ(cache.CachedCount(), 0u);
    show.names[8] = "Wash";
    auto t = cache.GetFixtureType(8);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->FixtureTypeName, "Wash");
    // One query for the miss and one for the load after the type appeared; a remembered miss would
    // have hidden the new type.
    EXPECT_EQ(show.queries, 2);
    // Stored again with other data: handed out as first loaded until emptied.
    show.names[8] = "Changed";
    EXPECT_EQ(cache.GetFixtureType(8)->FixtureTypeName, "Wash");
}

TEST(CFixtureTypeCache, LoaderFailureCarriesCacheOperationName)
{
    CFixtureTypeCache cache([](int64_t) -> CFixtureTypeCache::FixtureTypePtr { throw DatabaseException("disk I/O error"); });
    try {
        cache.GetFixtureType(1);
        FAIL() << "no exception";
    } catch (const DatabaseException& e) {
        // The exception type stays DatabaseException while the message becomes the name of the
        // cache operation.
        EXPECT_EQ(e.message(), "CFixtureTypeCache.GetFixtureType");
    }
}

TEST(CFixtureTypeCache, TwoThreadsWithConcurrentClearCache)
{
    FakeShow show;
    for (int64_t i = 1; i <= 20; ++i)
        show.names[i] = QStringLiteral("Type %1").arg(i);
    CFixtureTypeCache cache(show.Loader());
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    auto reader = [&](int64_t offset) {
        for (int round = 0; round < 3000; ++round) {
            // The index stays within 1 to 20, so each lookup has a record and a null is an error.
            // In round 15 the offsets 0 and 7 give 16 and 3, so the readers ask for different
            // types.
            const int64_t index = (round + offset) % 20 + 1;
            auto t = cache.GetFixtureType(index);
            if (!t || t->FixtureTypeIndex != index)
                ++wrong;
        }
    };
    std::thread clearer([&] {
        while (!stop)
            cache.ClearCache();
    });
    std::thread a(reader, 0), b(reader, 7);
    // The readers finish before stop is set, so clearing goes on throughout their run. All three
    // threads must be joined before the locals they use are destroyed.
    a.join();
    b.join();
    stop = true;
    clearer.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace

#include "db/TestShowDocument.h"

namespace {

TEST(CFixtureTypeCacheShow, FindsTypeOnceStoredInTheShow)
{
    TestShowDocument show;
    CFixtureTypeCache cache(CFixtureTypeCache::ShowDatabaseLoader(show.db));
    // Asked before the type exists, so the later lookup succeeds only if this miss was not kept.
    EXPECT_FALSE(cache.GetFixtureType(4));
    CFixtureType t;
    t.FixtureTypeIndex = 4;
    t.FixtureTypeName = "Spot";
    t.NumParameters = 2;
    t.AddParameterNames({"DIM", "PAN"});
    t.ChangeDatabase(show.db, "FixtureTypes");
    t.Save();
    ASSERT_FALSE(t.Error()) << t.ErrorMessage().toStdString();
    auto found = cache.GetFixtureType(4);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->FixtureTypeName, "Spot");
    QStringList names;
    found->GetParameterNames(names);
    EXPECT_EQ(names, (QStringList{"DIM", "PAN"}));
    EXPECT_EQ(cache.GetFixtureType(4).get(), found.get());
}

} // namespace
