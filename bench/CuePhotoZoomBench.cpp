// A live resize of the cue photo zoom window over 50 sizes with a 24-megapixel
// photo and a drawing: each step fits the canvas, fits the full photo fast and
// paints (target < 20 ms a step); and the smooth fit after the last step.

#include "photos/display/PhotoDisplayCanvasHUD.h"
#include "photos/zoom/windCuePhotoZoom.h"

#include "BenchWindowMain.h"

#include <benchmark/benchmark.h>

namespace {

const QString kEnd = QStringLiteral("\r\n");

CHUDPhotoZoomInfo bigPhoto()
{
    CHUDPhotoZoomInfo info;
    info.Photo = QImage(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < info.Photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(info.Photo.scanLine(y));
        for (int x = 0; x < info.Photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    QString text = "1" + kEnd + "633,475" + kEnd + "0,0,False" + kEnd;
    for (int i = 0; i < 50; ++i)
        text += QStringLiteral("1,%1,%2,100,255,0,0,2,0,0,0,0,0,1,%3,%4,12,True,True,%5")
                    .arg(20 + i * 10)
                    .arg(30 + i * 8)
                    .arg(60 + i * 10)
                    .arg(50 + i * 8)
                    .arg(i)
                + kEnd;
    info.VectorData = text;
    info.CueNumber = QStringLiteral("12.5");
    info.CueList = QStringLiteral("Main");
    info.Caption = QStringLiteral("Stage left wide");
    info.PhotoNumber = 2;
    info.PhotoCount = 4;
    return info;
}

void BM_LiveResize(benchmark::State& state)
{
    windCuePhotoZoom window;
    window.show();
    window.DisplayCuePhoto(bigPhoto());
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            window.resize(600 + i * 26, 450 + i * 13);
            window.photoCanvas()->repaint();
        }
    }
    state.counters["s_per_step"]
        = benchmark::Counter(double(state.iterations()) * 50, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiveResize)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SettledFit(benchmark::State& state)
{
    windCuePhotoZoom window;
    window.show();
    window.resize(1920, 1080);
    const CHUDPhotoZoomInfo info = bigPhoto();
    for (auto _ : state) {
        window.DisplayCuePhoto(info);
        window.photoCanvas()->repaint();
    }
}
BENCHMARK(BM_SettledFit)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
