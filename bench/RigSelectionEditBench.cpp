// "101+" typed for the Channel column of 5,000 selected fixtures with the real
// rig data view (target < 2 s including the grid refresh): one command group,
// one transaction. And the "Fixture Options" column of 5,000 rows rewritten
// from the show, as after every options save: one read for the whole grid.
//
//   build-test/bench/bench_RigSelectionEditBench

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
#include "rig/view/cntRigData.h"

#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark builds its own show, whose constructor inserts the fixtures, attaches a view and
// fills the grid, so the bodies start from a complete list. The column list is passed in because
// the bodies address cells by position: Channel is column 0 in the default list, and Fixture
// Options is column 1 in the other. After timing, the database or the grid is read back into
// counters that show whether the work took effect.
constexpr int kFixtures = 5000;

struct BenchShow : BenchShowWindow {
    std::unique_ptr<cntRigData> view;

    explicit BenchShow(const QString& columns = QStringLiteral("Channel,Unit Number,Position"))
    {
        db->BeginTransaction();
        auto insert = db->Prepare(
            QStringLiteral("INSERT INTO Fixtures (UUID, Channel, ChangedFields, FixtureOptionState) VALUES (?, ?, '', ?)"));
        // Channels run from 1 to 5000. Odd values of i get an option state, which makes 2,500 rows
        // with one and 2,500 without.
        for (int i = 0; i < kFixtures; ++i)
            insert->SQLExecute({QStringLiteral("FIX%1").arg(i), qint64(i + 1), i % 2 ? QStringLiteral("[a]1") : QString()});
        db->Commit();
        view = std::make_unique<cntRigData>();
        rigView = view.get();
        view->SetCurrentColumnsFromString(columns);
        view->SetNumColumns(false);
        view->UpdateFixtureList();
    }
    ~BenchShow() override { view.reset(); }
};

void BM_SeriesIntoFiveThousandChannels(benchmark::State& state)
{
    BenchShow show;
    static int errors = 0;
    CommandHistory::SetErrorPresenter([](const QString& text) {
        if (!errors++)
            fprintf(stderr, "%s\n", qPrintable(text.left(300)));
    });
    ListSheet& grid = *show.view->listFixture();
    // The selection is made once, before timing; the passes don't make it again.
    for (int64_t r = 0; r < grid.Rows(); ++r)
        grid.CellSelected(r, 0, true);
    for (auto _ : state)
        show.view->ProcessEditTextInteger(QStringLiteral("101+"), QStringLiteral("Channel"), QStringLiteral("Channel"));
    // The seeded channels end at 5000, so a higher maximum shows that the edit was written. A
    // series rising by one from 101 over 5,000 rows ends at 5100.
    auto rs = show.db->SQLSelect(QStringLiteral("SELECT MAX(Channel) FROM Fixtures"));
    state.counters["maxChannel"] = rs && rs->RecordCount() ? double(rs->IdxField(1)->IntegerValue()) : 0;
    state.counters["rows"] = double(grid.Rows());
    state.counters["errors"] = errors;
    // Clears the history while the show, a local of this function, still exists.
    CommandHistory::ClearCommandHistory();
}
BENCHMARK(BM_SeriesIntoFiveThousandChannels)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FixtureOptionsColumnOfFiveThousandRows(benchmark::State& state)
{
    BenchShow show(QStringLiteral("Channel,Fixture Options"));
    ListSheet& grid = *show.view->listFixture();
    // Blanks the column that the constructor filled, so text found in it afterwards comes from the
    // timed call.
    for (int64_t r = 0; r < grid.Rows(); ++r)
        grid.CellText(r, 1, QString());
    for (auto _ : state)
        show.view->UpdateFixtureOptionsColumn();
    int custom = 0;
    // Each match adds one. Compare the sum with the 2,500 rows seeded with an option state.
    for (int64_t r = 0; r < grid.Rows(); ++r)
        custom += grid.CellText(r, 1) == QLatin1String("Custom");
    state.counters["custom"] = custom;
    state.counters["rows"] = double(grid.Rows());
}
BENCHMARK(BM_FixtureOptionsColumnOfFiveThousandRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
