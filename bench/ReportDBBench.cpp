// The report databases of template reports, prepared as the report page does
// it (the object made from a context, then PrepareReportDB). Targets:
//   rig data, 5,000 fixtures of which 1,000 have DIP switch pictures: under 10 s;
//   preset documentation, 300 presets with 5 channel entries, two 2 MB photos
//     on every preset, one of them annotated: under 20 s and 400 MB peak growth;
//   cue list, 300 documented cues with two 12 MP photos each: under 40 s;
//   wheel loads, 200 loads of 3 wheels with library gobos: under 60 s.
// The counters give the peak growth of resident memory during a preparation.
//
//   build-test/bench/bench_ReportDBBench

#include "common/WorkingFolder.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "db/LibraryDBSchema.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/DebugLog.h"
#include "records/profiles/ProfileCacheTools.h"
#include "reports/reportdb/CReportDBFile_CueList.h"
#include "reports/reportdb/CReportDBFile_PresetDoc.h"
#include "reports/reportdb/CReportDBFile_RigData.h"
#include "reports/reportdb/CReportDBFile_WheelLoad.h"

#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "BenchWindowMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ORV_ReportDB;

namespace {

// Times how long four kinds of report take to build their databases from generated show and
// library data, and how far memory rises meanwhile. Each benchmark creates a BenchReportShow,
// which opens the show, profile and gobo databases and registers the two libraries globally, so
// only one should exist at a time. The benchmark then fills the tables through Insert, with
// pictures drawn by Photo and compressed by Encode. Last it calls Run with a report type. Only the
// loop in Run is timed, so all data must be in place before that call.
QByteArray Encode(const QImage& image, const char* format, int quality = -1)
{
    // Declared before the buffer, which keeps a pointer to it, so the array outlives the buffer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A quality of -1 leaves the choice to Qt's default for the format.
    image.save(&buffer, format, quality);
    return bytes;
}

// A photo-like picture: smooth shading with noise, so its JPEG is of a camera's size.
QImage Photo(int width, int height, quint32 seed, int noise)
{
    // The generator is seeded by the caller, so the same arguments give the same pixels on every
    // run and results stay comparable.
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // With noise 0 no random number is drawn and the seed has no effect; otherwise n runs
            // from 0 to noise - 1.
            const int n = noise ? int(random.bounded(noise)) : 0;
            // One n is added to all three channels, so the grain changes brightness rather than
            // hue. The mask wraps sums past 255: at x = 1999 of 2000 the shade is 254, and with n
            // = 7 the sum 261 becomes 5.
            line[x] = qRgb((x * 255 / width + n) & 255, (y * 255 / height + n) & 255, ((x + y) / 16 + n) & 255);
        }
    }
    return image;
}

// A JPEG of about `bytes` bytes: the noise is raised until the file is big enough.
QByteArray PhotoOfSize(int width, int height, int64_t bytes)
{
    for (int noise = 8;; noise *= 2) {
        QByteArray jpeg = Encode(Photo(width, height, 7, noise), "JPEG", 90);
        // Noise goes 8, 16, 32 and so on up to 512, where the second test ends the loop whatever
        // the size. At most seven pictures are encoded, and the last may be smaller than asked
        // for.
        if (jpeg.size() >= bytes || noise > 256)
            return jpeg;
    }
}

// Adds one row, choosing the column setter from the type held by each QVariant. Text and anything
// not listed go through toString, so a weight of 20.5 is passed as the text "20.5".
void Insert(SQLiteDatabase& db, const QString& table, const QList<std::pair<QString, QVariant>>& values)
{
    DatabaseRecord r;
    for (const auto& [c, v] : values) {
        // Byte arrays need their own branch: converting JPEG data to a string would corrupt it.
        if (v.typeId() == QMetaType::QByteArray)
            r.BlobColumn(c, v.toByteArray());
        else if (v.typeId() == QMetaType::Bool)
            r.BooleanColumn(c, v.toBool());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            r.IntegerColumn(c, v.toLongLong());
        else
            r.Column(c, v.toString());
    }
    // A failed insert is only reported on stderr. The benchmark goes on without that row, so its
    // figures then cover less data than intended.
    if (!db.InsertRecord(table, r))
        std::fprintf(stderr, "insert into %s: %s\n", qPrintable(table), qPrintable(db.ErrorMessage()));
}

