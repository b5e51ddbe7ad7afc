// The preset photo HUD canvas in the two-panel layout with a 24-megapixel
// photo in each panel: the first paint (which scales both photos once) and
// 200 paints while a control group is dragged (target < 8 ms a paint after the
// first). The labels' debug lines go to a sink that drops them, so the figure
// is the canvas's own cost.

#include "photos/hud/PresetPhotoCanvasHUD.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/QPainterGraphics.h"

#include "BenchWindowMain.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<CHUDPresetZoomData> bigRecord(int seed)
{
    auto photo = std::make_shared<QImage>(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo->height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo->scanLine(y));
        for (int x = 0; x < photo->width(); ++x)
            line[x] = qRgb((x + seed) % 256, y % 256, (x + y) % 256);
    }
    auto d = std::make_shared<CHUDPresetZoomData>();
    d->Photo = photo;
    d->PhotoType = CHUDPresetZoomData::kPresetPhoto;
    d->PhotoNumber = 2;
    d->NumPhotos = 4;
    d->PhotoCaption = QStringLiteral("Stage left wide with the upstage truss in");
    d->PresetLabel = QStringLiteral("Color : 12");
    d->PresetName = QStringLiteral("Deep congo blue for the ballad");
    d->PresetNote = QStringLiteral("front wash only, sides stay in the previous colour");
    d->ItemType = QStringLiteral("CHAN");
    d->ItemNumber = QStringLiteral("101");
    return d;
}

// Paints as the paint handler does, into a screen-sized image, so the figure
// does not depend on when the offscreen platform exposes a window.
struct Fixture {
    PresetPhotoCanvasHUD canvas;
    QImage screen{1600, 900, QImage::Format_ARGB32_Premultiplied};
    Fixture()
    {
        canvas.resize(1600, 900);
        canvas.ChangeToDoublePanelLayout();
        canvas.SetPhotoPanel1(bigRecord(0));
        canvas.SetPhotoPanel2(bigRecord(50));
    }
    void paint()
    {
        QPainter painter(&screen);
        QPainterGraphics g(painter);
        canvas.PaintInto(g);
    }
};

void BM_FirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Fixture>();
        state.ResumeTiming();
        f->paint();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintsDuringADrag(benchmark::State& state)
{
    Fixture f;
    f.paint();
    // Grab panel 1's control group by its body (the separator row) and move it to and fro.
    const auto group = f.canvas.GetHUDControl(1, QStringLiteral("Panel1_Control_Group"));
    const qint64 x0 = static_cast<qint64>(group->Left()) + 160;
    const qint64 y0 = static_cast<qint64>(group->Top()) + 45;
    f.canvas.MouseDown(x0, y0);
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            f.canvas.MouseDrag(x0 + (i % 50) * 3, y0 - (i % 50) * 4);
            f.paint();
        }
    }
    f.canvas.MouseUp(x0, y0);
    state.counters["s_per_paint"]
        = benchmark::Counter(double(state.iterations()) * 200, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintsDuringADrag)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    AppResources::Init();
    DebugLog::setSink([](const QString&) {});
    return RunWindowBenchmarks(argc, argv);
}
