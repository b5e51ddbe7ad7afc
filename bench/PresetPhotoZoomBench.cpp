// 100 display steps of the preset photo zoom window over a channel list of 500
// rows, each row with a 1600 x 1200 photo of its own and every other one
// without (falling back to a preset photo): each step selects the next row,
// which loads the row's photos, draws one and highlights the channel
// (target < 30 ms a step).

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "photos/zoom/windPresetPhotoZoom.h"

#include "BenchWindowMain.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

// Each colour component wraps at 256: pixel (300, 10) becomes red 44, green 10, blue 54.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // The cast relies on Format_RGB32 storing four bytes a pixel, the size of a QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return image;
}

struct View : IPresetPhotoZoomSource {
    View()
    {
        grid.Cols(8);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        pattern(1600, 1200).save(&buffer, "JPEG", 85);
        const QString drawing
            = QStringLiteral("1\r\n633,475\r\n0,0,False\r\n3,100,100,100,0,0,255,1,0,0,0,0,0,1,50,50,0,False,False,7\r\n");
        // Even i gives a row with photo, caption and drawing, odd i a row without, 250 of each: i
        // = 0 is channel 1 with "CHAN(1)" in column 7, i = 1 is channel 2 with "1".
        for (int i = 0; i < 500; ++i) {
            auto r = std::make_shared<ListRow>(&grid);
            r->CellText(0, QString::number(i + 1));
            r->CellText(2, QStringLiteral("Spot"));
            r->CellText(7, i % 2 ? QStringLiteral("1") : QStringLiteral("CHAN(1)"));
            if (i % 2 == 0) {
                r->CellTag(8, bytes);
                r->CellText(9, QStringLiteral("caption"));
                r->CellText(10, drawing);
            }
            grid.AppendRow(r);
        }
        // The preset's fallback picture is already decoded, whereas the rows carry JPEG bytes.
        slot.Picture = pattern(1600, 1200);
        slot.VectorData = drawing;
    }
    ListSheet* ChannelGrid() override { return &grid; }
    PresetZoomSlot PresetPhoto(int64_t n) const override { return n == 1 ? slot : PresetZoomSlot{}; }
    bool GetFollowConsole() const override { return true; }
    CReferenceImagePtr GetReferenceImage(int64_t) const override { return nullptr; }
    void Action_SetPhotoModePreset() override {}
    void Action_SetPhotoModeChannel() override {}
    void DisplayPresetPhoto(int64_t) override {}
    void DisplayChannelPhoto(int64_t, int64_t) override {}

    ListSheet grid;
    PresetZoomSlot slot;
};

void BM_DisplaySteps(benchmark::State& state)
{
    View view;
    // Declared after view, so the window is destroyed first and its callback never returns a
    // dangling pointer.
    windPresetPhotoZoom window([&]() -> IPresetPhotoZoomSource* { return &view; }, nullptr);
    window.resize(1200, 800);
    window.show();
    window.ShowWindow(true, 1, true);
    for (auto _ : state) {
        // Goes back to the top in each iteration, so the 100 next steps end on row 101 of 500,
        // well before the end of the list.
        window.UserActionDispatch(QStringLiteral("Select First Channel"), QString());
        for (int i = 0; i < 100; ++i) {
            window.UserActionDispatch(QStringLiteral("Select Next Channel"), QString());
            // repaint() draws at once, where update() could merge several steps into one paint.
            window.repaint();
        }
    }
    // The 101 counts the first selection plus the 100 next steps. Rate and invert together give
    // seconds per step: 3 iterations are 303 steps, so 6.06 s would read 0.02.
    state.counters["s_per_step"]
        = benchmark::Counter(double(state.iterations()) * 101, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DisplaySteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