// One show and its libraries for a benchmark; the report files go to a
// working folder of its own and the log lines nowhere.
struct BenchReportShow {
    BenchReportShow()
    {
        // Set before the working folder is reset, so that a data folder looked up afterwards lies
        // inside the temporary directory.
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        WorkingFolder::ResetForTests();
        // setSink hands back the sink it replaces, which the destructor puts back.
        previousSink = DebugLog::setSink([](const QString&) {});
        show = CreateBenchShowFile(dir.filePath("show.orv"));
        profiles = SQLiteDatabase::create();
        profiles->CreateDatabase();
        profiles->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::FixtureProfiles()));
        profiles->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::WheelLoad()));
        // CreateProfileCache takes no database argument, so the profile database is registered
        // first.
        ProfileDBTools::SetProfileDB(profiles);
        ProfileCacheTools::CreateProfileCache();
        gobos = SQLiteDatabase::create();
        gobos->CreateDatabase();
        gobos->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::GoboLib()));
        GoboDBTools::SetGoboDB(gobos);
        // The context refers to the same three databases that the benchmarks fill later, so rows
        // added after construction are there for the reports.
        context.showDB = show;
        context.profileDB = profiles;
        context.goboDB = gobos;
    }
    ~BenchReportShow()
    {
        // Undoes the constructor's global registrations: the cache goes before the database it
        // belongs to. The show is closed here, while its folder still exists, because members are
        // destroyed only after this body.
        ProfileCacheTools::ClearProfileCache();
        ProfileDBTools::SetProfileDB(nullptr);
        GoboDBTools::SetGoboDB(nullptr);
        show->Close();
        DebugLog::setSink(previousSink);
    }

    // Makes and prepares one report database; the counters get the peak growth.
    template <class Report>
    void Run(benchmark::State& state)
    {
        int64_t growth = 0;
        for (auto _ : state) {
            // The baseline is read and the peak reset in every iteration, so each growth figure
            // covers one preparation and not the inserts before it.
            const int64_t before = BenchMemory::ResidentBytes();
            BenchMemory::ResetPeakResident();
            {
                // The inner scope destroys the report inside the timed loop, so construction,
                // preparation and destruction all count towards the time.
                Report report(context);
                report.PrepareReportDB();
                benchmark::DoNotOptimize(report.GetDatabase());
            }
            // The peak is a high-water mark, so it still includes memory the report has already
            // released. The largest growth of all iterations is kept.
            growth = std::max(growth, BenchMemory::PeakResidentBytes() - before);
        }
        state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
    }

    // Declared first and so destroyed last, after the pointers to the databases, one of which has
    // its file in this folder.
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> show, profiles, gobos;
    ReportDBContext context;
    DebugLog::Sink previousSink;
};

