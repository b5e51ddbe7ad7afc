// Focus cues from first use on a large show: 1,000 Eos colour palettes with
// 30 channel entries each (every entry with a photo), tracked data of a
// 500-cue main show cue list over 300 channels. Measures "For Channels in All
// Presets" from the confirmation to the executed group, and what the undo
// history holds afterwards; and a Set change on a preset with 40 channel
// entries carrying two 500 KB photos each.
//
//   build-test/bench/bench_PresetFirstUsedCueBench

#include "commands/CDocumentPreferences.h"
#include "commands/CommandGroupBase.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/documentation/PresetDocEdits.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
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

constexpr int kPresets = 1000;
constexpr int kChannelsPerPreset = 30;
// A preset's channels are 10 apart, so its 30 entries go round these 300 channels once without a
// repeat; more entries per preset would bring duplicates.
constexpr int kChannels = 300;
constexpr int kCues = 500;

struct BenchShow : BenchOpenShow {
    // Must equal the SequenceID literal '1' in the ChannelData insert below, so that the tracked
    // rows belong to the main show sequence.
    BenchShow() { prefs->MainShowSequence = QStringLiteral("1"); }
    int64_t GetConsoleDataFormat() const override { return 3; }
};

struct TrackedHost : IPresetDocumentationHost {
    std::shared_ptr<SQLiteDatabase> tracked;
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return tracked; }
};

// A real JPEG of noise (which does not compress) of at least `bytes` bytes.
FwPicture photo(int bytes)
{
    QRandomGenerator gen{quint32(bytes)};
    // The side grows by 32 pixels until the encoded JPEG is big enough, so the result can
    // overshoot the request. The generator runs on between attempts and is not seeded again.
    for (int side = 64;; side += 32) {
        QImage img(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                img.setPixel(x, y, gen.generate());
        FwPicture p = FwPicture::fromImage(img, 95);
        if (p.bytes().size() >= bytes)
            return p;
    }
}

// Builds an unsaved record; the caller adds channel and photos and calls Save. An empty presetUUID
// makes a preset, another value a channel entry tied to that preset. The zero-based p becomes a
// one-based ID: p = 0 is palette 1, which the tracked data writes as "CP 1".
std::shared_ptr<CPresetData_PresetInfo> entry(BenchShow& show, const QString& presetUUID, int p)
{
    auto e = std::make_shared<CPresetData_PresetInfo>(show.db, CPresetData_PresetInfo::kTableName);
    e->IsChannelEntry = !presetUUID.isEmpty();
    e->PresetUUID = presetUUID;
    e->PresetType = QStringLiteral("Color Palette");
    e->PresetID = QString::number(p + 1);
    e->PresetIDAsNumeric = p + 1;
    e->PresetOrder = p + 1;
    e->Scenery = QStringLiteral("Act 1");
    return e;
}

void BM_ChannelsInAllPresets(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchShow show;
        const FwPicture picture = photo(4 * 1024);
        // One transaction holds all 31,000 saves (1,000 presets plus 30,000 entries), which would
        // otherwise be committed one by one.
        show.db->BeginTransaction();
        for (int p = 0; p < kPresets; ++p) {
            auto preset = entry(show, {}, p);
            preset->Image1 = picture;
            preset->Save();
            for (int c = 0; c < kChannelsPerPreset; ++c) {
                auto e = entry(show, preset->UUID, p);
                // Preset p = 5 gets channels 6, 16, 26 up to 296, and p = 295 wraps from 296 to 6.
                // Over the 1,000 presets each channel ends up in exactly 100 of them.
                e->ChannelNumber = (p + c * 10) % kChannels + 1;
                e->Image1 = picture;
                e->Save();
            }
        }
        show.db->Commit();
        auto data = CTrackedCueData::Create();
        auto tracked = data->Connection();
        tracked->BeginTransaction();
        auto insert = tracked->Prepare(QStringLiteral(
            "INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, DimmerLevelTracked, "
            "ParameterPreset1, ParameterPreset2) VALUES (?, 0, '1', ?, ?, ?, ?, ?)"));
        for (int ch = 1; ch <= kChannels; ++ch)
            for (int cue = 1; cue <= kCues; ++cue)
                insert->SQLExecute({ch, QString::number(cue), double(cue), cue % 3 == 0 ? 0.0 : 80.0,
                                    QStringLiteral("CP %1").arg((ch + cue) % kPresets + 1),
                                    QStringLiteral("CP %1").arg((ch * 7 + cue) % kPresets + 1)});
        tracked->Commit();

        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        prompts.answerDialog(Prompts::Button::Action);
        auto view = std::make_unique<cntPresetDocumentation>();
        auto* host = new TrackedHost;
        host->tracked = tracked;
        view->SetHost(host);
        show.view = view.get();
        // Starting from an empty history, and reading the heap only after the setup, keeps the
        // cost of building the show out of undo_growth_MB.
        CommandHistory::ClearCommandHistory();
        const int64_t heapBefore = BenchMemory::HeapInUse();
        state.ResumeTiming();

        view->UserActionDispatch(QStringLiteral("Set First Used Cue All Presets Channels"), {});

        state.PauseTiming();
        // Read while the history still holds the command; after the clear below the growth would
        // no longer show.
        state.counters["undo_growth_MB"] = double(BenchMemory::HeapInUse() - heapBefore) / (1024.0 * 1024.0);
        state.counters["undo_steps"] = CommandHistory::CanUndo() ? 1 : 0;
        CommandHistory::ClearCommandHistory();
        // The show was given the view's raw pointer, so that is cleared before the view is
        // destroyed.
        show.view = nullptr;
        view.reset();
        state.ResumeTiming();
    }
}

void BM_SetChangeWithLargePhotos(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchShow show;
        // The size is also the seed, so the one extra byte makes b a different photo from a.
        // Stored on 41 records, the pair comes to about 40 MB, which a history with its own copies
        // of the photos would show in undo_growth_MB.
        const FwPicture a = photo(500 * 1024), b = photo(500 * 1024 + 1);
        auto preset = entry(show, {}, 0);
        preset->Image1 = a;
        preset->Image2 = b;
        preset->Save();
        show.db->BeginTransaction();
        for (int c = 0; c < 40; ++c) {
            auto e = entry(show, preset->UUID, 0);
            e->ChannelNumber = c + 1;
            e->Image1 = a;
            e->Image2 = b;
            e->Save();
        }
        show.db->Commit();
        CommandHistory::ClearCommandHistory();
        const int64_t heapBefore = BenchMemory::HeapInUse();
        state.ResumeTiming();

        PresetDocEdits::Context context;
        context.db = show.db;
        CommandHistory::ExecuteCommand(
            PresetDocEdits::PresetFieldEdit(context, preset->UUID, PresetDocEdits::Field::Set, QStringLiteral("Act 2")));

        state.PauseTiming();
        state.counters["undo_growth_MB"] = double(BenchMemory::HeapInUse() - heapBefore) / (1024.0 * 1024.0);
        CommandHistory::ClearCommandHistory();
        state.ResumeTiming();
    }
}

} // namespace

// The iteration counts are fixed because each pass builds its whole show anew, which the library
// would otherwise repeat as often as it saw fit.
BENCHMARK(BM_ChannelsInAllPresets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SetChangeWithLargePhotos)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
