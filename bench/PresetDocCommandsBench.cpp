// The preset documentation's snapshot commands on entries with large photos:
// how much a "Change Preset Set" over a preset with 200 channel entries (two
// 300 KB photos each) adds to the undo history, and how long a renumbering of
// 1,000 presets with photos takes, from loading the entries to the written
// order.
//
//   build-test/bench/bench_PresetDocCommandsBench

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetOrder.h"
#include "presets/commands/CmdEditPresetSet.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchOpenShow.h"
#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using BenchShow = BenchOpenShow;

// A real JPEG of noise (which does not compress) of at least `bytes` bytes.
FwPicture photo(int bytes)
{
    // The size is the seed: equal sizes give the same noise on every run, and sizes one byte apart
    // give different pictures.
    QRandomGenerator gen{quint32(bytes)};
    // There is no upper limit; the side grows by 64 pixels until the encoded JPEG is big enough,
    // so the result is usually somewhat larger than asked.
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

// Makes an unsaved record for both benchmarks. An empty preset UUID makes it a preset, any other a
// channel entry of that preset.
std::shared_ptr<CPresetData_PresetInfo> entry(BenchShow& show, const QString& presetUUID, int64_t order)
{
    auto e = std::make_shared<CPresetData_PresetInfo>(show.db, CPresetData_PresetInfo::kTableName);
    e->IsChannelEntry = !presetUUID.isEmpty();
    e->PresetUUID = presetUUID;
    e->PresetType = QStringLiteral("Focus Palette");
    // IDs run against the order: order 1 gets ID 999 and order 1000 gets ID 0.
    e->PresetID = QString::number(1000 - order);
    e->PresetOrder = order;
    e->Scenery = QStringLiteral("Act 1");
    return e;
}

void BM_ChangePresetSet(benchmark::State& state)
{
    for (auto _ : state) {
        // Each iteration gets a new show, since the command changes the entries it runs on;
        // building it is kept out of the time.
        state.PauseTiming();
        BenchShow show;
        auto preset = entry(show, {}, 1);
        preset->Save();
        // The extra byte changes the seed in photo(), so the two photos of an entry are not the
        // same picture.
        const FwPicture a = photo(300 * 1024), b = photo(300 * 1024 + 1);
        // One transaction around the 200 saves, which would otherwise be committed one by one.
        show.db->SQLExecute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 200; ++i) {
            auto c = entry(show, preset->UUID, 0);
            c->Image1 = a;
            c->Image2 = b;
            c->Save();
        }
        show.db->SQLExecute(QStringLiteral("COMMIT"));
        // Read after the set-up: the preset and both pictures are alive here and at the second
        // reading, so they cancel out of the difference.
        const int64_t heapBefore = BenchMemory::HeapInUse();
        state.ResumeTiming();

        auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Change Preset Set"));
        {
            // The caller's records: loaded with their photos, dropped once handed over.
            auto p = std::make_shared<CPresetData_PresetInfo>(preset->UUID, show.db, CPresetData_PresetInfo::kTableName);
            p->Scenery = QStringLiteral("Act 2");
            group->AppendCommand(std::make_shared<CmdEditPresetSet>(p));
            // One command per channel entry on top of the preset's own, 201 in the group, which
            // undo as a single step.
            for (const auto& c : p->GetChannels()) {
                c->Scenery = QStringLiteral("Act 2");
                group->AppendCommand(std::make_shared<CmdEditPresetChannel>(c));
            }
        }
        CommandHistory::ExecuteCommand(group);
        // Drops the local reference, so that the heap reading below counts only what the history
        // itself keeps alive.
        group.reset();

        state.PauseTiming();
        // Written in every iteration, so the reported figure is that of the last one.
        state.counters["undo_stack_MB"] = double(BenchMemory::HeapInUse() - heapBefore) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
}

void BM_SortPresets(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchShow show;
        const FwPicture a = photo(100 * 1024);
        QStringList uuids;
        show.db->SQLExecute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 1000; ++i) {
            // Created from order 1000 down to 1, so uuids ends up sorted by ascending ID.
            auto p = entry(show, {}, 1000 - i);
            p->Image1 = a;
            p->Save();
            uuids << p->UUID;
        }
        show.db->SQLExecute(QStringLiteral("COMMIT"));
        state.ResumeTiming();

        auto group = std::make_shared<CmdGrpEditPresetOrder>(QStringLiteral("Order by Preset ID"));
        group->mCurrentSort = QStringLiteral("Preset ID");
        for (int i = 0; i < uuids.size(); ++i) {
            // Loading each record by its UUID is deliberately inside the timed part, as a
            // renumbering has to read the entries before it can write them.
            auto p = std::make_shared<CPresetData_PresetInfo>(uuids[uuids.size() - 1 - i], show.db,
                                                              CPresetData_PresetInfo::kTableName);
            p->PresetOrder = i + 1;
            group->AppendCommand(std::make_shared<CmdEditPresetOrder>(p));
        }
        CommandHistory::ExecuteCommand(group);
    }
}

} // namespace

// Few iterations, because each one fills a whole show with photos, which takes real time even
// though it is not counted.
BENCHMARK(BM_ChangePresetSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortPresets)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
