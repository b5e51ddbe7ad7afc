// A show with 40 reference images of 24 MP (about 8 MB of JPEG each), half of
// them annotated, listed in the reference images window: one title edit
// (command, reload, list refresh) and its undo (target < 1 s each), with the
// growth of resident memory from before the show was loaded (target < 600 MB).
// The show is a file, so the figure is the program's own memory.

#include "commands/CommandHistory.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/reference/windReferenceImages.h"
#include "platform/widgets/FwListBox.h"

#include "BenchMemory.h"
#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <QImage>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int kImages = 40;

QByteArray bigJpeg()
{
    QImage noise(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xFF000000u | (random.generate() & 0x7F7F7Fu) | (uint32_t(x * 255 / 6000) << 16);
    }
    return FwPicture::fromImage(noise, 70).bytes();
}

void BM_EditTitleAndUndo(benchmark::State& state)
{
    const QByteArray bytes = bigJpeg();
    const int64_t before = BenchMemory::ResidentBytes();
    // On a file, as a show is: the pictures the database holds are not the
    // program's memory.
    QTemporaryDir dir;
    BenchShowWindow show;
    show.db->Close();
    show.db = SQLiteDatabase::create(dir.filePath(QStringLiteral("Bench")));
    ShowDBTools::CreateShowDatabaseFile();
    auto cache = std::make_shared<CReferenceImageCache>();
    for (int i = 0; i < kImages; ++i) {
        CReferenceImage image(show.db, CReferenceImage::kTableName);
        image.ImageRefID = i + 1;
        image.ImageTitle = QStringLiteral("Image %1").arg(i + 1);
        image.ImageData = FwPicture::fromBytes(bytes);
        if (i % 2 == 0)
            image.ImageVectorData
                = QStringLiteral("1\r\n633,475\r\n0,0,False\r\n3,100,100,100,255,0,0,3,0,0,0,0,0,1,80,60,0,False,False,0\r\n");
        image.Save();
    }
    cache->LoadCache();
    windReferenceImages window(cache);
    window.ShowReferenceImageWindow();
    for (auto _ : state) {
        auto image = cache->GetImageByIndex(5);
        image->ImageTitle = QStringLiteral("Renamed");
        CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(image, cache));
        CommandHistory::UndoCommand();
    }
    state.counters["rows"] = double(window.listImages->ListCount());
    state.counters["image_MB"] = double(bytes.size()) / 1e6;
    state.counters["rss_growth_MB"] = double(BenchMemory::ResidentBytes() - before) / 1e6;
    CommandHistory::ClearCommandHistory();
}
BENCHMARK(BM_EditTitleAndUndo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
