// The report preview, end to end, with the main thread watched:
//   - a rig report of 5,000 fixtures: the rig report database prepared on a
//     thread of its own (as the report page does), then the preview's run of a
//     template with a Break on position and five fields in the Body band, up to
//     ReportFinished (its one-second done timer included): under 8 s, while a
//     10 ms timer on the main thread is never more than 100 ms late;
//   - SaveAsPDF of 300 pages of text: under 10 s;
//   - SaveAsPDF of 200 pages with two photos each, 400 distinct JPEGs of 3 MB:
//     under 60 s and 1 GB peak growth of resident memory (the document is built
//     first and not counted);
//   - "Code - Preset Documentation" of 600 presets with four channel entries
//     each, previewed (600 pages) and saved as PDF, and a rig data template of
//     3,600 fixtures, previewed (300 pages) and saved as PDF, both with their
//     texts in boxes as high as their font: neither may ask one question.
// Counters: the probe's worst lateness, pages, the questions asked, the
// preview's and the PDF's times and the peak growth.
//
//   build-test/bench/bench_ReportPreviewBench

#include "common/WorkingFolder.h"
#include "db/DatabaseRecord.h"
#include "db/LibraryDBSchema.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBSchema.h"
#include "platform/graphics/AppFonts.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwPicture.h"
#include "platform/prompts/Prompts.h"
#include "platform/desktop/SystemLinks.h"
#include "records/profiles/ProfileCacheTools.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/TextItem.h"
#include "records/CShowDatabase.h"
#include "reports/coded/rptPresetDoc.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"
#include "reports/reportdb/CReportDBFile_RigData.h"

#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <thread>

using namespace ORV_ReportDB;

