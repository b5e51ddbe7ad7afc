// The gobo library pane refreshed with "All" over a library of 3,000 gobos, each with a
// 400 x 400 JPEG picture, offscreen. Every refresh reads all the rows with their pictures
// and decodes and fits each picture into 50 x 50 again: no thumbnail outlives a refresh.
// No target: the figure shows what a refresh of a large library costs.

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
        library().pane = std::make_unique<cntGoboLibrary>(); // a new pane, its list empty
        library().pane->ManufacturerFilter = QStringLiteral("All");
        state.ResumeTiming();
        library().pane->UpdateLibraryList();
    }
}
BENCHMARK(BM_FirstRefresh)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RefreshAll(benchmark::State& state)
{
    library().pane->UpdateLibraryList(); // each refresh below replaces a full list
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
