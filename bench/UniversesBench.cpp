// The universes dialog's universe list on a show of 200 universes in 10
// systems and 5,000 fixtures with main, intensity and supply points, offscreen:
// every row reads the fixtures five times, once per address kind.

#include "commands/IDocumentWindow.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "rig/systems/dlogUniverses.h"

#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <benchmark/benchmark.h>

namespace {

// Times how long the dialog takes to rebuild its universe list from a filled show. BenchShow
// writes all rows in its constructor, in one transaction, through the database it gets from
// BenchShowWindow. The dialog is created after the show and is not handed it, so that order has to
// stay.
constexpr int kUniverses = 200;
constexpr int kFixtures = 5000;

struct BenchShow : BenchShowWindow {
    BenchShow()
    {
        db->BeginTransaction();
        auto universe
            = db->Prepare(QStringLiteral("INSERT INTO Universes (UUID, UniverseSystemID, UniverseID) VALUES (?, ?, ?)"));
        for (int u = 0; u < kUniverses; ++u)
            universe->SQLExecute({QStringLiteral("U%1").arg(u), qint64(u % 10 + 1), qint64(u / 10 + 1)});
        auto fixture = db->Prepare(QStringLiteral(
            "INSERT INTO Fixtures (UUID, FixtureType, DMXSystem, DMXUniverse, DMXAddress, NumDMXChans, IntensityDMXUniverse, "
            "IntensityDMXAddress, SupplyDMXUniverse, SupplyDMXAddress) VALUES (?, 'Spot', ?, ?, ?, 16, ?, ?, ?, ?)"));
        for (int i = 0; i < kFixtures; ++i) {
            // Blocks of 250 fixtures share a universe number, 1 to 20, and i % 10 spreads each
            // block over the ten systems, so each of the 200 universes gets 25 fixtures.
            const qint64 universeNumber = i / 250 + 1;
            // The three address kinds use separate ranges: main blocks of 16 start at 1 to 385 and
            // end by 400, intensity takes 401 to 500 and supply 501 to 512, the last address of a
            // DMX universe.
            fixture->SQLExecute({QStringLiteral("F%1").arg(i), qint64(i % 10 + 1), universeNumber, qint64((i % 25) * 16 + 1),
                                 universeNumber, qint64(401 + i % 100), universeNumber, qint64(501 + i % 12)});
        }
        db->Commit();
    }
};

void BM_UpdateUniverseList(benchmark::State& state)
{
    // Static, so the show is filled once even if the benchmark library calls this function more
    // than once.
    static BenchShow show;
    dlogUniverses dialog;
    for (auto _ : state) {
        dialog.UpdateUniverseList();
        benchmark::DoNotOptimize(dialog.listUniverses->ListCount());
    }
    state.counters["rows"] = double(dialog.listUniverses->ListCount());
}
BENCHMARK(BM_UpdateUniverseList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
