// The gobo library pane refreshed with "All" over a library of 3,000 gobos, each with a
// 400 x 400 JPEG picture, offscreen. The first refresh decodes every picture; later
// refreshes reuse the thumbnails (target < 300 ms per refresh after the first).

#include "db/GoboDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/gobos/cntGoboLibrary.h"

#include "BenchWindowMain.h"

#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kGobos = 3000;

struct BenchLibrary {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    std::unique_ptr<cntGoboLibrary> pane;

    BenchLibrary()
    {
        db = SQLiteDatabase::create(dir.filePath("Gobos.glib"));
        GoboDBTools::SetGoboDB(db);
        GoboDBTools::CreateGoboDatabase();
        db->BeginTransaction();
        auto insert = db->Prepare(QStringLiteral("INSERT INTO GoboLib (UUID, Title, Manufacturer, Reference1, Catagory, "
                                                 "TimeStamp, Image) VALUES (?, ?, ?, ?, '', ?, ?)"));
        for (int i = 0; i < kGobos; ++i) {
            // Pictures of their own, so no encoder shortcut makes them alike.
            QImage picture(400, 400, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i % 360, 200, 100 + i % 150));
            for (int y = 0; y < 400; y += 20)
                for (int x = (i + y) % 40; x < 400; x += 40)
                    picture.setPixel(x, y, qRgb(255, 255, 255));
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPG");
            insert->SQLExecute({QStringLiteral("G%1").arg(i), QStringLiteral("Gobo %1").arg(i),
                                QStringLiteral("Maker %1").arg(i % 6), QString::number(10000 + i), double(i), jpeg});
        }
        db->Commit();
        pane = std::make_unique<cntGoboLibrary>();
        pane->InitView();
        pane->AddManufacturerToLibraryListPopup(QStringLiteral("All"));
    }
    ~BenchLibrary()
    {
        pane.reset();
        GoboDBTools::SetGoboDB(nullptr);
        db->Close();
    }
};

BenchLibrary* gLibrary = nullptr;

BenchLibrary& library()
{
    if (!gLibrary)
        gLibrary = new BenchLibrary;
    return *gLibrary;
}

void BM_FirstRefresh(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        library().pane = std::make_unique<cntGoboLibrary>(); // no thumbnails yet
        library().pane->ManufacturerFilter = QStringLiteral("All");
        state.ResumeTiming();
        library().pane->UpdateLibraryList();
    }
}
BENCHMARK(BM_FirstRefresh)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RefreshAll(benchmark::State& state)
{
    library().pane->UpdateLibraryList(); // the first refresh of this pane
    for (auto _ : state)
        library().pane->UserActionDispatch(QStringLiteral("Command UpdateLibrayList"));
    state.counters["rows"] = double(kGobos);
}
BENCHMARK(BM_RefreshAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        delete gLibrary;
        gLibrary = nullptr;
    });
}
