// A page-header logo, one stored 4000 x 1000 PNG, loaded by name 300 times as
// a report with 300 pages draws it. Every load reads and decodes the file
// again, as nothing is kept between loads. Reports the decoded copies seen
// (distinct decoded images among the 300 results) and the heap growth.
//
//   build-test/bench/bench_StoredImageBench

#include "reports/kit/styles/PrintKitStoredImages.h"

#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_LoadStoredLogo300Times(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString images = home.path() + "/com.kelm.orvane/Images";
    QDir().mkpath(images);
    // A logo of noise: the PNG barely compresses, the hardest case to decode.
    QImage logo(4000, 1000, QImage::Format_ARGB32);
    for (int y = 0; y < logo.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x)
            row[x] = qRgba(QRandomGenerator::global()->bounded(256), QRandomGenerator::global()->bounded(256),
                           QRandomGenerator::global()->bounded(256), 255);
    }
    const QString path = images + "/logo.png";
    logo.save(path);

    const int64_t heapBefore = BenchMemory::HeapInUse();
    qsizetype decoded = 0;
    for (auto _ : state) {
        QSet<qint64> images;
        for (int page = 0; page < 300; ++page) {
            const FwPicture picture = PAF_PrintKit::LoadStoredImage("logo");
            images.insert(picture.image().cacheKey());
        }
        decoded = images.size();
    }
    state.counters["decoded_copies"] = double(decoded);
    state.counters["heap_growth_MB"] = double(BenchMemory::HeapInUse() - heapBefore) / (1024.0 * 1024.0);
    state.counters["png_MB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_LoadStoredLogo300Times)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
