// The rig data view on a show of 5,000 patched fixtures with all 59 columns
// shown, offscreen: UpdateFixtureList (query, row fill, overlap marks; target
// < 500 ms), the address check over the filled grid, and a select-all
// PatchSelection (one command group, one transaction; target < 2 s).

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/listsheet/ListSheet.h"
#include "db/DatabaseField.h"
#include "db/IShowDBProvider.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "rig/view/RigDataColumn.h"
#include "rig/view/cntRigData.h"

#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// The three benchmarks share one show and one rig data view, built on first use and kept until the
// process ends, so what one run writes to the fixtures is still there for the next. The seed rows
// go in through a prepared insert, then the view is given its columns. Each benchmark calls
// UpdateFixtureList itself, since the constructor leaves the grid unfilled. Results are read back
// into counters after the timed loop.
constexpr int kFixtures = 5000;

struct BenchShow : BenchShowWindow {
    std::unique_ptr<cntRigData> view;

    BenchShow()
    {
        // One transaction around the inserts keeps SQLite from committing each of the 5,000 rows
        // on its own.
        db->BeginTransaction();
        auto insert = db->Prepare(QStringLiteral(
            "INSERT INTO Fixtures (UUID, Channel, Position, UnitNumber, FixtureType, DMXSystem, DMXUniverse, DMXAddress, "
            "NumDMXChans, Purpose, ChangedFields, Mounting) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 16, 'Wash', ?, 'Hanging')"));
        // Fixtures of 16 channels sit 32 to a universe without overlapping: i = 31 gets universe
        // 1, address 497 (up to 512), and i = 32 starts universe 2 at address 1. Every seventh
        // row, from the first, carries a changed field.
        for (int i = 0; i < kFixtures; ++i)
            insert->SQLExecute({QStringLiteral("FIX%1").arg(i), qint64(i + 1), QStringLiteral("Truss %1").arg(i / 50),
                                QString::number(i % 50 + 1), QStringLiteral("Spot"), qint64(i / 32 + 1),
                                qint64((i % 32) * 16 + 1), i % 7 ? QString() : QStringLiteral("Channel:1")});
        db->Commit();
        view = std::make_unique<cntRigData>();
        // The base holds a plain pointer; ownership stays with view.
        rigView = view.get();
        QStringList all;
        for (const RigDataColumn& c : RigDataColumn::All())
            all << c.title;
        view->SetCurrentColumnsFromString(all.join(','));
        view->SetNumColumns(false);
    }
    ~BenchShow() override { view.reset(); }
};

BenchShow& Show()
{
    static BenchShow show;
    return show;
}

void BM_UpdateFixtureList(benchmark::State& state)
{
    BenchShow& show = Show();
    for (auto _ : state) {
        show.view->UpdateFixtureList();
        benchmark::DoNotOptimize(show.view->listFixture()->Rows());
    }
    state.counters["rows"] = double(show.view->listFixture()->Rows());
    state.counters["columns"] = double(show.view->listFixture()->Cols());
}
BENCHMARK(BM_UpdateFixtureList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UpdateDMXAddressColumn(benchmark::State& state)
{
    BenchShow& show = Show();
    // Filled outside the loop, so the timing covers the address column alone.
    show.view->UpdateFixtureList();
    for (auto _ : state)
        show.view->UpdateDMXAddressColumn();
}
BENCHMARK(BM_UpdateDMXAddressColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PatchSelectAll(benchmark::State& state)
{
    BenchShow& show = Show();
    // Static, so the lambda can use it without a capture. Later errors are counted, but only the
    // first is printed.
    static int errors = 0;
    CommandHistory::SetErrorPresenter([](const QString& text) {
        if (!errors++)
            fprintf(stderr, "%s\n", qPrintable(text.left(300)));
    });
    int64_t start = 1;
    for (auto _ : state) {
        // Reading the grid again and selecting every row is preparation for each pass and stays
        // off the clock.
        state.PauseTiming();
        show.view->UpdateFixtureList();
        show.view->listFixture()->SelectNone();
        const int64_t address = show.view->GetFixturesListColumnByName(QStringLiteral("Address"));
        for (int64_t r = 0; r < show.view->listFixture()->Rows(); ++r)
            show.view->listFixture()->CellSelected(r, address, true);
        state.ResumeTiming();
        // Offset 0 keeps every fixture inside the universe.
        show.view->PatchSelection(2, start, false, 0);
        // Moves the start address on for the next pass: 1, 2, 3 and so on, with 500 going back to
        // 1.
        start = start % 500 + 1;
    }
    // The seed rows already put 32 fixtures (i = 32 to 63) in universe 2, so a count of 32 would
    // mean that the patch changed nothing.
    auto rs = show.db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Fixtures WHERE DMXUniverse = 2"));
    state.counters["errors"] = errors;
    state.counters["patched"] = rs && rs->RecordCount() ? double(rs->IdxField(1)->IntegerValue()) : 0;
    CommandHistory::ClearCommandHistory();
}
BENCHMARK(BM_PatchSelectAll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
