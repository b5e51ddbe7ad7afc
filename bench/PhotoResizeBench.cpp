// Cue photo resize at 50 % on a generated show: ORVANE_BENCH_CUES cues (800
// unless set) with two photos of about 3 MB each (the pass loads, decodes
// scaled, re-encodes and builds one undo command per cue), and the same run
// with the minimum rule leaving every photo alone (never decoded). Reports
// photos per second and the peak resident memory growth.
//
//   build-test/bench/bench_PhotoResizeBench

#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "db/IShowDBProvider.h"
#include "photos/resize/CmdResizeCuePhoto.h"
#include "photos/resize/ResizePasses.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/Task.h"
#include "records/cues/CCueList_CueInfo.h"

#include "BenchMemory.h"
#include "BenchOpenShow.h"
#include "BenchWindowMain.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

int cueCount()
{
    return qEnvironmentVariableIntValue("ORVANE_BENCH_CUES") > 0 ? qEnvironmentVariableIntValue("ORVANE_BENCH_CUES") : 800;
}

QByteArray photo(int bytes) { return NoisePhoto(bytes, 1600, 200); }

using BenchShow = BenchShowConnection;

void run(benchmark::State& state, bool rule)
{
    BenchShow show;
    const FwPicture picture = FwPicture::fromBytes(photo(3 * 1024 * 1024));
    const int cues = cueCount();
    ResizeRun r;
    show.db->BeginTransaction();
    for (int i = 0; i < cues; ++i) {
        CCueList_CueInfo cue(show.db, CCueList_CueInfo::kTableName);
        cue.SequenceID = QStringLiteral("1");
        cue.CueNumber = QString::number(i + 1);
        cue.Image1 = picture;
        cue.Image3 = picture;
        cue.Save();
        r.uuids << cue.UUID;
    }
    show.db->Commit();
    r.db = show.db;
    r.settings.ScaleFactor = 0.5;
    r.settings.DoNotResizeSmallerThan = rule;
    r.settings.MinimumWidth = 20000;
    r.settings.MinimumHeight = 20000;
    const int64_t residentBefore = BenchMemory::ResidentBytes();
    BenchMemory::ResetPeakResident();
    for (auto _ : state) {
        ResizePasses::Result result;
        Task task;
        task.SetRunHandler([&](Task& t) { ResizePasses::ResizeCuePhotos(r, t, result); });
        task.Start();
        task.Wait();
        task.DeliverNotices();
        state.counters["commands"] = double(result.cueGroup ? result.cueGroup->CommandCount() : 0);
    }
    state.counters["photos_per_s"] = benchmark::Counter(double(cues) * 2, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - residentBefore) / (1024.0 * 1024.0);
    state.counters["photo_MB"] = double(picture.bytes().size()) / (1024.0 * 1024.0);
}

void BM_ResizeCuesAtHalf(benchmark::State& state) { run(state, false); }
void BM_ResizeCuesAllSkipped(benchmark::State& state) { run(state, true); }

} // namespace

BENCHMARK(BM_ResizeCuesAtHalf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ResizeCuesAllSkipped)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
