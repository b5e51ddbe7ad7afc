/*
 * Checks a cache that hands out shared fixture profiles by name and asks a loader function when it
 * has none. Most tests pass in a loader that counts its calls, so the counter shows whether a
 * lookup was answered from the cache. One test uses the real loader on an in-memory library table,
 * and the last runs lookups while another thread keeps clearing the cache.
 */
#include "records/profiles/CProfileCache.h"

#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/OrvException.h"
#include "records/profiles/CFixtureProfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A profile library whose FixtureProfiles has the columns of a show's profile copies.
std::shared_ptr<SQLiteDatabase> Library()
{
    // The show's own table definition is copied and only its name is changed, so the library gets
    // the same columns without a second list to maintain.
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    ShowDBSchema::Table table = *ShowDBSchema::FindTable("Profile_FixtureProfiles");
    table.name = "FixtureProfiles";
    EXPECT_TRUE(db->SQLExecute(ShowDBSchema::CreateTableSQL(table))) << db->ErrorMessage().toStdString();
    return db;
}

// Builds a loader that knows only the given names, compared exactly. It keeps a reference to the
// counter, which must therefore outlive the cache, and a copy of the names. The counter goes up
// before the name is checked, so failed lookups count too.
CProfileCache::Loader CountingLoader(std::atomic<int>& queries, QStringList names)
{
    return [&queries, names](const QString& name) -> CProfileCache::ProfilePtr {
        // The counter is atomic because the threaded test can run this loader on two threads at
        // once.
        ++queries;
        if (!names.contains(name))
            return {};
        auto p = std::make_shared<CFixtureProfile>();
        p->Name = name;
        return p;
    };
}

TEST(CProfileCache, SameNameGivesSameRecordUntilCleared)
{
    std::atomic<int> queries{0};
    CProfileCache cache(CountingLoader(queries, {"Spot"}));
    auto a = cache.GetFixtureProfile("Spot");
    auto b = cache.GetFixtureProfile("Spot");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(queries, 1);
    cache.ClearCache();
    auto c = cache.GetFixtureProfile("Spot");
    // The first record is still held by a, so its address cannot be reused and different pointers
    // prove that there was a new load. Clearing drops the cache's own reference, and a stays
    // valid.
    EXPECT_NE(c.get(), a.get());
    EXPECT_EQ(a->Name, "Spot");
    EXPECT_EQ(queries, 2);
}

TEST(CProfileCache, NamesDifferingOnlyInCaseFindTheCachedProfile)
{
    std::atomic<int> queries{0};
    CProfileCache cache(CountingLoader(queries, {"Spot 1"}));
    EXPECT_FALSE(cache.GetFixtureProfile("spot 1")) << "not cached yet: the library needs the exact name";
    auto cached = cache.GetFixtureProfile("Spot 1");
    ASSERT_TRUE(cached);
    EXPECT_EQ(cache.GetFixtureProfile("SPOT 1").get(), cached.get());
    // Two calls for three lookups: the failed "spot 1", then "Spot 1", which is cached. "SPOT 1"
    // is answered from the cache.
    EXPECT_EQ(queries, 2);
}

TEST(CProfileCache, EmptyAndUnknownNamesAreNotCached)
{
    std::atomic<int> queries{0};
    CProfileCache cache(CountingLoader(queries, {}));
    EXPECT_FALSE(cache.GetFixtureProfile(""));
    // An empty name is answered without calling the loader at all.
    EXPECT_EQ(queries, 0);
    EXPECT_FALSE(cache.GetFixtureProfile("Wash"));
    EXPECT_FALSE(cache.GetFixtureProfile("Wash"));
    // Misses are not remembered, so the second lookup asks again. A profile added to the library
    // later can therefore be found without clearing the cache.
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(cache.CachedCount(), 0u);
}

TEST(CProfileCache, LoaderFailureCarriesCacheOperationName)
{
    CProfileCache cache([](const QString&) -> CProfileCache::ProfilePtr { throw DatabaseException("locked"); });
    try {
        cache.GetFixtureProfile("Spot");
        FAIL() << "no exception";
    } catch (const DatabaseException& e) {
        // The exception keeps its type, but the message seen by the caller is the name of the
        // cache operation and not the loader's "locked".
        EXPECT_EQ(e.message(), "CProfileCache.GetFixtureProfile");
    }
}

TEST(CProfileCache, LibraryLoaderFindsExactName)
{
    auto db = Library();
    CProfileCache cache(CProfileCache::LibraryLoader(db));
    // This lookup runs before the row exists. The same name must succeed after the insert, which
    // would fail if the miss had been cached.
    EXPECT_FALSE(cache.GetFixtureProfile("Spot"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO FixtureProfiles (Name, Manufacturer, UUID) VALUES ('Spot', 'Maker', 'AB')"));
    auto p = cache.GetFixtureProfile("Spot");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Manufacturer, "Maker");
    EXPECT_EQ(cache.GetFixtureProfile("Spot").get(), p.get());
    EXPECT_EQ(cache.GetFixtureProfile("spot").get(), p.get()) << "a cached name is found in any letter case";
    cache.ClearCache();
    EXPECT_FALSE(cache.GetFixtureProfile("spot")) << "the library itself needs the exact name";
}

// The report thread and the user interface look profiles up while the profile commands
// empty the cache. Run under ThreadSanitizer too (a separate build with -fsanitize=thread).
TEST(CProfileCache, TwoThreadsWithConcurrentClearCache)
{
    std::atomic<int> queries{0};
    QStringList names;
    for (int i = 0; i < 16; ++i)
        names << QStringLiteral("Profile %1").arg(i);
    CProfileCache cache(CountingLoader(queries, names));
    std::atomic<bool> stop{false};
    // Errors are counted in an atomic and checked once, after the threads have been joined.
    std::atomic<int> wrong{0};
    // Both readers walk the same 16 names but start 5 apart, so they tend to ask for different
    // names at the same moment while still sharing every entry.
    auto reader = [&](int offset) {
        for (int round = 0; round < 3000; ++round) {
            const QString name = names.at((round + offset) % names.size());
            auto p = cache.GetFixtureProfile(name);
            if (!p || p->Name != name)
                ++wrong;
        }
    };
    std::thread clearer([&] {
        while (!stop)
            cache.ClearCache();
    });
    std::thread a(reader, 0), b(reader, 5);
    a.join();
    b.join();
    // The order matters: the clearer loops until stop is set, so joining it earlier would never
    // return, and setting stop before the readers finish would end the clearing too soon.
    stop = true;
    clearer.join();
    EXPECT_EQ(wrong, 0);
    // Each of the 16 names has to be loaded at least once. How many more loads there are depends
    // on when the clears fall, so only the lower bound is checked.
    EXPECT_GE(queries, 16);
}

} // namespace
