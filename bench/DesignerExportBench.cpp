// The report designer window's exports of a generated 200-page report (A4,
// each page 40 rows of six texts and a ruled box): targets HTML export under
// 10 s, printing to a PDF-format QPrinter at 300 dpi under 30 s, and peak
// resident memory growth under 300 MB.
//
//   build-test/bench/bench_DesignerExportBench
#include "platform/graphics/AppFonts.h"
#include "reports/kit/designer/DesignerPrinting.h"
#include "reports/kit/designer/winReportDesigner.h"

#include "BenchMemory.h"
#include "BenchReportDocument.h"
#include "BenchWindowMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace RKT_Doriza;

namespace {

// Exports one shared generated document twice, as HTML files and through a PDF printer, and
// reports output size and memory growth as counters. The last callback in main installs the fonts,
// stores the memory baseline and resets the peak. Each benchmark then fetches the document from
// report() before its timed loop, writes into a temporary directory of its own and calls
// recordMemory at the end. The peak is not reset in between, so a benchmark's growth figure
// includes what an earlier one reached.
constexpr int kPages = 200;
constexpr int kRows = 40;
constexpr int kColumns = 6;

DocumentPtr report()
{
    // The first caller builds the document and later callers share it, so its cost falls outside
    // both timed loops.
    static const DocumentPtr document = MakeBenchGridReport(
        {kPages, kRows, kColumns, 595, 842, 92, 19, 90, 560, QStringLiteral("Spot %1.%2 channel %3 truss %4"), 5});
    return document;
}

// Stays 0 until main's callback sets it; with 0, the counter would show the whole peak and not the
// growth.
int64_t gResidentBefore = 0;

void recordMemory(benchmark::State& state)
{
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - gResidentBefore) / (1024.0 * 1024.0);
}

void BM_ExportHTML(benchmark::State& state)
{
    const DocumentPtr document = report();
    QTemporaryDir dir;
    for (auto _ : state)
        winReportDesigner::ExportHTMLPages(document, FolderItem(dir.path()));
    state.counters["files"] = double(QDir(dir.path()).entryList(QDir::Files).size());
    recordMemory(state);
}

void BM_PrintToPDFPrinter(benchmark::State& state)
{
    const DocumentPtr document = report();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    for (auto _ : state) {
        // A new printer for each pass, because the job takes ownership of it below.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setResolution(300);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setFullPage(false);
        // Resolution and page size have to be set before this, since the pixel size follows from
        // them: roughly 2,480 by 3,508 for A4 at 300 dpi.
        const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
        auto job = DesignerPrinting::PrinterJob(std::move(printer));
        const auto order = DesignerPrinting::PageOrder(0, 0, document->PageCount(), 1);
        DesignerPrinting::PrintPages(document, order, paper.width(), paper.height(), *job);
        // Ends the job inside the timed pass and before the file size is read.
        job.reset();
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    recordMemory(state);
}

BENCHMARK(BM_ExportHTML)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PrintToPDFPrinter)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, {}, [] {
        AppFonts::Install();
        // Taken after the fonts are installed, so their memory counts as baseline and not as
        // growth.
        gResidentBefore = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
    });
}
