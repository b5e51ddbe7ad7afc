// The report template manager's show list over a show holding 2,000 templates
// of 1 MB each. The list reads every row whole ("SELECT *"), names and UUIDs
// taken as the rows stream by, so memory stays bounded while the time follows
// the size of all the templates' texts.
//
//   build-test/bench/bench_ReportTemplateStoreBench

#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/widgets/FwListBox.h"
#include "reports/ReportTemplateStore.h"
#include "reports/dlogManageReports.h"

#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kTemplates = 2000;
constexpr int kTemplateBytes = 1024 * 1024;

struct Show {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;

    Show()
    {
        db = CreateBenchShowFile(dir.filePath(QStringLiteral("show.orv")));
        QString text = QStringLiteral("{\"orv_data\":{\"report_type\":\"rig_data\"},\"body\":\"");
        while (text.size() < kTemplateBytes - 2)
            text += QStringLiteral("Band Body Field Channel Position Colour Gobo Notes ");
        text.truncate(kTemplateBytes - 2);
        text += QStringLiteral("\"}");
        db->BeginTransaction();
        auto insert = db->Prepare(QStringLiteral(
            "INSERT INTO ReportTemplates (Template_Name, Template_Type, Template_Data, UUID) VALUES (?, '', ?, ?)"));
        for (int i = 0; i < kTemplates; ++i)
            insert->SQLExecute({QStringLiteral("Template %1").arg((i * 7919) % kTemplates, 4, 10, QLatin1Char('0')), text,
                                QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper()});
        db->Commit();
    }
    static Show& Shared()
    {
        static Show show;
        return show;
    }
};

void report(benchmark::State& state, int64_t rows, int64_t heapGrowth, int64_t peakGrowth)
{
    state.counters["rows"] = double(rows);
    state.counters["heap_growth_MB"] = double(heapGrowth) / (1024.0 * 1024.0);
    state.counters["peak_growth_MB"] = double(peakGrowth) / (1024.0 * 1024.0);
}

void BM_StoreShowList(benchmark::State& state)
{
    Show& show = Show::Shared();
    ReportTemplateStore store(show.db, show.dir.path(), {});
    int64_t rows = 0, heap = 0, peak = 0;
    for (auto _ : state) {
        const int64_t heapBefore = BenchMemory::HeapInUse();
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        const QList<ReportTemplateStore::ShowTemplate> list = store.ShowTemplates();
        rows = list.size();
        heap = BenchMemory::HeapInUse() - heapBefore;
        peak = BenchMemory::PeakResidentBytes() - before;
        benchmark::DoNotOptimize(list.data());
    }
    report(state, rows, heap, peak);
}
BENCHMARK(BM_StoreShowList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The window's list as the user gets it: the rows built in the list box, then
// the UUID of the row chosen, as an action reads it.
void BM_ManagerShowList(benchmark::State& state)
{
    Show& show = Show::Shared();
    int64_t rows = 0, heap = 0, peak = 0;
    for (auto _ : state) {
        const int64_t heapBefore = BenchMemory::HeapInUse();
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        dlogManageReports dialog(show.db, show.dir.path(), {});
        dialog.PopulateShowReportList();
        dialog.listShow->ListIndex(dialog.listShow->ListCount() / 2);
        benchmark::DoNotOptimize(dialog.listShow->RowTag(dialog.listShow->ListIndex()).toString());
        rows = dialog.listShow->ListCount();
        heap = BenchMemory::HeapInUse() - heapBefore;
        peak = BenchMemory::PeakResidentBytes() - before;
    }
    report(state, rows, heap, peak);
}
BENCHMARK(BM_ManagerShowList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
