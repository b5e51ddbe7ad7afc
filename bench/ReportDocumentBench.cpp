// The report document model on a generated report: 300 A4 pages, each with
// 40 band groups of six wrapped texts that grow to their notes (auto height),
// and 20 distinct 12-megapixel JPEG photos placed 200 times (four on each of
// the first 50 pages). Measures, one iteration each:
//   - the bounds of every group (every text measured),
//   - painting the first page (four photos) at zoom 1, cold and again,
//   - the HTML export (one file per page) and its largest file,
//   - the PDF export of the whole document,
// and the peak resident memory growth from before the document was built.
//
//   build-test/bench/bench_ReportDocumentBench

#include "reports/kit/document/Document.h"
#include "reports/kit/document/GraphicsRenderer.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/HTMLRenderer.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/PictureCache.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/document/View.h"
#include "reports/kit/pdf/Renderer.h"
#include "platform/graphics/AppFonts.h"
#include "platform/graphics/FwPicture.h"
#include "platform/graphics/QPainterGraphics.h"

#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace RKT_Doriza;

namespace {

// Builds one large report document and times measuring its groups, painting a page, and exporting
// it to HTML and PDF. The report() function makes the document on its first call, and all the
// benchmarks share it, each calling it before its timed loop so that the build is not measured.
// The memory baseline is taken in main before anything is built, and recordMemory compares the
// process peak with it, so the growth figures accumulate from one benchmark to the next.
constexpr int kPages = 300;
constexpr int kGroupsPerPage = 40;
constexpr int kTextsPerGroup = 6;
constexpr int kPhotos = 20;
// At four to a page the placements fill 50 pages, and each of the 20 photos is used ten times.
constexpr int kPlacements = 200;

// A 4000 × 3000 photo-like picture: smooth shading with grain, as a camera gives.
QByteArray photo(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator gen(quint32(seed + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grain from 0 to 23 is added to the shading, and the masks wrap the sum: red at x =
            // 3999 with seed 1 is 249 + 20 + 23 = 292 at most, which becomes 36.
            const int grain = int(gen.bounded(24));
            line[x]
                = qRgb((x / 16 + seed * 20 + grain) & 0xFF, (y / 12 + grain) & 0xFF, ((x + y) / 28 + seed * 7 + grain) & 0xFF);
        }
    }
    return FwPicture::fromImage(image, 90).bytes();
}

struct Report {
    DocumentPtr document;
    // Sum of the encoded sizes of the 20 distinct photos, not of their 200 placements.
    double photoMegabytes = 0;
};

Report& report()
{
    // The lambda runs once, at the first call; whichever benchmark runs first pays for the build.
    static Report r = [] {
        Report built;
        std::vector<FwPicture> photos;
        for (int i = 0; i < kPhotos; ++i) {
            photos.push_back(FwPicture::fromBytes(photo(i)));
            built.photoMegabytes += double(photos.back().bytes().size()) / (1024.0 * 1024.0);
        }
        // One style set serves all pages, so a change to it would reach the whole document.
        auto shared = std::make_shared<StyleSet>();
        shared->TextFont(QStringLiteral("Arial"));
        shared->TextSize(9);
        built.document = std::make_shared<Document>();
        int placed = 0;
        for (int p = 0; p < kPages; ++p) {
            auto page = std::make_shared<Page>(595.28, 841.89, shared);
            for (int g = 0; g < kGroupsPerPage; ++g) {
                // Groups start 20 apart, from 20 down to 800, within the page height of 841.89.
                auto group = std::make_shared<GroupItem>(20, 20 + g * 20.0);
                for (int t = 0; t < kTextsPerGroup; ++t) {
                    // Texts are 58 wide at steps of 60, leaving a gap of 2. The sentence is far
                    // too long for that width, so it wraps and must grow beyond the initial height
                    // of 10.
                    auto text = std::make_shared<TextItem>(
                        QStringLiteral("Spot %1.%2 gobo %3, note: check focus and colour after the %4 preset update")
                            .arg(p)
                            .arg(g)
                            .arg(t)
                            .arg(g % 7),
                        t * 60.0, 0, 58, 10);
                    text->WrapLines(true);
                    text->AutoAdjustHeight(true);
                    group->Append(text);
                }
                page->Append(group);
            }
            // The count in placed runs on across pages, so the loop stops adding photos after page
            // 50. Photos sit two by two: i = 3 lands at 480, 100. The left column retains the
            // aspect ratio and the right does not, so both settings are exercised.
            for (int i = 0; i < 4 && placed < kPlacements; ++i, ++placed) {
                auto image = std::make_shared<ImageItem>(photos[size_t(placed % kPhotos)], 380 + (i % 2) * 100, 20 + (i / 2) * 80,
                                                         96, 72);
                image->RetainAspectRatio(i % 2 == 0);
                page->Append(image);
            }
            built.document->AppendPage(page);
        }
        return built;
    }();
    return r;
}

int64_t gResidentBefore = 0;

void recordMemory(benchmark::State& state)
{
    // The peak is not reset between benchmarks, so a later figure is never below an earlier one
    // and includes the cost of building the document.
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - gResidentBefore) / (1024.0 * 1024.0);
}

