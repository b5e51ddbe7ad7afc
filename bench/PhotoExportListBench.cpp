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
#include "photos/dlogExportPhotos.h"
#include "platform/FwPicture.h"
#include "records/CPresetData_PresetInfo.h"

#include "BenchMemory.h"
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

// A real photo of noise (which compresses badly) of at least `bytes` bytes.
QByteArray photo(int bytes)
{
    QRandomGenerator gen{quint32(bytes)};
    for (int w = 800;; w += 100) {
        QImage img(w, w * 3 / 4, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = gen.generate();
        }
        QByteArray b = FwPicture::fromImage(img, 92).bytes();
        if (b.size() >= bytes)
            return b;
    }
}

struct BenchShow : IShowDBProvider {
    BenchShow()
    {
        db = SQLiteDatabase::create(dir.filePath(QStringLiteral("Bench")));
        ShowDBTools::SetShowDBProvider(this);
        ShowDBTools::CreateShowDatabaseFile();
    }
    ~BenchShow() override
    {
        ShowDBTools::SetShowDBProvider(nullptr);
        db->Close();
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
};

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
