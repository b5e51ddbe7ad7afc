// The full recount of the slot occupancy and patch cache over a show of 5,000
// patched fixtures in 10 systems (target < 200 ms): one select of the patch
// columns, each fixture's five points counted in its system.
//
//   build-test/bench/bench_PatchLoadBench

#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/CRigPatchController.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFixtures = 5000;
constexpr int kSystems = 10;

std::shared_ptr<SQLiteDatabase> show()
{
    static std::shared_ptr<SQLiteDatabase> db = [] {
        auto made = SQLiteDatabase::create();
        made->CreateDatabase();
        for (const char* table : {"Systems", "Fixtures"})
            made->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QString::fromLatin1(table))));
        for (int s = 1; s <= kSystems; ++s)
            made->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (%1, 'S%1')").arg(s));
        // Wide rows as a real rig has them: every text column filled.
        auto insert = made->Prepare(QStringLiteral(
            "INSERT INTO Fixtures (UUID, FixtureType, Purpose, Position, UserField1, DMXSystem, DMXUniverse, DMXAddress, "
            "NumDMXChans, SupplyDMXUniverse, SupplyDMXAddress) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
        made->BeginTransaction();
        for (int i = 0; i < kFixtures; ++i)
            insert->SQLExecute({QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0')), QStringLiteral("Spot 700"),
                                QStringLiteral("Specials"), QStringLiteral("Truss %1").arg(i % 40),
                                QString(200, QLatin1Char('n')), i % kSystems + 1, i / 200 % 20 + 1, i % 20 * 24 + 1, 24, 1,
                                i % 512 + 1});
        made->Commit();
        return made;
    }();
    return db;
}

void BM_LoadPatchedUniverseArray(benchmark::State& state)
{
    auto db = show();
    CRigPatchController rig;
    rig.BuildDMXSystemArray(db);
    for (auto _ : state)
        rig.LoadPatchedUniverseArray(db);
    if (rig.PatchCache()->Count() != kFixtures)
        state.SkipWithError("loaded wrong");
    state.counters["fixtures"] = double(rig.PatchCache()->Count());
}

} // namespace

BENCHMARK(BM_LoadPatchedUniverseArray)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
