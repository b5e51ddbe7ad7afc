// The swap-out view on a channel used in 300 presets, each with four preset
// and four channel photos of about 300 KB: building the list, selecting a row
// with its photos, and ticking all 300 focus flags as one step, with the heap
// the view holds after the list is built.
//
//   build-test/bench/bench_SwapOutViewBench

#include "commands/CommandHistory.h"
#include "db/SQLiteTransaction.h"
#include "presets/swapout/cntSwapOut.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchMemory.h"
#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <QImage>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

// Three benchmarks share one filled show, built by the first of them and kept until the process
// ends. Each one makes its own cntSwapOut, puts its address in the show's view pointer so that
// viewSwapOut() answers with it, and sets the pointer back to null before the local view goes. The
// loops drive the view through PopulatePresetList or through UserActionDispatch with a command
// name and a text value. The presets are numbered 1 to kPresets, which the row selection counts
// on.
constexpr int kPresets = 300;

// A real JPEG of noise (which does not compress) of at least `bytes` bytes.
FwPicture photo(int bytes, quint32 seed)
{
    // The fixed seed gives the same pixels on each run, so the photo size does not vary between
    // runs.
    QRandomGenerator gen{seed};
    // There is no upper limit: the side grows by 32 until the encoded picture is large enough,
    // each try drawing fresh noise from the same generator.
    for (int side = 256;; side += 32) {
        QImage img(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                img.setPixel(x, y, gen.generate());
        FwPicture p = FwPicture::fromImage(img, 95);
        if (p.bytes().size() >= bytes)
            return p;
    }
}

struct SwapShow : BenchShowWindow {
    SwapShow()
    {
        // Encoded once and then assigned to eight picture fields for each i, 2,400 in all, so the
        // costly noise search runs a single time.
        const FwPicture big = photo(300 * 1024, 7);
        CommandHistory::SetMakeDocumentDirtyHandler([] {});
        // All 600 saves belong to one transaction; outside one, SQLite commits each write on its
        // own, which is far slower.
        SQLiteTransaction transaction(db);
        for (int i = 1; i <= kPresets; ++i) {
            auto preset = std::make_shared<CPresetData_PresetInfo>(db, CPresetData_PresetInfo::kTableName);
            preset->PresetType = QStringLiteral("IP");
            preset->PresetID = QString::number(i);
            preset->PresetName = QStringLiteral("Preset %1").arg(i);
            for (FwPicture* p : {&preset->Image1, &preset->Image2, &preset->Image3, &preset->Image4})
                *p = big;
            preset->Save();
            // The channel's use of the preset is a second record in the same table, marked by
            // IsChannelEntry and tied to the first by PresetUUID.
            auto e = std::make_shared<CPresetData_PresetInfo>(db, CPresetData_PresetInfo::kTableName);
            e->IsChannelEntry = true;
            e->PresetUUID = preset->UUID;
            e->PresetType = preset->PresetType;
            e->PresetID = preset->PresetID;
            e->PresetName = preset->PresetName;
            e->ChannelNumber = 101;
            e->FixtureNumber = 1;
            e->PresetOrder = i;
            for (FwPicture* p : {&e->Image1, &e->Image2, &e->Image3, &e->Image4})
                *p = big;
            e->Save();
        }
        transaction.Commit();
    }
    ISwapOutView* viewSwapOut() override { return view; }
    ISwapOutView* view = nullptr;
};

SwapShow& show()
{
    // Built on the first call, which each benchmark makes before its timed loop, so filling the
    // database is not in any measured time.
    static SwapShow s;
    return s;
}

void BM_BuildList(benchmark::State& state)
{
    SwapShow& s = show();
    cntSwapOut view;
    s.view = &view;
    view.InitView();
    // Taken after InitView, so the growth leaves out the view's own setup. It is read again after
    // all ten builds, not after the first.
    const int64_t before = BenchMemory::HeapInUse();
    for (auto _ : state) {
        view.PopulatePresetList(101, true, true);
        benchmark::DoNotOptimize(view.Rows().size());
    }
    state.counters["rows"] = double(view.Rows().size());
    state.counters["heapMB"] = double(BenchMemory::HeapInUse() - before) / (1024.0 * 1024.0);
    s.view = nullptr;
}
BENCHMARK(BM_BuildList)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_SelectRowWithPhotos(benchmark::State& state)
{
    SwapShow& s = show();
    cntSwapOut view;
    s.view = &view;
    view.InitView();
    view.UserActionDispatch(QStringLiteral("Display Channel"), QStringLiteral("101"));
    int64_t row = 0;
    for (auto _ : state) {
        // Gives 1 to 300 and then starts over; the 30 iterations select 1 to 30, a different
        // preset each time.
        view.UserActionDispatch(QStringLiteral("Select Preset"), QString::number(row % kPresets + 1));
        ++row;
    }
    state.counters["channelPhotos"] = double(view.mNumberOfChannelPhotos);
    s.view = nullptr;
}
BENCHMARK(BM_SelectRowWithPhotos)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_FocusAllListed(benchmark::State& state)
{
    SwapShow& s = show();
    cntSwapOut view;
    s.view = &view;
    view.InitView();
    view.UserActionDispatch(QStringLiteral("Display Channel"), QStringLiteral("101"));
    // The value flips on each pass, true, false, true, false over the four iterations, so no
    // iteration sends the value the one before it set.
    bool focused = true;
    for (auto _ : state) {
        view.UserActionDispatch(QStringLiteral("Set Channel Focussed"),
                                focused ? QStringLiteral("true") : QStringLiteral("false"));
        focused = !focused;
    }
    // The history is reached through static calls and outlives this function, so it is emptied
    // while the local view still exists.
    CommandHistory::ClearCommandHistory();
    s.view = nullptr;
}
BENCHMARK(BM_FocusAllListed)->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
