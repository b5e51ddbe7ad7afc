// The console patch list filled with 20,000 Vx76 rows (27 columns) from a show file,
// offscreen: the select and the whole fill of listPatch (target < 1 s).

#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "rig/console/cntConsolePatch.h"

#include "BenchWindowMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times UpdatePatchList on a real view over a show file filled beforehand. Show registers itself
// as the database provider, creates the schema through ShowDBTools and adds the rows, then
// unregisters on destruction. The view is declared after Show and so is destroyed first, while the
// database is still open.
constexpr int kRows = 20000;

struct Show : IShowDBProvider {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }

    Show()
    {
        db = SQLiteDatabase::create(dir.filePath("Bench"));
        // The database has to be set by now, because creating the schema reaches it through this
        // provider.
        ShowDBTools::SetShowDBProvider(this);
        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        ShowDBTools::CreateShowDatabaseFile();
        auto insert = db->Prepare(
            "INSERT INTO Patch (Channel, FixtureTypeID, Type, ControlDMXUniverse, ControlDMXAddress, ControlHost, "
            "IntensityDMXUniverse, IntensityDMXAddress, IntensityHost, Swap, DMXPanInv, DMXTiltInv, Preheat, DimmerCurve, "
            "LocationX, LocationY, LocationZ, RotationX, RotationY, RotationZ, PatchNote, Location, Tag, MediaServer, "
            "TypeManufacturer, TypeShortName, TypeOption) VALUES "
            "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // One transaction for all rows spares SQLite a commit per insert.
        db->SQLExecute("BEGIN TRANSACTION");
        for (int r = 0; r < kRows; ++r) {
            // Two integers and 25 texts fill the 27 placeholders: row 0 is channel 1, type 0, then
            // "Text 0.0" to "Text 0.24".
            QVariantList v{qint64(r + 1), qint64(r % 40)};
            for (int c = 0; c < 25; ++c)
                v << QStringLiteral("Text %1.%2").arg(r).arg(c);
            insert->SQLExecute(v);
        }
        db->SQLExecute("COMMIT");
    }
    ~Show() override
    {
        // The provider is a plain pointer to this object, so it is cleared before the object goes
        // away.
        ShowDBTools::SetShowDBProvider(nullptr);
        db->Close();
    }
};

void BM_FillVx76Patch(benchmark::State& state)
{
    Show show;
    cntConsolePatch view;
    view.SetConsoleDataFormatSource([] { return int64_t(6); });
    view.resize(1280, 800);
    for (auto _ : state) {
        view.UpdatePatchList();
        benchmark::DoNotOptimize(view.listPatch()->ListCount());
    }
    state.counters["rows"] = double(view.listPatch()->ListCount());
    state.counters["columns"] = double(view.listPatch()->ColumnCount());
}
// The view lives through all five passes, so every pass after the first refills a list that
// already has rows.
BENCHMARK(BM_FillVx76Patch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
