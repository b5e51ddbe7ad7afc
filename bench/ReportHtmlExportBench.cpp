// The program report designer's HTML export of a generated 1,000-page report
// (US Letter, each page 45 rows of five texts and a ruled box): one file per
// page, written whole and renamed into place. Target: under 10 s.
//
//   build-test/bench/bench_ReportHtmlExportBench
#include "platform/graphics/AppFonts.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/winReportDesignerORV.h"

#include "BenchMemory.h"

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
    static const DocumentPtr document = [] {
        auto style = std::make_shared<StyleSet>();
        style->TextFont(QStringLiteral("Arial"));
        style->TextSize(9);
        auto built = std::make_shared<Document>();
        for (int p = 0; p < kPages; ++p) {
            auto page = std::make_shared<Page>(612, 792, style);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    page->Append(std::make_shared<TextItem>(
                        QStringLiteral("Fixture %1.%2 channel %3 LX%4").arg(p).arg(r).arg(c).arg(r % 7), 20 + c * 114.0,
                        30 + r * 16.0, 110, 12));
            page->Append(std::make_shared<RectItem>(18, 28, 576, kRows * 16.0 + 4));
            built->AppendPage(page);
        }
        return built;
    }();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::Install();
    gResidentBefore = BenchMemory::ResidentBytes();
    BenchMemory::ResetPeakResident();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