void BM_AllGroupBounds(benchmark::State& state)
{
    Report& r = report();
    for (auto _ : state) {
        // Only groups are summed; the cast skips the photos on the first pages. Passing the total
        // to DoNotOptimize keeps the measuring from being dropped as unused.
        double total = 0;
        for (int64_t p = 0; p < r.document->PageCount(); ++p)
            for (const ItemPtr& item : r.document->Page(p)->Items())
                if (std::dynamic_pointer_cast<GroupItem>(item))
                    total += item->Bounds().Height();
        benchmark::DoNotOptimize(total);
    }
    state.counters["groups"] = double(kPages * kGroupsPerPage);
    recordMemory(state);
}

double paintFirstPage(QImage& canvas)
{
    const PagePtr page = report().document->Page(0);
    auto view = std::make_shared<View>();
    view->Scale = 1;
    view->ViewLeft = 10;
    view->ViewTop = 10;
    QElapsedTimer timer;
    // Started after the page is fetched, so a first call to report() would not count as painting.
    timer.start();
    QPainter painter(&canvas);
    QPainterGraphics g(painter);
    GraphicsRenderer renderer(&g);
    RenderContainerItems(page, &renderer, view);
    // Ended before the clock is read, so finishing the painter belongs to the measured time.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_PaintPageWithFourPhotos(benchmark::State& state)
{
    report();
    QImage canvas(620, 870, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Emptying the cache makes the first paint cold; the second finds whatever the first left
        // there.
        PictureCache::Clear();
        const double cold = paintFirstPage(canvas);
        const double again = paintFirstPage(canvas);
        state.counters["first_paint_ms"] = cold;
        state.counters["repaint_ms"] = again;
    }
    recordMemory(state);
}

void BM_HTMLExport(benchmark::State& state)
{
    Report& r = report();
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int64_t p = 0; p < r.document->PageCount(); ++p) {
            const PagePtr page = r.document->Page(p);
            auto view = std::make_shared<View>();
            view->Scale = 1;
            view->ViewWidth = int64_t(page->Width());
            view->ViewHeight = int64_t(page->Height());
            // Each page gets its own renderer and file, with the number padded to three digits:
            // page_001.html to page_300.html.
            HTMLRenderer renderer(FolderItem(dir.filePath(QStringLiteral("page_%1.html").arg(p + 1, 3, 10, QLatin1Char('0')))));
            page->Render(&renderer, view);
        }
    }
    qint64 largest = 0;
    for (const QFileInfo& file : QDir(dir.path()).entryInfoList(QDir::Files))
        largest = std::max(largest, file.size());
    state.counters["largest_file_MB"] = double(largest) / (1024.0 * 1024.0);
    recordMemory(state);
}

void BM_PDFExport(benchmark::State& state)
{
    Report& r = report();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        // Destroyed at the end of the iteration, so the renderer is gone before the file size is
        // read below.
        RKT_DorizaDynaPDF::Renderer renderer{FolderItem(path)};
        auto view = std::make_shared<View>();
        view->Scale = 1;
        r.document->Render(&renderer, view);
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    // Set beside file_MB, this shows whether photos are repeated in the file: storing every
    // placement would take about ten times this figure.
    state.counters["photos_MB"] = r.photoMegabytes;
    recordMemory(state);
}

// UseRealTime reports elapsed time instead of processor time.
BENCHMARK(BM_AllGroupBounds)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PaintPageWithFourPhotos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_HTMLExport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PDFExport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, {}, [] {
        // Fonts are installed before the baseline is read, so their memory does not count as
        // growth of the document.
        AppFonts::Install();
        gResidentBefore = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
    });
}
