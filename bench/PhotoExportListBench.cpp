// Fill of the preset photo export list on a generated show:
// ORVANE_BENCH_ENTRIES channel entries (2,000 unless set) with four photos of
// about 1 MB each. The list query reads flags only (and the UUIDs through
// their index), and a thumbnail is decoded, scaled, only for the rows in
// view. Reports the rows listed, the time of a jump to the middle of the list
// with its repaint, and the peak resident memory growth.
//
//   build-test/bench/bench_PhotoExportListBench

#include "common/listsheet/ListBoxAltRows.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "photos/export/dlogExportPhotos.h"
#include "platform/graphics/FwPicture.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchMemory.h"
#include "BenchOpenShow.h"
#include "BenchWindowMain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

int entryCount()
{
    const int n = qEnvironmentVariableIntValue("ORVANE_BENCH_ENTRIES");
    return n > 0 ? n : 2000;
}

QByteArray photo(int bytes) { return NoisePhoto(bytes, 800, 100); }

using BenchShow = BenchShowConnection;

void BM_FillPresetExportList(benchmark::State& state)
{
    BenchShow show;
    const FwPicture picture = FwPicture::fromBytes(photo(1024 * 1024));
    const int entries = entryCount();
    show.db->BeginTransaction();
    for (int i = 0; i < entries; ++i) {
        CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
        e.PresetType = QStringLiteral("FP");
        e.PresetID = QString::number(i / 20 + 1);
        e.PresetIDAsNumeric = double(i / 20 + 1);
        e.IsChannelEntry = true;
        e.ChannelNumber = i % 20 + 1;
        e.Image1 = e.Image2 = e.Image3 = e.Image4 = picture;
        e.Save();
    }
    show.db->Commit();
    const int64_t residentBefore = BenchMemory::ResidentBytes();
    BenchMemory::ResetPeakResident();
    for (auto _ : state) {
        dlogExportPhotos dialog({show.db, {}});
        dialog.radoPresets()->setChecked(true);
        state.counters["rows"] = double(dialog.listImages()->ListCount());
        state.PauseTiming();
        QElapsedTimer scroll;
        scroll.start();
        dialog.listImages()->ScrollPosition(dialog.listImages()->ListCount() / 2);
        dialog.listImages()->grab();
        state.counters["scroll_paint_ms"] = double(scroll.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - residentBefore) / (1024.0 * 1024.0);
    state.counters["photo_MB"] = double(picture.bytes().size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_FillPresetExportList)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