void BM_RigData5000Fixtures(benchmark::State& state)
{
    BenchReportShow s;
    Insert(*s.profiles, "FixtureProfiles",
           {{"Name", "DIPWash"},
            {"Control_AddressSelectionType", "DIP Switch"},
            {"Control_DIP_NumberOfSwitches", 10},
            {"Control_DIP_NumberOfAddressSwitches", 9}});
    // Four more profiles, Spot 0 to Spot 3; only Spot 0 has an external dimmer.
    for (int p = 0; p < 4; ++p)
        Insert(*s.profiles, "FixtureProfiles",
               {{"Name", QString("Spot %1").arg(p)}, {"Physical_Weight_Metric", 20.5}, {"Control_HasExternalDimmer", p == 0}});
    {
        // One transaction for all 5,000 rows spares SQLite a commit to disk for each insert.
        SQLiteTransaction tx(s.show);
        // Every fifth fixture is a DIPWash, which gives the 1,000 with DIP switches. Addresses
        // pack 32 fixtures of 16 channels into a universe of 512: n = 37 is channel 38, type Spot
        // 1, universe 37 / 32 + 1 = 2, address 5 * 16 + 1 = 81. Every seventh fixture, from n = 0,
        // carries an option text.
        for (int n = 0; n < 5000; ++n)
            Insert(*s.show, "Fixtures",
                   {{"Channel", n + 1},
                    {"FixtureType", n % 5 == 0 ? "DIPWash" : QString("Spot %1").arg(n % 4)},
                    {"DMXUniverse", n / 32 + 1},
                    {"DMXAddress", (n % 32) * 16 + 1},
                    {"NumDMXChans", 16},
                    {"Position", QString("LX%1").arg(n % 20)},
                    {"FixtureOptionState", n % 7 ? "" : "[Gobo]2[/Gobo]\r\n"},
                    {"UUID", QString("F%1").arg(n)}});
        tx.Commit();
    }
    s.Run<CReportDBFile_RigData>(state);
}

void BM_PresetDoc300Presets(benchmark::State& state)
{
    BenchReportShow s;
    // The same bytes fill both image columns of all 300 presets, so about 1.2 GB of photos goes
    // into the show while memory holds one encoded copy here.
    const QByteArray photo = PhotoOfSize(2000, 1500, 2 * 1024 * 1024);
    const QString drawing = QStringLiteral("1\n2000,1500\n10,10,False");
    for (int p = 0; p < 300; ++p) {
        // A transaction for each preset keeps the pending data to two photos and five entries.
        SQLiteTransaction tx(s.show);
        const QString uuid = QString("P%1").arg(p);
        Insert(*s.show, "PresetData_PresetInfo",
               {{"IsChannelEntry", false},
                {"PresetID", QString::number(p + 1)},
                {"PresetOrder", p},
                {"Priority", p % 7},
                {"UUID", uuid},
                {"Image1", photo},
                {"Image2", photo},
                {"Image2VectorData", drawing}});
        // Channel entries live in the same table as presets. IsChannelEntry tells them apart, and
        // PresetUUID ties them to their preset.
        for (int c = 0; c < 5; ++c)
            Insert(*s.show, "PresetData_PresetInfo",
                   {{"IsChannelEntry", true},
                    {"PresetUUID", uuid},
                    {"ChannelNumber", c + 1},
                    {"PresetID", QString::number(p + 1)},
                    {"UUID", uuid + QString::number(c)}});
        tx.Commit();
    }
    state.counters["photo_MB"] = double(photo.size()) / (1024.0 * 1024.0);
    s.Run<CReportDBFile_PresetDoc>(state);
}

void BM_CueList300DocumentedCues(benchmark::State& state)
{
    BenchReportShow s;
    // With noise 0 the picture is smooth and compresses well, so these 12 MP photos are heavy in
    // pixels rather than in bytes.
    const QByteArray photo = Encode(Photo(4000, 3000, 11, 0), "JPEG", 90);
    for (int c = 0; c < 300; ++c) {
        SQLiteTransaction tx(s.show);
        const QString number = QString::number(c + 1);
        // The cue and its documentation row share SequenceID, CueNumber and Part; their UUIDs
        // differ by the prefix Q or I.
        Insert(*s.show, "CueList",
               {{"SequenceID", "1"}, {"CueNumber", number}, {"Part", ""}, {"FadeTime", "3"}, {"UUID", "Q" + number}});
        Insert(*s.show, "CueList_CueInfo",
               {{"SequenceID", "1"},
                {"CueNumber", number},
                {"Part", ""},
                {"Notes", "notes"},
                {"Image1", photo},
                {"Image2", photo},
                {"UUID", "I" + number}});
        tx.Commit();
    }
    state.counters["photo_MB"] = double(photo.size()) / (1024.0 * 1024.0);
    s.Run<CReportDBFile_CueList>(state);
}

