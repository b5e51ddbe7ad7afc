// The rig update from a grandMA2 patch of 5,000 rows over a rig of 5,000 wide
// fixtures (target < 3 s): one read of the patch and the rig, one group of
// 5,000 modify commands executed as one unit. Every fixture maps to a
// library type, so every row gives a command on every pass.
//
//   build-test/bench/bench_RigUpdateFromPatchBench

#include "BenchShowWindow.h"

#include "commands/CmdGrpModifyFixturesTable.h"
#include "db/SQLitePreparedStatement.h"
#include "rig/console/CRigUpdateFromPatch.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFixtures = 5000;

void fill(SQLiteDatabase& db)
{
    db.SQLExecute(QStringLiteral("INSERT INTO Console_FixtureProfiles (UUID, ConsoleFixtureType, RigDataFixtureType, "
                                 "RigDataFixtureMode, IsCompound, CompoundFixture, CompoundIntensity) "
                                 "VALUES ('C1', 'Spot', 'Spot 700', 'Std', 1, 1, 2)"));
    auto fixture = db.Prepare(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, FixtureNumber, Position, Purpose, "
                                             "UserField1, UserField2, Name, ChangedFields) VALUES (?,?,?,?,?,?,?,?,'')"));
    auto patch = db.Prepare(QStringLiteral("INSERT INTO Patch (UUID, Channel, Fixture, Type, Name, LocationX, DMXAddress) "
                                           "VALUES (?,?,?,?,?,?,?)"));
    db.BeginTransaction();
    for (int i = 0; i < kFixtures; ++i) {
        fixture->SQLExecute({QStringLiteral("F%1").arg(i, 31, 10, QLatin1Char('0')), i + 1, 1,
                             QStringLiteral("Truss %1").arg(i % 40), QStringLiteral("Specials"), QString(200, QLatin1Char('n')),
                             QString(200, QLatin1Char('m')), QStringLiteral("old")});
        patch->SQLExecute({QStringLiteral("P%1").arg(i, 31, 10, QLatin1Char('0')), i + 1, 1, QStringLiteral("Spot"),
                           QStringLiteral("Spot %1").arg(i), QStringLiteral("%1.5").arg(i % 10),
                           QStringLiteral("%1 %2 ").arg(i * 20 % 300000 + 1).arg(i * 20 % 300000 + 17)});
    }
    db.Commit();
}

void BM_UpdateRigFromGrandMA2Patch(benchmark::State& state)
{
    BenchShowWindow window;
    fill(*window.db);
    RigUpdateContext context;
    context.db = window.db;
    context.consoleFormat = 4;
    context.channelCount = [](const QString&, const QString&) { return int64_t(16); };
    size_t commands = 0;
    for (auto _ : state) {
        auto result = CRigUpdateFromPatch::Run(CRigUpdateFromPatch::Variant::GrandMA2, context, CPatchUpdateDlogState{});
        if (!result.group) {
            state.SkipWithError("patch not read");
            break;
        }
        // The group runs its children in one transaction of its own.
        result.group->Execute();
        commands = size_t(result.group->CommandCount());
    }
    if (commands != size_t(kFixtures))
        state.SkipWithError("wrong number of commands");
    state.counters["commands"] = double(commands);
}

} // namespace

BENCHMARK(BM_UpdateRigFromGrandMA2Patch)->Iterations(2)->Repetitions(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
