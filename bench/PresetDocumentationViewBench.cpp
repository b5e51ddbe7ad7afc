// The preset documentation view on a large show: 2,000 presets with 25
// channel entries each; the first 200 presets carry two 500 KB photos, and so
// do the 25 channel entries of the preset that is selected. Measures a
// rebuild of the preset list, the selection of that preset (channel list with
// photo marks) and the heap the view holds afterwards.
//
//   build-test/bench/bench_PresetDocumentationViewBench

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListSheet.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchOpenShow.h"
#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times the view against one large show, built on first use and shared by all three benchmarks
// together with a single view. The rebuild benchmark has to run first: it alone creates the view
// and ties it to the show, and the two selection benchmarks use that view without making one. Each
// reads or selects through the view's own lists, and main destroys the view at the end. These
// sizes give 2,000 presets and 50,000 channel entries.
constexpr int kPresets = 2000;
constexpr int kChannels = 25;
constexpr int kPresetsWithPhotos = 200;

using BenchShow = BenchOpenShow;

// A real JPEG of noise (which does not compress) of at least `bytes` bytes.
FwPicture photo(int bytes)
{
    // Seeded with the size, so every run works on the same picture.
    QRandomGenerator gen{quint32(bytes)};
    for (int side = 256;; side += 64) {
        QImage img(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                img.setPixel(x, y, gen.generate());
        FwPicture p = FwPicture::fromImage(img, 95);
        if (p.bytes().size() >= bytes)
            return p;
    }
}

// Fills the show on the first call and returns the same one afterwards. Callers call it before
// their timed loop, so the filling is not measured. The object is never deleted and lives until
// the process ends.
BenchShow& show()
{
    static BenchShow* s = [] {
        auto* b = new BenchShow;
        const FwPicture picture = photo(500 * 1024);
        // 52,000 saves in one transaction; committing each on its own would dominate the start-up.
        b->db->BeginTransaction();
        for (int p = 0; p < kPresets; ++p) {
            auto preset = std::make_shared<CPresetData_PresetInfo>(b->db, CPresetData_PresetInfo::kTableName);
            preset->PresetType = QStringLiteral("Color");
            preset->PresetID = QString::number(p + 1);
            preset->PresetIDAsNumeric = p + 1;
            preset->PresetName = QStringLiteral("Preset %1").arg(p + 1);
            // The order runs backwards: the first preset made gets 2000 and the last gets 1, which
            // puts the last one at the top of the list.
            preset->PresetOrder = kPresets - p;
            preset->Priority = p % 7;
            if (p < kPresetsWithPhotos) {
                preset->Image1 = picture;
                preset->Image2 = picture;
            }
            preset->Save();
            for (int c = 0; c < kChannels; ++c) {
                auto channel = std::make_shared<CPresetData_PresetInfo>(b->db, CPresetData_PresetInfo::kTableName);
                channel->IsChannelEntry = true;
                channel->PresetUUID = preset->UUID;
                channel->ChannelNumber = c + 1;
                channel->FixtureNumber = c + 1;
                // Marks about a third of the entries, shifted by preset: preset 0 has 9 of its 25
                // focused.
                channel->IsFocused = (c + p) % 3 == 0;
                if (p == kPresets - 1) { // the first listed preset
                    channel->Image1 = picture;
                    channel->Image2 = picture;
                }
                channel->Save();
            }
        }
        b->db->Commit();
        return b;
    }();
    return *s;
}

// Holds the shared view in a function static, empty until BM_RebuildPresetList fills it and
// emptied again by main.
std::unique_ptr<cntPresetDocumentation>& view()
{
    static std::unique_ptr<cntPresetDocumentation> v;
    return v;
}

void BM_RebuildPresetList(benchmark::State& state)
{
    BenchShow& s = show();
    if (!view()) {
        view() = std::make_unique<cntPresetDocumentation>();
        // Connects the show to the view, which must be done before the lists are filled.
        s.view = view().get();
    }
    // The peak is reset before the starting figure is read, so memory used while the show was
    // filled does not count as growth.
    BenchMemory::ResetPeakResident();
    const int64_t before = BenchMemory::ResidentBytes();
    for (auto _ : state)
        view()->UpdatePresetList();
    state.counters["rows"] = double(view()->listPresets()->Rows());
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
}

void BM_SelectPreset(benchmark::State& state)
{
    show();
    ListSheet* list = view()->listPresets();
    BenchMemory::ResetPeakResident();
    const int64_t before = BenchMemory::ResidentBytes();
    for (auto _ : state) {
        list->SelectRow(0);
        state.PauseTiming();
        // Clears the selection outside the timing, so that each timed SelectRow(0) is a real
        // change and not a repeat on a selected row.
        list->SelectNone();
        state.ResumeTiming();
    }
    state.counters["channels"] = double(view()->listChannels()->Rows());
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
}

void BM_SelectChannelWithPhotos(benchmark::State& state)
{
    show();
    // Selected once before the loop: row 0 is the preset whose 25 channel entries hold photos, and
    // its channel list must be filled before a channel can be picked.
    view()->listPresets()->SelectRow(0);
    for (auto _ : state)
        view()->Action_SelectChannelFixture(1, 0);
}

} // namespace

// Benchmarks run in the order they are registered, so this one has to stay first for the view to
// exist in the others.
BENCHMARK(BM_RebuildPresetList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SelectPreset)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SelectChannelWithPhotos)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    // The callback destroys the view. Left to its static, it would live on until after main
    // returns, and a widget must not outlast its QApplication.
    return RunWindowBenchmarks(argc, argv, [] { view().reset(); });
}
