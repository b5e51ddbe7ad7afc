// The database viewer on a show whose CueData holds 1,000,000 rows: choosing
// the table (count, first page, the list's rows) and drawing the first
// screen. Goal: under 1 s, the heap growing by under 50 MB.
//
//   build-test/bench/bench_DbaseViewerBench

#include "common/diagnostics/IDiagnosticsHost.h"
#include "common/listsheet/ListSheet.h"
#include "common/diagnostics/windDbaseViewer.h"
#include "db/DiagnosticsDatabase.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"

#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Measures time and heap growth when the database viewer opens a very large table. Host() builds
// the show on its first call and registers it as part of the current diagnostics host. Each round
// creates a new viewer with the timer stopped, then times choosing the table and painting the
// list.
constexpr int kRows = 1000000;

struct BenchHost : IDiagnosticsHost {
    bool HasDocument() const override { return true; }
    void LaunchWebServer() override {}
    void KillWebServer() override {}
    void AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>&) override {}
    QString CueListRecordXML(const QString&) override { return {}; }
    void CueListUserActionDispatch(const QString&, const QString&) override {}
    void PresetDocumentationUserActionDispatch(const QString&, const QString&) override {}
    std::shared_ptr<IDiagnosticsDatabase> Database(const QString& name) override
    {
        return name == QLatin1String("showDB") ? std::make_shared<DiagnosticsDatabase>(show) : nullptr;
    }
    std::shared_ptr<SQLiteDatabase> show;
};

BenchHost& Host()
{
    // Built once by the lambda and not deleted here, so the pointer given to SetCurrent() stays
    // valid for the whole run.
    static BenchHost* host = [] {
        auto* h = new BenchHost;
        h->show = SQLiteDatabase::create();
        h->show->CreateDatabase();
        h->show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData"))));
        // Counts i from 0 to 999,999 and divides whole numbers: i = 1234 gives cue 3, channel 235
        // and value 34. The blank after the percent sign in "% 500" keeps arg() from taking it for
        // a place marker.
        h->show->SQLExecute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO CueData (SequenceID, Channel, Fixture, CueNumber, CueNumberAsNumeric, NumParameters, "
                "ParameterName1, ParameterValue1) SELECT '1', i % 500 + 1, 0, i / 500 + 1, i / 500 + 1, 1, 'Intensity', i % 100 "
                "FROM n")
                .arg(kRows - 1));
        IDiagnosticsHost::SetCurrent(h);
        return h;
    }();
    return *host;
}

void BM_ShowOneMillionCueDataRows(benchmark::State& state)
{
    // Called for its effect: the host must be current before a viewer is created.
    Host();
    int64_t growth = 0;
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* viewer = new windDbaseViewer;
        viewer->popmDatabase()->setCurrentIndex(0);
        const int table = viewer->popmTable()->findText(QStringLiteral("CueData"));
        // Lets events left from creating the viewer run now, outside the timed part and the heap
        // difference.
        QCoreApplication::processEvents();
        const int64_t before = BenchMemory::HeapInUse();
        state.ResumeTiming();
        viewer->popmTable()->setCurrentIndex(table);
        // grab() paints the list at once, so drawing falls inside the timing; its picture is freed
        // before the heap is read.
        viewer->listDatabase()->grab();
        state.PauseTiming();
        growth = BenchMemory::HeapInUse() - before;
        rows = viewer->listDatabase()->Rows();
        // The text holds the row count in figures, so it must change along with kRows.
        if (viewer->lablStatus()->text() != QStringLiteral("1000000 records in table."))
            state.SkipWithError("the table did not show");
        delete viewer;
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.counters["heap_MB"] = double(growth) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ShowOneMillionCueDataRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