namespace {

// Answers the save dialog with one path and says nothing else.
class SavePrompts : public Prompts {
public:
    // The answer to each SaveFile call. It stays empty where no save is expected, as in the rig
    // report end to end.
    QString path;
    // Counts message boxes and dialogs together. The save dialog isn't counted, so a PDF saved
    // without a word leaves this at 0.
    int questions = 0;
    // Prints the first three texts only: the fourth question is still counted but not shown, so a
    // report that asks once a page can't flood the output.
    void MsgBox(const QString& text) override
    {
        if (++questions <= 3)
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
    }
    // Picks the action button whatever was asked, so the work goes on and nothing waits for a
    // user.
    Button ShowDialog(const Dialog& d) override
    {
        if (++questions <= 3)
            std::fprintf(stderr, "dialog: %s %s\n", qPrintable(d.message), qPrintable(d.explanation));
        return Button::Action;
    }
    QString OpenFile(const QString&, const QString&, const QList<FileFilter>&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, const QList<FileFilter>&) override { return path; }
    QString SelectFolder(const QString&, const QString&, const QString&) override { return {}; }
};

// Stores one record, choosing the column's kind from the type of the value: int and long long go
// in as integers, all else as its text. A double would thus arrive as text, so numbers that must
// stay numeric have to be passed as integers.
void Insert(SQLiteDatabase& db, const QString& table, const QList<std::pair<QString, QVariant>>& values)
{
    DatabaseRecord r;
    for (const auto& [c, v] : values) {
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            r.IntegerColumn(c, v.toLongLong());
        else
            r.Column(c, v.toString());
    }
    db.InsertRecord(table, r);
}

// The profile library the rig reports read, empty, installed for the program.
std::shared_ptr<SQLiteDatabase> ProfileLibrary()
{
    auto profiles = SQLiteDatabase::create();
    profiles->CreateDatabase();
    profiles->SQLExecute(ShowDBSchema::CreateTableSQL(LibraryDBSchema::FixtureProfiles()));
    // The library is installed before the profile cache is created. Callers undo both at their end
    // in the reverse order: the cache is cleared first, then the library is set to null.
    ProfileDBTools::SetProfileDB(profiles);
    ProfileCacheTools::CreateProfileCache();
    return profiles;
}

// A rig of `count` fixtures of four types, 32 to a universe and 250 to a position.
void InsertRig(const std::shared_ptr<SQLiteDatabase>& show, int count)
{
    // One transaction for the whole rig; SQLite would otherwise commit each of the thousands of
    // inserts on its own.
    SQLiteTransaction tx(show);
    // Fixture n = 300 gets channel 301, type "Spot 0", universe 300 / 32 + 1 = 10, address 12 × 16
    // + 1 = 193 and position "LX01". The last fixture of a universe starts at 31 × 16 + 1 = 497
    // and ends at 512, so a universe is filled exactly.
    for (int n = 0; n < count; ++n)
        Insert(*show, "Fixtures",
               {{"Channel", n + 1},
                {"FixtureType", QString("Spot %1").arg(n % 4)},
                {"DMXUniverse", n / 32 + 1},
                {"DMXAddress", (n % 32) * 16 + 1},
                {"NumDMXChans", 16},
                {"Position", QString("LX%1").arg(n / 250, 2, 10, QLatin1Char('0'))},
                {"UUID", QString("F%1").arg(n)}});
    tx.Commit();
}

// Places the box 2 points below the band's top and 14 high, which fills a Body band of 16. The one
// name serves as field name, alias and data.
QJsonObject Field(const QString& uid, const QString& name, double left, double width)
{
    return {{"type", "field"}, {"uid", uid},   {"FieldName", name},
            {"Alias", name},   {"data", name}, {"position", QJsonArray{left, 2, width, 14}}};
}

// Fields name their columns as "Fixtures.Column". For 5,000 fixtures the Break on position makes
// 20 groups, LX00 to LX19, each with 250 Body bands.
QJsonObject RigTemplate()
{
    const QJsonObject header{
        {"type", "Header"},
        {"top", 0},
        {"height", 20},
        {"index", 0},
        {"Items",
         QJsonArray{QJsonObject{{"type", "text"}, {"uid", "h"}, {"data", "Rig"}, {"position", QJsonArray{0, 2, 200, 14}}}}}};
    const QJsonObject brk{{"type", "Break"},
                          {"top", 20},
                          {"height", 20},
                          {"index", 1},
                          {"groupBy", "Fixtures.Position"},
                          {"Items", QJsonArray{Field("p", "Fixtures.Position", 0, 200)}}};
    const QJsonObject body{
        {"type", "Body"},
        {"top", 40},
        {"height", 16},
        {"index", 2},
        {"Items", QJsonArray{Field("c", "Fixtures.Channel", 0, 50), Field("t", "Fixtures.FixtureType", 60, 150),
                             Field("u", "Fixtures.DMXUniverse", 220, 50), Field("a", "Fixtures.DMXAddress", 280, 50),
                             Field("q", "Fixtures.Position", 340, 100)}}};
    return {{"Bands", QJsonArray{header, brk, body}},
            {"PageLayout", QJsonObject{{"PageWidth", 612},
                                       {"PageHeight", 792},
                                       {"PageLeftMargin", 36},
                                       {"PageRightMargin", 36},
                                       {"PageTopMargin", 36},
                                       {"PageBottomMargin", 36}}},
            {"Styles", QJsonArray{QJsonObject{{"Name", "DefaultStyle"}}}},
            {"DorizaVersion", "2.0.9"}};
}

// Serves the main thread's events until done, firing a 10 ms timer and
// keeping its worst lateness.
struct MainThreadProbe {
    QTimer timer;
    QElapsedTimer clock;
    // Clock time of the last tick. It starts at 0, the moment the clock starts, so a delay before
    // the first tick is measured as well.
    int64_t last = 0;
    int64_t worst = 0;
    // The timer's callback keeps a pointer to this object, so the probe has to stay where it was
    // made for as long as its timer runs.
    MainThreadProbe()
    {
        timer.setInterval(10);
        // Qt's default coarse timers may be shifted to fire along with others, which would show up
        // as lateness that the main thread didn't cause.
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const int64_t now = clock.elapsed();
            // Lateness is the gap between two ticks less the 10 ms planned: ticks at 10 and 40 ms
            // give 20. Work between two ServeUntil calls counts too, as the timer can't fire
            // during it and the next tick sees the long gap.
            worst = std::max(worst, now - last - 10);
            last = now;
        });
        clock.start();
        timer.start();
    }
    // Tests `done` before each pass. processEvents returns as soon as nothing is pending, so this
    // polls without sleeping and `done` has to be cheap.
    void ServeUntil(const std::function<bool()>& done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

void BM_RigReport5000EndToEnd(benchmark::State& state)
{
    QTemporaryDir dir;
    // Points the data directory into the temporary one, so the run keeps out of the user's own
    // files. It is set before the working folder is reset and before the show file is created.
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    WorkingFolder::ResetForTests();
    // Drops log lines so that writing them doesn't weigh on the timings. The previous sink is kept
    // and put back at the end.
    const auto previousSink = DebugLog::setSink([](const QString&) {});
    auto show = CreateBenchShowFile(dir.filePath("show.orv"));
    auto profiles = ProfileLibrary();
    // The names "Spot 0" to "Spot 3" are the fixture types InsertRig hands out with n % 4, so each
    // fixture has a profile of its name.
    for (int p = 0; p < 4; ++p)
        Insert(*profiles, "FixtureProfiles", {{"Name", QString("Spot %1").arg(p)}});
    InsertRig(show, 5000);
    ReportDBContext context;
    context.showDB = show;
    context.profileDB = profiles;
    SavePrompts prompts;
    // The program keeps a pointer to this local object, which is why it is set back to null before
    // the function returns.
    Prompts::setInstance(&prompts);
    int64_t worst = 0;
    int64_t pages = 0;
    for (auto _ : state) {
        // Preview, probe and report database are new in each iteration, while the show and the
        // profile library are shared. The worst lateness is kept over all iterations, the page
        // count from the last.
        PreviewCC preview;
        preview.show();
        int finished = 0;
        QStringList errors;
        preview.ReportFinished = [&] { ++finished; };
        preview.ReportError = [&](const QString& e) { errors << e; };
        MainThreadProbe probe;
        // The report page builds its database on the main thread's side of a
        // worker; the probe runs meanwhile.
        auto report = std::make_unique<CReportDBFile_RigData>(context);
        // Set by the worker as its last act and polled by the main thread; it is atomic because
        // both threads touch it without a lock.
        std::atomic<bool> prepared{false};
        std::thread prepare([&] {
            report->PrepareReportDB();
            prepared = true;
        });
        // Serves events rather than joining at once: a join here would block the main thread for
        // the whole preparation and the probe would record just that.
        probe.ServeUntil([&] { return prepared.load(); });
        // Returns almost immediately, as the worker has nothing left to do once the flag is set.
        // It must come before the database is used and before the thread object is destroyed.
        prepare.join();
        auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
        // Hands over the database object the report has prepared instead of a path, so no Connect
        // is needed here.
        wrapper->SQLiteDB(report->GetDatabase());
        preview.LoadReportJSON(wrapper, RigTemplate(), nullptr);
        probe.ServeUntil([&] { return finished > 0; });
        worst = std::max(worst, probe.worst);
        // Tells a missing document, -1, from one that has no pages, 0.
        pages = preview.ctlViewer->Document() ? preview.ctlViewer->Document()->PageCount() : -1;
        if (!errors.isEmpty())
            state.SkipWithError(qPrintable(errors.join("; ")));
    }
    Prompts::setInstance(nullptr);
    state.counters["pages"] = double(pages);
    state.counters["probe_worst_late_ms"] = double(worst);
    // Undoes what ProfileLibrary installed for the whole program, so the next benchmark starts
    // without this one's library.
    ProfileCacheTools::ClearProfileCache();
    ProfileDBTools::SetProfileDB(nullptr);
    show->Close();
    DebugLog::setSink(previousSink);
}

// Makes a noisy picture and raises the JPEG quality until the file reaches 3,000,000 bytes.
QByteArray Jpeg3MB()
{
    QImage image(2400, 1800, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential generator: the unsigned arithmetic wraps at 2^32 by
            // definition, and the fixed seed gives the same picture each time. The top six bits
            // are used, giving 0 to 63, because the low bits of such a generator repeat after
            // short periods.
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 26);
            line[x] = qRgb((x / 10 + n) & 255, (y / 8 + n) & 255, ((x + y) / 16 + n) & 255);
        }
    }
    // Tries 90, 93, 96 and 99 with a fresh buffer each time. The test for 99 guarantees an end, so
    // a picture that never reaches the size is returned at that quality.
    for (int quality = 90;; quality += 3) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        if (bytes.size() >= 3 * 1000 * 1000 || quality >= 99)
            return bytes;
    }
}

