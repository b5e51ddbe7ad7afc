// The report design canvas with 12 bands × 50 items on an 800 × 600 canvas:
// a full paint (target < 15 ms), one drag step of a selected item (< 20 ms),
// one undo snapshot (< 5 ms), and 26 undos followed by 26 redos (< 1 s).
//
//   build-test/bench/bench_DesignCanvasBench

#include "platform/graphics/QPainterGraphics.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace PAF_PrintKit;

// Times painting, dragging, snapshots and undo on a report design canvas. Each benchmark builds
// its own BenchCanvas, whose constructor fills the page with bands of items from makeItem(), so
// none inherits changes from another. Painting goes into an image in memory, and mouse and undo
// work is driven by direct calls. The undo benchmark moves entries between the two lists itself:
// it takes a snapshot, files it in the other list and restores the entry.
constexpr int kBands = 12;
constexpr int kItems = 50;

std::shared_ptr<PrintItem> makeItem(DesignCanvas& canvas, int i)
{
    std::shared_ptr<PrintItem> item;
    // i runs over the whole page, 0 to 599, so the six kinds rotate on across the bands: band 1
    // begins with item 50, a rectangle, since 50 % 6 = 2.
    switch (i % 6) {
    case 0: {
        auto text = std::make_shared<PrintText>(&canvas);
        text->Data = QStringLiteral("Channel %1").arg(i);
        item = text;
        break;
    }
    case 1: {
        auto field = std::make_shared<PrintField>(&canvas);
        field->FieldName = field->Data = QStringLiteral("Fixtures.Channel");
        item = field;
        break;
    }
    case 2: item = std::make_shared<PrintRect>(&canvas); break;
    case 3: item = std::make_shared<PrintOval>(&canvas); break;
    case 4: {
        auto line = std::make_shared<PrintLine>(&canvas);
        line->X2 = 40;
        line->Y2 = 4;
        item = line;
        break;
    }
    default: item = std::make_shared<PrintImage>(&canvas); break;
    }
    // Ten items to a row: item 123 gets Left 3 * 50 = 150 and, by whole-number division, Top 12 *
    // 16 = 192.
    item->Left = double(i % 10) * 50;
    item->Top = double(i / 10) * 16;
    item->Width = 48;
    item->Height = 14;
    item->SetUIDUnchecked(QStringLiteral("Item%1").arg(i));
    return item;
}

struct BenchCanvas {
    // A restored page checks for items outside every band and says so; no one
    // is there to answer a box during a measurement.
    ScriptedPrompts prompts;
    // Declared after prompts, which it refers to, and before the canvas, so that the scripted
    // prompts are in force for the canvas's whole life.
    ScopedPrompts scoped{prompts};
    DesignCanvas canvas;
    BenchCanvas()
    {
        canvas.resize(800, 600);
        canvas.Reset(612, 792, 36, 36, 72, 36);
        BandList bands;
        for (int b = 0; b < kBands; ++b) {
            auto band = std::make_shared<PrintBand>(&canvas);
            band->BandType = b == 0 ? QStringLiteral("Header") : QStringLiteral("Body");
            band->Top = b * 100;
            band->Height = 90;
            band->Width = 612;
            for (int i = 0; i < kItems; ++i)
                band->AppendItem(makeItem(canvas, b * kItems + i));
            bands.push_back(band);
        }
        canvas.ReplaceBands(bands);
        canvas.AdjustBands();
    }
};

void BM_FullPaint(benchmark::State& state)
{
    BenchCanvas bench;
    QImage surface(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&surface);
        QPainterGraphics g(painter);
        bench.canvas.Event_Paint(g);
    }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State& state)
{
    BenchCanvas bench;
    DesignCanvas& canvas = bench.canvas;
    const auto item = canvas.aroBands[1]->Items()->at(0);
    // The selection and hover state is set by hand before the press, since no pointer moves over
    // the canvas here.
    item->Selected = true;
    canvas.oMouseInBand = canvas.aroBands[1];
    canvas.oHoverOverItem = item;
    canvas.Event_MouseDown(100, 200);
    QImage surface(800, 600, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // Step 0 goes to x = 101, step 1 back to 100, and so on. Each step moves the pointer by
        // one, and it stays near its start however many iterations run.
        const int dx = (step++ % 2) ? -1 : 1;
        canvas.Event_MouseDrag(100 + (dx > 0 ? 1 : 0), 200);
        // The step's repaint, as the window would do it.
        QPainter painter(&surface);
        QPainterGraphics g(painter);
        canvas.Event_Paint(g);
    }
    canvas.Event_MouseUp(100, 200);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

void BM_UndoSetup(benchmark::State& state)
{
    BenchCanvas bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.canvas.UndoSetup());
}
BENCHMARK(BM_UndoSetup)->Unit(benchmark::kMillisecond);

void BM_26UndosAnd26Redos(benchmark::State& state)
{
    BenchCanvas bench;
    DesignCanvas& canvas = bench.canvas;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.ClearUndoHistory();
        // Nothing changes between the calls, so the 26 entries hold the same page under different
        // names.
        for (int i = 0; i < 26; ++i)
            canvas.UndoAdd(QStringLiteral("Step %1").arg(i));
        state.ResumeTiming();
        // The history keeps at most 26 entries; every one is undone, then redone.
        while (!canvas.aroUndo.empty()) {
            auto entry = canvas.aroUndo.back();
            canvas.aroUndo.pop_back();
            // The snapshot must be taken before RestoreUndo() replaces the page, or redo would
            // lead back to the restored state. It takes over the entry's name, so the step is
            // called the same in either list.
            auto current = canvas.UndoSetup();
            current->Action = entry->Action;
            canvas.RedoAdd(current);
            canvas.RestoreUndo(*entry);
        }
        // Undo went from Step 25 down to Step 0, so Step 0 is now last in the redo list and comes
        // off first.
        while (!canvas.aroRedo.empty()) {
            auto entry = canvas.aroRedo.back();
            canvas.aroRedo.pop_back();
            auto current = canvas.UndoSetup();
            current->Action = entry->Action;
            canvas.UndoAdd(current);
            canvas.RestoreUndo(*entry);
        }
    }
}
BENCHMARK(BM_26UndosAnd26Redos)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this when QApplication is created, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EnsureStyles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