void BM_WheelLoad200Loads(benchmark::State& state)
{
    BenchReportShow s;
    QImage wheel(1500, 1500, QImage::Format_RGB32);
    wheel.fill(Qt::lightGray);
    {
        // The painter has its own scope so that it has finished with the image before the image is
        // encoded.
        QPainter p(&wheel);
        p.setBrush(Qt::darkGray);
        p.drawEllipse(QRect(20, 20, 1460, 1460));
    }
    QImage mask(117, 117, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter p(&mask);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(0, 0, 117, 117));
    }
    const QByteArray wheelBytes = Encode(wheel, "JPEG", 90);
    const QByteArray maskBytes = Encode(mask, "JPEG", 90);
    QList<std::pair<QString, QVariant>> profile{{"Name", "Scanner"}, {"Gobo_SizeWheel1", "M"}, {"Gobo_SizeWheel2", "M"}};
    // Adds five columns for each of two gobo and two colour wheels, 20 in all, with names such as
    // Gobo_PositionsWheel1. They collect in one list because a profile is a single row.
    for (const char* prefix : {"Gobo_", "Colour_"})
        for (int w = 1; w <= 2; ++w) {
            const QString n = QString::number(w);
            profile << std::pair<QString, QVariant>{prefix + QString("PositionsWheel") + n, 12}
                    << std::pair<QString, QVariant>{prefix + QString("WheelImage") + n, wheelBytes}
                    << std::pair<QString, QVariant>{prefix + QString("PositionMask") + n, maskBytes}
                    << std::pair<QString, QVariant>{prefix + QString("CentreToPositionPixels") + n, 600}
                    << std::pair<QString, QVariant>{prefix + QString("OpenPosition") + n, 3};
        }
    Insert(*s.profiles, "FixtureProfiles", profile);
    // References run from 0 to 39, matching the % 40 in the loads below, so each gobo a load names
    // exists. The seed g makes every picture different.
    for (int g = 0; g < 40; ++g)
        Insert(*s.gobos, "GoboLib",
               {{"Manufacturer", "Rosco"},
                {"Reference1", QString::number(g)},
                {"Size1", "M"},
                {"IsSquare", g % 2 == 0},
                {"Image", Encode(Photo(200, 200, quint32(g), 32), "JPEG", 90)}});
    for (int l = 0; l < 200; ++l) {
        QList<std::pair<QString, QVariant>> load{{"WheelLoad_Name", QString("Load %1").arg(l)},
                                                 {"WheelLoad_ProfileName", "Scanner"},
                                                 {"UUID", QString("L%1").arg(l)},
                                                 {"GoboLoad_Wh1_NumPositions", 12},
                                                 {"GoboLoad_Wh2_NumPositions", 12},
                                                 {"ColourLoad_Wh1_NumPositions", 12}};
        for (int p = 1; p <= 12; ++p) {
            const QString pos = QString::number(p);
            // Load 7, position 5 gets gobo (7 + 5) % 40 = 12 on wheel 1 and (21 + 5) % 40 = 26 on
            // wheel 2. The twelve gobos on one wheel are distinct, while neighbouring loads share
            // many of them.
            load << std::pair<QString, QVariant>{"GoboLoad_Wh1_Pos" + pos + "_Man", "Rosco"}
                 << std::pair<QString, QVariant>{"GoboLoad_Wh1_Pos" + pos + "_ID", QString::number((l + p) % 40)}
                 << std::pair<QString, QVariant>{"GoboLoad_Wh2_Pos" + pos + "_Man", "Rosco"}
                 << std::pair<QString, QVariant>{"GoboLoad_Wh2_Pos" + pos + "_ID", QString::number((l * 3 + p) % 40)};
        }
        Insert(*s.show, "WheelLoad", load);
    }
    s.Run<CReportDBFile_WheelLoad>(state);
}

} // namespace

// A fixed iteration count stops the library from calling the function repeatedly to find one,
// which would generate all the data again.
BENCHMARK(BM_RigData5000Fixtures)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PresetDoc300Presets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CueList300DocumentedCues)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WheelLoad200Loads)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