// The same picture with a comment of its own, so each photo has bytes of its own.
QByteArray Distinct(const QByteArray& jpeg, int n)
{
    const QByteArray text = QByteArray("photo ") + QByteArray::number(n);
    // The marker of a JPEG comment segment. The length is given explicitly so that exactly these
    // two bytes are taken.
    QByteArray segment("\xFF\xFE", 2);
    // The length field counts its own two bytes but not the marker, and is stored high byte first:
    // "photo 7" has 7 characters, so the length is 9, written as 00 09.
    const int length = int(text.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(text);
    // A JPEG opens with a two-byte start marker that has to stay first, so the comment goes in
    // right behind it. The picture data is untouched and the photos differ in their bytes alone.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Puts a finished document straight into a preview's viewer and saves it, so no report is run. Its
// counters are set after the loop, while the temporary directory with the PDF still exists.
void SaveDocument(benchmark::State& state, const RKT_Doriza::DocumentPtr& document)
{
    QTemporaryDir dir;
    SavePrompts prompts;
    prompts.path = dir.filePath("report.pdf");
    Prompts::setInstance(&prompts);
    // Claims success without opening anything, so a link or file the save wants opened starts no
    // other program.
    SystemLinks::SetOpener([](const QUrl&) { return true; });
    int64_t growth = 0;
    for (auto _ : state) {
        PreviewCC preview;
        preview.ctlViewer->Document(document);
        // Taken with the document and the preview already in memory, so the growth is that of
        // saving alone.
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        preview.SaveAsPDF();
        // Keeps the greatest growth of the iterations. Each iteration saves to the same path, so
        // the PDF size read later is that of the last save.
        growth = std::max(growth, BenchMemory::PeakResidentBytes() - before);
    }
    state.counters["pages"] = double(document->PageCount());
    state.counters["pdf_MB"] = double(QFileInfo(prompts.path).size()) / (1024.0 * 1024.0);
    state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
    SystemLinks::SetOpener(nullptr);
    Prompts::setInstance(nullptr);
}

void BM_SaveAsPDF300TextPages(benchmark::State& state)
{
    auto document = std::make_shared<RKT_Doriza::Document>();
    for (int p = 0; p < 300; ++p) {
        auto page = std::make_shared<RKT_Doriza::Page>(612, 792);
        // Forty-five lines at a step of 16 start at 36 and end at 36 + 45 × 16 = 756, which leaves
        // a bottom margin of 36 on a page of 792.
        for (int line = 0; line < 45; ++line)
            page->Append(
                std::make_shared<RKT_Doriza::TextItem>(QString("Page %1 line %2: Spot %3 on LX%4, universe %5 address %6")
                                                           .arg(p + 1)
                                                           .arg(line + 1)
                                                           .arg(line % 4)
                                                           .arg(line % 20)
                                                           .arg(p % 8 + 1)
                                                           .arg(line * 16 + 1),
                                                       36, 36 + line * 16, 540, 16));
        document->AppendPage(page);
    }
    SaveDocument(state, document);
}

void BM_SaveAsPDF200PagesOf400Photos(benchmark::State& state)
{
    const QByteArray base = Jpeg3MB();
    auto document = std::make_shared<RKT_Doriza::Document>();
    for (int p = 0; p < 200; ++p) {
        auto page = std::make_shared<RKT_Doriza::Page>(612, 792);
        for (int i = 0; i < 2; ++i) {
            // Numbers the photos 0 to 399 by p * 2 + i, so no two share their bytes and none can
            // be stored once for several places.
            const FwPicture photo = FwPicture::fromBytes(Distinct(base, p * 2 + i));
            // The photos start at 36 and 376 and are 324 high, ending at 360 and 700. Their
            // captions follow 6 points below, at 366 and 706. The box of 432 × 324 has the
            // picture's 4:3 shape.
            page->Append(std::make_shared<RKT_Doriza::ImageItem>(photo, 36, 36 + i * 340, 432, 324));
            page->Append(std::make_shared<RKT_Doriza::TextItem>(QString("Preset %1 photo %2").arg(p + 1).arg(i + 1), 36,
                                                                366 + i * 340, 300, 14));
        }
        document->AppendPage(page);
    }
    // Counted in millions of bytes, the unit in which Jpeg3MB sets its goal; the PDF size and the
    // memory growth use 1024 × 1024.
    state.counters["photo_MB"] = double(base.size()) / (1000.0 * 1000.0);
    SaveDocument(state, document);
}

// Shows the preview's document of a run and saves it as PDF, timing both
// and counting every question either asks.
struct PreviewAndSave {
    // Members are destroyed in reverse order, so the preview goes before the prompts and the
    // directory it was given.
    QTemporaryDir dir;
    SavePrompts prompts;
    PreviewCC_PlusCode preview;
    int finished = 0;
    QStringList errors;
    // Installs its own prompts and link opener for the whole program, so just one such object may
    // exist at a time. The callbacks hold `this`, so it must not move.
    PreviewAndSave()
    {
        prompts.path = dir.filePath("report.pdf");
        Prompts::setInstance(&prompts);
        SystemLinks::SetOpener([](const QUrl&) { return true; });
        preview.show();
        preview.ReportFinished = [this] { ++finished; };
        preview.ReportError = [this](const QString& e) { errors << e; };
    }
    // Takes the program-wide hooks back before the members they refer to are destroyed.
    ~PreviewAndSave()
    {
        SystemLinks::SetOpener(nullptr);
        Prompts::setInstance(nullptr);
    }
    // Runs `start`, serves the main thread until the preview has finished,
    // then saves; fills the counters.
    void Run(benchmark::State& state, const std::function<void()>& start)
    {
        int64_t growth = 0, pages = 0;
        double previewSeconds = 0, pdfSeconds = 0;
        for (auto _ : state) {
            // Reset for each iteration so that the wait below can't end on an earlier run's signal
            // and the questions are those of one preview and save. Errors are kept, as a single
            // one fails the benchmark.
            finished = 0;
            prompts.questions = 0;
            // The peak is reset once for both steps, so the growth covers the preview and the save
            // together, whereas their times are taken apart.
            const int64_t before = BenchMemory::ResidentBytes();
            BenchMemory::ResetPeakResident();
            QElapsedTimer clock;
            clock.start();
            start();
            // An error ends the wait as well as a finish, so a failed report is reported below and
            // doesn't leave the loop spinning.
            while (finished == 0 && errors.isEmpty())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            previewSeconds = double(clock.nsecsElapsed()) / 1e9;
            // Read before the save from the viewer itself; -1 stands for a run that left no
            // document.
            pages = preview.ctlViewer->Document() ? preview.ctlViewer->Document()->PageCount() : -1;
            clock.restart();
            preview.SaveAsPDF();
            pdfSeconds = double(clock.nsecsElapsed()) / 1e9;
            growth = std::max(growth, BenchMemory::PeakResidentBytes() - before);
        }
        if (!errors.isEmpty())
            state.SkipWithError(qPrintable(errors.join("; ")));
        state.counters["pages"] = double(pages);
        state.counters["questions"] = double(prompts.questions);
        state.counters["preview_s"] = previewSeconds;
        state.counters["pdf_s"] = pdfSeconds;
        state.counters["pdf_MB"] = double(QFileInfo(prompts.path).size()) / (1024.0 * 1024.0);
        state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
    }
};

void BM_PresetDocumentation600PreviewAndPDF(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    WorkingFolder::ResetForTests();
    const auto previousSink = DebugLog::setSink([](const QString&) {});
    auto show = CreateBenchShowFile(dir.filePath("show.orv"), true);
    {
        SQLiteTransaction tx(show);
        // One preset row and four entry rows that point to it by PresetUUID, 3,000 rows in all.
        // For p = 5 these are "P5" with PresetID "6" and Cue "15", and "C5-0" to "C5-3" with
        // channels 1 to 4.
        for (int p = 0; p < 600; ++p) {
            const QString uuid = QString("P%1").arg(p);
            Insert(*show, "PresetData_PresetInfo",
                   {{"UUID", uuid},
                    {"IsChannelEntry", 0},
                    {"PresetOrder", p},
                    {"PresetType", "Pos"},
                    {"PresetID", QString::number(p + 1)},
                    {"PresetName", QString("Preset %1").arg(p + 1)},
                    {"Scenery", "Forest"},
                    {"Cue", QString::number(p + 10)},
                    {"Notes", "Check the focus before the show"}});
            for (int e = 0; e < 4; ++e)
                Insert(*show, "PresetData_PresetInfo",
                       {{"UUID", QString("C%1-%2").arg(p).arg(e)},
                        {"IsChannelEntry", 1},
                        {"PresetUUID", uuid},
                        {"ChannelNumber", e + 1},
                        {"FixtureNumber", 0},
                        {"FixtureType", "Spot"},
                        {"Notes", "Gobo 3, iris half"}});
        }
        tx.Commit();
    }
    auto database = std::make_shared<CShowDatabase>();
    // Comes after the commit above, so the report reads the complete set of presets.
    database->ConnectToDatabase(show);
    {
        PreviewAndSave road;
        // The report object is made inside `start`, so its construction counts in the preview's
        // time.
        road.Run(state, [&] { road.preview.LoadReportCode(std::make_shared<rptPresetDoc>(database)); });
    }
    show->Close();
    DebugLog::setSink(previousSink);
}

// A rig sheet of five one-line fields a fixture, Arial 12 in boxes 12 high,
// twelve fixtures a page.
QJsonObject TallRigTemplate()
{
    // Boxes 12 high are set at a step of 12, so they touch without a gap and a text that needs
    // more than its box has no spare room in the band.
    const auto line = [](const QString& uid, const QString& name, double top) {
        return QJsonObject{{"type", "field"}, {"uid", uid},   {"FieldName", name},
                           {"Alias", name},   {"data", name}, {"position", QJsonArray{0, top, 300, 12}}};
    };
    // Five lines of 12 fill the band of 60, and the 720 points between the margins take 12 bands,
    // so 3,600 fixtures make 300 pages.
    const QJsonObject body{{"type", "Body"},
                           {"top", 0},
                           {"height", 60},
                           {"index", 0},
                           {"Items", QJsonArray{line("c", "Fixtures.Channel", 0), line("t", "Fixtures.FixtureType", 12),
                                                line("u", "Fixtures.DMXUniverse", 24), line("a", "Fixtures.DMXAddress", 36),
                                                line("q", "Fixtures.Position", 48)}}};
    return {{"Bands", QJsonArray{body}},
            {"PageLayout", QJsonObject{{"PageWidth", 612},
                                       {"PageHeight", 792},
                                       {"PageLeftMargin", 36},
                                       {"PageRightMargin", 36},
                                       {"PageTopMargin", 36},
                                       {"PageBottomMargin", 36}}},
            {"Styles", QJsonArray{QJsonObject{{"Name", "DefaultStyle"}, {"TextFont", "Arial"}, {"TextSize", 12}}}},
            {"DorizaVersion", "2.0.9"}};
}

void BM_RigReport300PagesPreviewAndPDF(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    WorkingFolder::ResetForTests();
    const auto previousSink = DebugLog::setSink([](const QString&) {});
    auto show = CreateBenchShowFile(dir.filePath("show.orv"));
    auto profiles = ProfileLibrary();
    InsertRig(show, 3600);
    ReportDBContext context;
    context.showDB = show;
    context.profileDB = profiles;
    auto report = std::make_unique<CReportDBFile_RigData>(context);
    // Prepared here on the calling thread and before Run, so neither the time nor the memory of
    // building the report database enters the counters.
    report->PrepareReportDB();
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
    wrapper->SQLiteDB(report->GetDatabase());
    {
        // The inner block destroys the preview before the profile library, the show and the log
        // sink are taken down.
        PreviewAndSave road;
        road.Run(state, [&] { road.preview.LoadReportJSON(wrapper, TallRigTemplate(), nullptr); });
    }
    ProfileCacheTools::ClearProfileCache();
    ProfileDBTools::SetProfileDB(nullptr);
    show->Close();
    DebugLog::setSink(previousSink);
}

} // namespace

// Two iterations; the counters are set after the loop, so the lateness is the worst of both.
BENCHMARK(BM_RigReport5000EndToEnd)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_SaveAsPDF300TextPages)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
// A single iteration, as each save has to write 400 photos of about 3 MB.
BENCHMARK(BM_SaveAsPDF200PagesOf400Photos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PresetDocumentation600PreviewAndPDF)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RigReport300PagesPreviewAndPDF)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    // Set before QApplication is built, since the platform plugin is chosen there. The previews
    // are shown, but on no real screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::Install();
    // Takes its own flags out of the argument list, so the check that follows sees just the ones
    // it didn't know and stops the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
