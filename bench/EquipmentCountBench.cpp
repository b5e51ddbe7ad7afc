// The equipment count over a rig of 5,000 fixtures, each with its own Label,
// 50 fixture types known to the profile library and 20 positions: counting by
// "Label" (5,000 items) and "Fixture Type" broken down by "Position", each the
// whole Count action (clear, count, build the text). Goals: under 1 s and
// under 0.3 s.
//
//   build-test/bench/bench_EquipmentCountBench

#include "BenchOpenShow.h"

#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBToolsRig.h"
#include "production/modEquipmentCount.h"
#include "records/profiles/ProfileCacheTools.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times the equipment count on one rig that is built at first use and kept until the process ends.
// Rig fills a profile library and a show, and sets the process-wide profile database, profile
// cache and user column names, which its destructor clears again. countBy then turns display names
// into columns, clears the old items, counts and builds the text in each timed pass, and reports
// the sizes of the last result.
constexpr int kFixtures = 5000;
constexpr int kTypes = 50;
constexpr int kPositions = 20;

struct Rig {
    Rig()
    {
        library = SQLiteDatabase::create(show.dir.filePath(QStringLiteral("FixtureProfiles.plib")));
        // Set first, because CreateProfileDatabase takes no argument and works on the database
        // that was set.
        ProfileDBTools::SetProfileDB(library);
        ProfileDBTools::CreateProfileDatabase();
        for (int t = 0; t < kTypes; ++t) {
            DatabaseRecord profile;
            profile.Column(QStringLiteral("Name"), QStringLiteral("Type %1").arg(t));
            profile.Column(QStringLiteral("UUID"), QStringLiteral("TYPE-%1").arg(t));
            profile.Column(QStringLiteral("Manufacturer"), QStringLiteral("Maker %1").arg(t % 7));
            profile.DoubleColumn(QStringLiteral("TimeStamp"), 10);
            library->InsertRecord(QStringLiteral("FixtureProfiles"), profile);
        }
        // Built once the profiles are inserted, so the cache is made from a library that already
        // holds all 50 types.
        ProfileCacheTools::CreateProfileCache();
        auto& db = *show.db;
        // One transaction for the 5,000 inserts, so SQLite does not commit each of them.
        db.BeginTransaction();
        auto insert = db.Prepare(QStringLiteral("INSERT INTO Fixtures (UUID, Name, FixtureType, Position, NumDMXChans, Channel) "
                                                "VALUES (?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kFixtures; ++i)
            insert->Execute([&](SQLiteBinder& b) {
                b.Text(0, QStringLiteral("F%1").arg(i));
                b.Text(1, QStringLiteral("Unit %1").arg(i));
                // Types repeat every 50 fixtures and positions every 20, so each type hangs in two
                // positions: type 7 is on Truss 7 and Truss 17, 50 fixtures on each. Fixture 123
                // gets Type 23, Truss 3, 19 DMX channels and channel 124.
                b.Text(2, QStringLiteral("Type %1").arg(i % kTypes));
                b.Text(3, QStringLiteral("Truss %1").arg(i % kPositions));
                b.Integer(4, 16 + i % 24);
                b.Integer(5, i + 1);
            });
        db.Commit();
        ShowDBTools::SetUserColumnNameSource([](int n) { return QStringLiteral("User %1").arg(n); });
    }
    ~Rig()
    {
        // Counted items and cache are dropped while the library is still set; it is then detached
        // before it is closed.
        modEquipmentCount::ClearCountItems();
        ProfileCacheTools::ClearProfileCache();
        ProfileDBTools::SetProfileDB(nullptr);
        library->Close();
        ShowDBTools::SetUserColumnNameSource({});
    }
    // Declared before library, so it is destroyed after it: the library's file lies in this show's
    // directory.
    BenchOpenShow show;
    std::shared_ptr<SQLiteDatabase> library;
};

Rig& rig()
{
    static Rig r;
    return r;
}

void countBy(benchmark::State& state, const QString& label, const QString& breakdownLabel)
{
    // Builds the rig before the loop, so its cost stays out of the first pass.
    rig();
    int64_t items = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const QString column = ShowDBTools::GetRigColumnForDisplayName(label);
        // An empty label means no breakdown. Both name lookups are inside the loop and so belong
        // to the measured time.
        const QString breakdown = breakdownLabel.isEmpty() ? QString() : ShowDBTools::GetRigColumnForDisplayName(breakdownLabel);
        // Each pass starts with no items, so it repeats the full count and does not build on the
        // previous one.
        modEquipmentCount::ClearCountItems();
        QString error;
        // The pass still runs to its end after an error; the loop stops afterwards.
        if (!modEquipmentCount::CountByField(column, breakdown, &error))
            state.SkipWithError(qPrintable(error));
        const QString text = modEquipmentCount::BuildCountOutput();
        items = int64_t(modEquipmentCount::CountItems().size());
        bytes = text.size();
        // Keeps the compiler from dropping the text as unused.
        benchmark::DoNotOptimize(text);
    }
    state.counters["items"] = double(items);
    state.counters["chars"] = double(bytes);
}

void CountByLabel(benchmark::State& state) { countBy(state, QStringLiteral("Label"), QString()); }
void CountFixtureTypeByPosition(benchmark::State& state)
{
    countBy(state, QStringLiteral("Fixture Type"), QStringLiteral("Position"));
}

} // namespace

BENCHMARK(CountByLabel)->Unit(benchmark::kMillisecond);
BENCHMARK(CountFixtureTypeByPosition)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
