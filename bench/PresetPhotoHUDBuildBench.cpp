// Panel builds of the preset photo head-up display from a show whose preset
// has two 24 MP photos with a drawing: each build reads the entry, decodes
// one photo and renders it with its drawing and the channel highlight, for a
// two-panel window of 1600 x 900 (target < 150 ms a build). The second case
// sends 50 stepping requests 100 ms (and 20 ms) apart through the window's
// timer, which collapses them into at most one build per 100 ms tick.

#include "photos/hud/HUDPhotoBuilders.h"
#include "photos/hud/IHUDPhotoSource.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchShowFile.h"
#include "BenchWindowMain.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Lets the window's timer run for that long.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray photo24MP()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

struct Show : IHUDPhotoSource {
    Show()
    {
        db = CreateBenchShowFile(dir.filePath(QStringLiteral("bench.show")));
        CPresetData_PresetInfo e(db, CPresetData_PresetInfo::kTableName);
        e.PresetType = QStringLiteral("Color");
        e.PresetID = QStringLiteral("1");
        const QByteArray bytes = photo24MP();
        e.Image1 = FwPicture::fromBytes(bytes);
        e.Image2 = FwPicture::fromBytes(bytes);
        const QString drawing
            = QStringLiteral("1\r\n633,475\r\n0,0,False\r\n3,100,100,100,0,0,255,1,0,0,0,0,0,1,50,50,0,False,False,7\r\n");
        e.Image1VectorData = e.Image2VectorData = drawing;
        e.Save();
        uuid = e.GetUUID();
    }
    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() override
    {
        return std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
    }
    std::shared_ptr<CPresetData_PresetInfo> GetSelectedChannelObject() override { return nullptr; }
    QString MainShowSequence() override { return {}; }
    std::shared_ptr<SQLiteDatabase> ShowDB() override { return db; }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    QString uuid;
};

void BM_PanelBuild(benchmark::State& state)
{
    Show show;
    HUDPhotoBuilders::Highlight highlight;
    highlight.enabled = true;
    highlight.ids = {7};
    int64_t n = 1;
    for (auto _ : state) {
        auto data = HUDPhotoBuilders::GetPresetPhoto(&show, n, HUDPhotoBuilders::Numbering::Ordinal, highlight);
        benchmark::DoNotOptimize(data);
        n = 3 - n;
    }
}
BENCHMARK(BM_PanelBuild)->Unit(benchmark::kMillisecond);

// Counts the builds the timer makes.
class CountingHUD : public windHUDPresetPhotoZoom {
public:
    using windHUDPresetPhotoZoom::windHUDPresetPhotoZoom;
    int builds = 0;

protected:
    DataPtr GetPresetPhoto(int64_t n, Numbering numbering) override
    {
        ++builds;
        return windHUDPresetPhotoZoom::GetPresetPhoto(n, numbering);
    }
};

void BM_SteppingRequests(benchmark::State& state)
{
    Show show;
    for (auto _ : state) {
        CountingHUD hud([&] { return &show; });
        hud.resize(1600, 900);
        hud.ShowWindow(true, 1, true);
        hud.UserActionDispatch(QStringLiteral("SetLayout2Up"), {});
        wait(150);
        hud.builds = 0;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 50; ++i) {
            hud.DisplayPhoto(true, 1 + i % 2);
            wait(int(state.range(0)));
        }
        wait(150);
        state.counters["builds"] = hud.builds;
        state.counters["seconds"] = double(clock.elapsed()) / 1000.0;
        hud.close();
    }
}
BENCHMARK(BM_SteppingRequests)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
