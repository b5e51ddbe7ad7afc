// The wheel load view drawing a 32-position colour wheel whose every position names a
// gobo of a 5,000-gobo library with 40 KB JPEG pictures, offscreen. Targets: ShowWheel
// under 200 ms cold (no picture decoded yet) and 30 ms warm; one repaint of the drawing
// while a gobo is dragged over it under 16 ms.

#include "db/GoboDBTools.h"
#include "db/IShowDBProvider.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/widgets/FGSourceList.h"
#include "profiles/wheelloads/WheelCanvas.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"

#include "BenchWindowMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kGobos = 5000;
constexpr int kPositions = 32;

// Compresses a picture to JPEG bytes in memory; the quality of -1 leaves the choice to Qt's
// default.
QByteArray encode(const QImage& picture, int quality = -1)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return jpeg;
}

// About 40 KB: noise does not compress.
QByteArray goboPicture(int seed)
{
    // The generator is seeded by the gobo's number, so a gobo gets the same noise on each run
    // while its neighbours differ.
    QRandomGenerator random(quint32(seed + 1));
    QImage picture(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return encode(picture, 90);
}

// The world the view needs: a gobo library, a profile, a saved wheel load and the view itself. It
// is its own show provider, so ShowDBTools reaches the show through ShowDB().
struct BenchView : IShowDBProvider {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> show;
    std::unique_ptr<cntWheelLoad> view;
    QByteArray wheelImage;
    int stamp = 0;

    BenchView()
    {
        LibraryFiles::OpenLibraryFiles(dir.filePath("Library Files"));
        std::shared_ptr<SQLiteDatabase> library = GoboDBTools::GoboDB();
        // The 5,000 inserts share one transaction instead of being committed one by one.
        library->BeginTransaction();
        auto insert = library->Prepare(QStringLiteral("INSERT INTO GoboLib (UUID, Title, Manufacturer, Reference1, Size1, "
                                                      "IsSquare, TimeStamp, Image) VALUES (?, ?, 'Maker', ?, '', ?, 1, ?)"));
        for (int i = 0; i < kGobos; ++i)
            insert->SQLExecute({QStringLiteral("G%1").arg(i), QStringLiteral("Gobo %1").arg(i), QStringLiteral("R%1").arg(i),
                                i % 2, goboPicture(i)});
        library->Commit();

        QImage wheel(1500, 1500, QImage::Format_RGB32);
        wheel.fill(Qt::white);
        // The painter is a temporary and ends with this statement, so it has let go of the picture
        // before encode reads it.
        QPainter(&wheel).drawEllipse(50, 50, 1400, 1400);
        wheelImage = encode(wheel);
        QImage mask(200, 200, QImage::Format_RGB32);
        mask.fill(Qt::white);
        {
            QPainter p(&mask);
            p.setBrush(Qt::black);
            p.drawEllipse(0, 0, 200, 200);
        }
        auto profiles = ProfileDBTools::ProfileDB();
        profiles
            ->Prepare(QStringLiteral(
                "INSERT INTO FixtureProfiles (UUID, Name, Manufacturer, Colour_HasWheel1, "
                "Colour_PositionsWheel1, Colour_CentreToPositionPixels1, Colour_OpenPosition1, "
                "Colour_WheelImage1, Colour_PositionMask1) VALUES ('P', 'Bench Spot', 'Acme', 1, ?, 550, 3, ?, ?)"))
            ->SQLExecute({kPositions, wheelImage, encode(mask)});
        // After the insert, so that the cache can hold the new profile when the view looks for it.
        ProfileCacheTools::CreateProfileCache();

        show = SQLiteDatabase::create(dir.filePath("Show"));
        // show is set first, because CreateShowDatabaseFile asks this provider for the database it
        // is to fill.
        ShowDBTools::SetShowDBProvider(this);
        ShowDBTools::CreateShowDatabaseFile();
        CWheelLoad load(show, QStringLiteral("WheelLoad"));
        load.WheelLoad_Name = QStringLiteral("Bench");
        load.WheelLoad_ProfileName = QStringLiteral("Bench Spot");
        load.ColourLoad_Wh1_NumPositions = kPositions;
        for (int p = 1; p <= kPositions; ++p) {
            load.SetColourManufacturer(QStringLiteral("Maker"), p, 1);
            // Position p names gobo p * 150: position 1 is R150 and position 32 is R4800, inside
            // the 5,000 gobos (R0 to R4999) made above.
            load.SetColourID(QStringLiteral("R%1").arg(p * 150), p, 1);
        }
        load.Save();

        view = std::make_unique<cntWheelLoad>();
        view->DisplayLoads();
        // Child(0) of the section is the one saved load, and its own first child is the colour
        // wheel.
        const auto row = view->sourceListLoads()->GetSection(QStringLiteral("LOAD"))->Child(0);
        view->sourceListLoads()->SelectItem(row->Child(0)); // "Colour"
    }
    ~BenchView() override
    {
        // The view goes first, while the databases it reads are still open; the provider is
        // cleared before this object, which it points to, is gone.
        view.reset();
        ShowDBTools::SetShowDBProvider(nullptr);
        show->Close();
        ProfileCacheTools::ClearProfileCache();
        LibraryFiles::CloseLibraryFiles();
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }

    // New time stamps and new wheel picture bytes: nothing drawn before is known again.
    void forget()
    {
        // One more zero byte each time, so the picture's bytes differ from those of earlier calls;
        // JPEG decoders stop at the end marker, so the picture looks the same.
        ++stamp;
        GoboDBTools::GoboDB()->SQLExecute(QStringLiteral("UPDATE GoboLib SET TimeStamp = TimeStamp + 1"));
        ProfileDBTools::ProfileDB()
            ->Prepare(QStringLiteral("UPDATE FixtureProfiles SET Colour_WheelImage1 = ?"))
            ->SQLExecute({wheelImage + QByteArray(stamp, '\0')});
    }
};

BenchView* gView = nullptr;

BenchView& bench()
{
    // Built on first use; a plain pointer lets main's callback decide when the view is destroyed.
    if (!gView)
        gView = new BenchView;
    return *gView;
}

void BM_ShowWheelCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The first call also builds the whole bench, here where the clock is paused.
        bench().forget();
        state.ResumeTiming();
        bench().view->ShowWheel();
    }
}
BENCHMARK(BM_ShowWheelCold)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShowWheelWarm(benchmark::State& state)
{
    // One untimed drawing fills what the warm runs rely on.
    bench().view->ShowWheel();
    for (auto _ : state)
        bench().view->ShowWheel();
}
BENCHMARK(BM_ShowWheelWarm)->Unit(benchmark::kMillisecond);

// One drawing of the canvas as a drag over it moves the ring to another position.
void BM_DragOverRepaint(benchmark::State& state)
{
    WheelCanvas& canvas = *bench().view->whcvWheel();
    canvas.resize(400, 400);
    QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    int position = 1;
    for (auto _ : state) {
        // Steps through 1 to 32 and round again: 31 % 32 + 1 = 32, then 32 % 32 + 1 = 1. The ring
        // moves in every pass.
        canvas.renderer.HighlightPosition(position = position % kPositions + 1);
        QPainter p(&target);
        canvas.renderer.controlSize = canvas.size();
        canvas.renderer.paint(p, canvas.size());
    }
}
BENCHMARK(BM_DragOverRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        delete gView;
        gView = nullptr;
    });
}
