// The program report designer's HTML export of a generated 1,000-page report
// (US Letter, each page 45 rows of five texts and a ruled box): one file per
// page, written whole and renamed into place. Target: under 10 s.
//
//   build-test/bench/bench_ReportHtmlExportBench
#include "platform/graphics/AppFonts.h"
#include "reports/winReportDesignerORV.h"

#include "BenchMemory.h"
#include "BenchReportDocument.h"
#include "BenchWindowMain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace RKT_Doriza;

namespace {

constexpr int kPages = 1000;
constexpr int kRows = 45;
constexpr int kColumns = 5;

DocumentPtr report()
{
    static const DocumentPtr document = MakeBenchGridReport(
        {kPages, kRows, kColumns, 612, 792, 114, 16, 110, 576, QStringLiteral("Fixture %1.%2 channel %3 LX%4"), 7});
    return document;
}

int64_t gResidentBefore = 0;

void BM_ExportHTML1000Pages(benchmark::State& state)
{
    const DocumentPtr document = report();
    QTemporaryDir dir;
    bool written = true;
    for (auto _ : state)
        written = winReportDesignerORV::WriteHTMLPages(document, FolderItem(dir.path())) && written;
    state.counters["files"] = double(QDir(dir.path()).entryList(QDir::Files).size());
    state.counters["all_written"] = written ? 1 : 0;
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - gResidentBefore) / (1024.0 * 1024.0);
}

BENCHMARK(BM_ExportHTML1000Pages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, {}, [] {
        AppFonts::Install();
        gResidentBefore = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
    });
}
