// The preset documentation photo panel on a preset with four 500 KB photos
// and 100 channel entries. Measures showing the preset (its four photos read
// and the first one shown) and adding one captured photo to all 100 selected
// channel entries as one undo step; the counters tell the commits of that
// step and whether any stored preset photo changed its bytes.
//
//   build-test/bench/bench_PresetPhotosBench

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListSheet.h"
#include "db/IShowDBProvider.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchOpenShow.h"
#include "BenchWindowMain.h"

#include <QImage>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kChannels = 100;

struct BenchShow : BenchOpenShow {
    BenchShow()
    {
        // The presenter captures this, so the BenchShow must live as long as errors can be
        // reported; show() never deletes it.
        CommandHistory::SetErrorPresenter([this](const QString&) { ++errors; });
    }

    int errors = 0;
    QString presetUUID;
    QByteArray storedPhotos[4];
};

// A real JPEG of noise (which does not compress) of at least `bytes` bytes.
FwPicture photo(int bytes, quint32 seed)
{
    QRandomGenerator gen{seed};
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

// Built on the first call and shared by both benchmarks, so a benchmark has to leave the records
// as it found them.
BenchShow& show()
{
    static BenchShow* s = [] {
        auto* b = new BenchShow;
        b->db->BeginTransaction();
        auto preset = std::make_shared<CPresetData_PresetInfo>(b->db, CPresetData_PresetInfo::kTableName);
        preset->PresetType = QStringLiteral("Color");
        preset->PresetID = QStringLiteral("1");
        preset->PresetName = QStringLiteral("Red");
        preset->PresetOrder = 1;
        // Index k stands for Image k + 1, the same numbering that ReadImage(k + 1) uses when the
        // stored photos are checked.
        FwPicture* pictures[] = {&preset->Image1, &preset->Image2, &preset->Image3, &preset->Image4};
        for (int k = 0; k < 4; ++k) {
            *pictures[k] = photo(500 * 1024, quint32(k + 1));
            b->storedPhotos[k] = pictures[k]->bytes();
        }
        preset->Save();
        b->presetUUID = preset->UUID;
        for (int c = 0; c < kChannels; ++c) {
            // The entries are saved without a photo, so the later count of filled Image1 fields
            // starts from 0.
            auto channel = std::make_shared<CPresetData_PresetInfo>(b->db, CPresetData_PresetInfo::kTableName);
            channel->IsChannelEntry = true;
            channel->PresetUUID = preset->UUID;
            channel->ChannelNumber = c + 1;
            channel->FixtureNumber = c + 1;
            channel->Save();
        }
        b->db->Commit();
        return b;
    }();
    return *s;
}

std::unique_ptr<cntPresetDocumentation>& view()
{
    static std::unique_ptr<cntPresetDocumentation> v;
    return v;
}

// Creates the view once, outside the timed loops, and registers it with the show before InitView
// runs. Later calls return the same view.
cntPresetDocumentation& shownView()
{
    BenchShow& s = show();
    if (!view()) {
        view() = std::make_unique<cntPresetDocumentation>();
        s.view = view().get();
        view()->InitView();
    }
    return *view();
}

void BM_DisplayPresetWithFourPhotos(benchmark::State& state)
{
    cntPresetDocumentation& v = shownView();
    for (auto _ : state) {
        v.listPresets()->SelectRow(0);
        state.PauseTiming();
        // Clears the selection with the clock stopped, so the next SelectRow(0) shows the preset
        // afresh instead of finding it selected.
        v.listPresets()->SelectNone();
        v.DisplayNoPreset();
        state.ResumeTiming();
    }
}

// Counts the commits SQLite makes on the show's connection.
int gCommits = 0;
// Returning 0 lets SQLite go on with the commit; another value would turn it into a rollback.
int countCommit(void*)
{
    ++gCommits;
    return 0;
}

void BM_AddPhotoToHundredChannels(benchmark::State& state)
{
    BenchShow& s = show();
    cntPresetDocumentation& v = shownView();
    v.listPresets()->SelectRow(0);
    v.listChannels()->SelectAll();
    v.UserActionDispatch(QStringLiteral("Channel List Selection Changed"), {});
    // Directs the photo at the channel entries rather than the preset, which is why the preset's
    // own four photos are compared at the end.
    v.radoPhotoChannel()->setChecked(true);
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(30, 80, 140));
    // The hook belongs to this one connection; it is set after the setup and removed once the loop
    // is done.
    sqlite3_commit_hook(s.db->Handle(), countCommit, nullptr);
    int commits = 0, steps = 0;
    int64_t filled = 0;
    for (auto _ : state) {
        gCommits = 0;
        v.AddCapturedImage(picture, QStringLiteral("IMG_1.jpg"));
        // Copied at once, so that commits made by the undo further down stay out of the figure.
        commits = gCommits;
        state.PauseTiming();
        steps = CommandHistory::CanUndo() ? 1 : 0;
        if (auto rs = s.db->SQLSelect(QStringLiteral("SELECT count(*) FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 "
                                                     "AND length(Image1) > 0")))
            filled = rs->IdxField(1)->IntegerValue();
        // Takes the photo off the entries again so that each iteration starts with empty ones.
        // Clearing the history then drops what could be redone, and CanUndo cannot report a step
        // from an earlier iteration.
        CommandHistory::UndoCommand();
        CommandHistory::ClearCommandHistory();
        state.ResumeTiming();
    }
    sqlite3_commit_hook(s.db->Handle(), nullptr, nullptr);
    // Loads the preset by its UUID into a new record, so the bytes compared are the stored ones
    // and not those of the record that was first saved.
    auto preset = std::make_shared<CPresetData_PresetInfo>(s.presetUUID, s.db, CPresetData_PresetInfo::kTableName);
    int changed = 0;
    for (int k = 0; k < 4; ++k)
        changed += preset->ReadImage(k + 1).bytes() == s.storedPhotos[k] ? 0 : 1;
    state.counters["commits"] = commits;
    state.counters["entries_given_the_photo"] = double(filled);
    state.counters["undo_steps"] = steps;
    state.counters["preset_photos_changed"] = changed;
    state.counters["errors"] = s.errors;
}

} // namespace

BENCHMARK(BM_DisplayPresetWithFourPhotos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AddPhotoToHundredChannels)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // The view sits in a static and would otherwise last until after main returns, but Qt widgets
    // must not outlive the application object.
    return RunWindowBenchmarks(argc, argv, [] { view().reset(); });
}
