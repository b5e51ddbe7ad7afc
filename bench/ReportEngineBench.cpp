// The report engine on big reports, each run once on the bench's own thread:
//   - 50,000 and 5,000 records of an in-memory data array, and the same from
//     an SQLite report database of 40 columns: two Break levels with Count and
//     Sum trailers, 12 fields in the Body band, and a band script on the Body
//     band that writes its counter into one of them;
//   - 1,000 records of a database whose rows each hold a 3 MB JPEG, shown in
//     a box of 2 × 1.5 inches.
// Each reports its run time, pages and the peak resident memory growth from
// before the run (its data built first and not counted).
//
//   build-test/bench/bench_ReportEngineBench

#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "platform/graphics/AppFonts.h"
#include "platform/text/Dictionary.h"
#include "platform/files/FolderItem.h"
#include "platform/graphics/FwPicture.h"
#include "reports/kit/bandscript/IBandScriptEngine.h"
#include "reports/kit/bandscript/ScriptContext.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/IReportThread.h"
#include "reports/kit/engine/ReportRKT.h"

#include "BenchMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Columns C01 to C40. With the two group columns G1 and G2 a record holds 42 values, and the
// table, its insert marks and the data array rows all count up to this constant.
constexpr int kColumns = 40;
// Must not exceed kColumns, since body field i shows column i + 1. Twelve fields at a step of 45
// end at 11 × 45 + 44 = 539, just inside the 540 points between the page margins.
constexpr int kBodyFields = 12;

// Stands in for the program's report thread: it never asks for a stop, so a run goes to its end,
// and it keeps nothing from the updates but the number that carry an "error" key. That number
// becomes the "errors" counter of the benchmark.
class QuietThread : public IReportThread {
public:
    void UpdateUI(const Dictionary& update) override
    {
        if (update.HasKey(QStringLiteral("error")))
            ++errors;
    }
    bool StopRequested() const override { return false; }
    int errors = 0;
};

// Band scripts of one line: "counter <uid>" writes the band's counter into the item.
class CounterScripts : public IBandScriptEngine {
    // Holds just the uid of the item to write, so one compiled program can run for band after band
    // without state of its own.
    class Program : public IBandScriptProgram {
    public:
        explicit Program(QString uid) : mUid(std::move(uid)) {}
        // Calls step once ahead of its single line, then reads the band's counter and puts it, as
        // text, in place of what the field held.
        void Run(ScriptContext& context, const std::function<void()>& step) override
        {
            step();
            context.SC_SetTextItemValue(mUid, QString::number(context.SC_GetCounter()));
        }

    private:
        QString mUid;
    };

public:
    // Takes all that follows the first space as the uid: "counter b0" gives "b0". The first word
    // isn't checked and the error list is left as it came, so each source compiles.
    std::shared_ptr<IBandScriptProgram> Compile(const QString& source, std::vector<CompilerError>&) override
    {
        return std::make_shared<Program>(source.section(QLatin1Char(' '), 1));
    }
};

// Pads to two digits: 1 gives "C01", 12 gives "C12". The template, the data array and the table
// all take their names from here, which is what makes the fields find their values.
QString column(int i) { return QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')); }

// The position is left, top, width, height, with the top at 0 inside the band. The default width
// of 44 leaves a gap of one point at the body's step of 45.
QJsonObject field(const QString& uid, const QString& name, double left, double width = 44, double height = 14)
{
    return {{"type", "field"}, {"uid", uid},   {"FieldName", name},
            {"Alias", name},   {"data", name}, {"position", QJsonArray{left, 0, width, height}}};
}

// Works on its own copy, so one field description can be turned into a Count and a Sum without
// either changing the other.
QJsonObject withAggregate(QJsonObject object, const char* aggregate)
{
    object.insert("Aggregate", aggregate);
    return object;
}

// Uses the top as the band's index too, so bands of one template need distinct whole-number tops
// in their intended order, such as 0, 10, 20. Tops 10.2 and 10.8 would both give index 10.
QJsonObject band(const QString& type, double top, const QJsonArray& items, const QString& groupBy = {},
                 const QString& script = {})
{
    QJsonObject b{{"type", type}, {"top", top}, {"height", 16}, {"index", int(top)}, {"Items", items}};
    // An empty groupBy or script leaves its key out of the object altogether instead of storing an
    // empty string.
    if (!groupBy.isEmpty())
        b.insert("groupBy", groupBy);
    if (!script.isEmpty())
        b.insert("script", script);
    return b;
}

// `prefix` is "" for a data array and "T." for the database's table.
QJsonObject groupedTemplate(const QString& prefix)
{
    // C01 serves as the quantity because it is the one numeric column among C01 to C40; the others
    // hold texts that a Sum could not add up.
    const QString g1 = prefix + "G1", g2 = prefix + "G2", qty = prefix + column(1);
    QJsonArray body;
    // Field b0 shows C01 and is also the target of the band script, so its printed text comes from
    // the counter while the trailers still name the column itself.
    for (int i = 0; i < kBodyFields; ++i)
        body.append(field(QStringLiteral("b%1").arg(i), prefix + column(i + 1), i * 45));
    // The trailers mirror the breaks: G1 opens before G2, and G2 closes before G1. The groups nest
    // exactly, as each G1 group of 500 records holds 20 G2 groups of 25.
    const QJsonArray bands{
        band("Header", 0,
             {QJsonObject{
                 {"type", "text"}, {"uid", "h"}, {"data", "Page #### of %%%%"}, {"position", QJsonArray{0, 0, 200, 14}}}}),
        band("Break", 10, {field("g1", g1, 0, 100)}, g1),
        band("Break", 20, {field("g2", g2, 0, 100)}, g2),
        band("Body", 30, body, {}, "counter b0"),
        band("Trailing", 40, {withAggregate(field("c2", qty, 0), "Count"), withAggregate(field("s2", qty, 60), "Sum")}, g2),
        band("Trailing", 50, {withAggregate(field("c1", qty, 0), "Count"), withAggregate(field("s1", qty, 60), "Sum")}, g1),
    };
    return {{"Bands", bands},
            {"PageLayout", QJsonObject{{"PageWidth", 612},
                                       {"PageHeight", 792},
                                       {"PageLeftMargin", 36},
                                       {"PageRightMargin", 36},
                                       {"PageTopMargin", 36},
                                       {"PageBottomMargin", 36}}},
            {"Styles", QJsonArray{QJsonObject{{"Name", "DefaultStyle"}, {"TextSize", 8}}}},
            {"DorizaVersion", "2.0.9"}};
}

// Record i: groups of 500 and of 25, a number in C01, texts elsewhere.
QVariant value(int record, int c)
{
    // An int from 0 to 96, so record 100 gives 3. Other columns give a text unique to the record
    // and column, such as "R100 C5" for record 100 and column 5, without zero padding.
    if (c == 1)
        return record % 97;
    return QStringLiteral("R%1 C%2").arg(record).arg(c);
}

// Builds the rows with bare column names as keys, which fit the template made with an empty
// prefix. The row list is shared with the returned object, not built again for a run.
std::shared_ptr<DataArrayRKT> dataArray(int records)
{
    auto rows = std::make_shared<DataArrayRKT::Rows>();
    rows->reserve(size_t(records));
    for (int r = 0; r < records; ++r) {
        auto row = std::make_shared<Dictionary>();
        // Integer division makes the group numbers: record 524 falls in G1 group 1 and G2 group
        // 20. The numbers never fall from one record to the next, so equal ones are adjacent, and
        // 5,000 records make 10 outer and 200 inner groups.
        row->SetValue("G1", r / 500);
        row->SetValue("G2", r / 25);
        for (int c = 1; c <= kColumns; ++c)
            row->SetValue(column(c), value(r, c));
        rows->push_back(std::move(row));
    }
    return std::make_shared<DataArrayRKT>(rows);
}

// Writes the same records as dataArray into table T and returns the path of the closed file. The
// caller's directory must outlive each use of the path, since a QTemporaryDir deletes its content
// when destroyed.
QString database(const QTemporaryDir& dir, int records)
{
    const QString path = dir.filePath(QStringLiteral("report%1.sqlite").arg(records));
    auto db = SQLiteDatabase::create(path);
    db->CreateDatabase();
    QStringList columns{"G1 INTEGER", "G2 INTEGER"};
    QStringList marks{"?", "?"};
    // Columns and marks grow in step, two for the groups and one for each c, so the 42 marks match
    // the 42 values bound for a record.
    for (int c = 1; c <= kColumns; ++c) {
        columns << column(c) + (c == 1 ? " INTEGER" : " TEXT");
        marks << "?";
    }
    db->SQLExecute("CREATE TABLE T (" + columns.join(", ") + ")");
    // One transaction around the inserts: without it SQLite would commit each of up to 50,000 rows
    // by itself and building the file would take far longer.
    db->BeginTransaction();
    const auto insert = db->Prepare("INSERT INTO T VALUES (" + marks.join(", ") + ")");
    for (int r = 0; r < records; ++r) {
        // Values are bound by position, so their order has to be that of the CREATE TABLE: G1, G2,
        // then C01 onwards.
        QVariantList values{r / 500, r / 25};
        for (int c = 1; c <= kColumns; ++c)
            values << value(r, c);
        insert->SQLExecute(values);
    }
    db->Commit();
    db->Close();
    return path;
}

// Gives each run a connection of its own. The file has to be set before Connect, and as the
// callers do this inside the measured function, opening the database counts in the run time.
std::shared_ptr<PAF_DatabaseKit::DBWrapper> connect(const QString& path)
{
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
    wrapper->SQLiteDatabaseFile(FolderItem(path));
    wrapper->Connect();
    return wrapper;
}

// Expects `run` to return a pair of page count and error count. The counters are overwritten on
// each pass, so they describe the last one; the benchmarks here are registered with a single
// iteration.
template <typename Run>
void measure(benchmark::State& state, Run run)
{
    for (auto _ : state) {
        // What earlier benchmarks freed goes back first, so the growth is this run's.
        malloc_trim(0);
        // The baseline is taken after the trim and just before the peak is reset, so memory
        // already held, such as the prepared data array, drops out of the difference.
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        QElapsedTimer timer;
        timer.start();
        // Objects local to `run`, the engine and its pages among them, are destroyed before it
        // returns here, so the elapsed time read next includes their teardown.
        const auto [pages, errors] = run();
        state.counters["run_ms"] = double(timer.elapsed());
        state.counters["pages"] = double(pages);
        state.counters["errors"] = double(errors);
        // Reads the peak and not the present size, because the pages have been freed by now and
        // the present size would miss them.
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
    }
}

void BM_DataArray(benchmark::State& state)
{
    const int records = int(state.range(0));
    // Built once, ahead of measure, and captured by reference, so neither its time nor its memory
    // enters the counters.
    auto data = dataArray(records);
    const QJsonObject report = groupedTemplate({});
    measure(state, [&] {
        QuietThread thread;
        ReportRKT engine(nullptr, report);
        // The engine is constructed with no database source; the records come in through this
        // call. The result is a pointer, and a null one is reported as 0 pages.
        const auto pages = engine.CreateReport(data, &thread);
        return std::pair{pages ? pages->size() : 0, thread.errors};
    });
}

void BM_Database(benchmark::State& state)
{
    const int records = int(state.range(0));
    // Declared before the measured run and alive until it ends, as the database file lies inside
    // it.
    QTemporaryDir dir;
    const QString path = database(dir, records);
    const QJsonObject report = groupedTemplate(QStringLiteral("T."));
    measure(state, [&] {
        QuietThread thread;
        auto source = connect(path);
        ReportRKT engine(source, report);
        const auto pages = engine.CreateReport(source, &thread);
        return std::pair{pages.size(), thread.errors};
    });
}

// A 3 MB camera-like JPEG: shading with grain.
QByteArray photo()
{
    // Has the 4:3 shape of the 144 × 108 box it is shown in. At 3000 × 2250 it is 27 MB once
    // decoded at four bytes a pixel.
    QImage image(3000, 2250, QImage::Format_RGB32);
    // A fixed seed, so each run of the program encodes the same picture and the sizes can be
    // compared.
    QRandomGenerator gen(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(gen.bounded(40));
            // The grain of 0 to 39 keeps the JPEG from compressing to a small file. The mask wraps
            // sums beyond 255: x = 2999 with grain 39 gives 249 + 39 = 288, stored as 32.
            line[x] = qRgb((x / 12 + grain) & 0xFF, (y / 9 + grain) & 0xFF, ((x + y) / 20 + grain) & 0xFF);
        }
    }
    return FwPicture::fromImage(image, 92).bytes();
}

void BM_Pictures(benchmark::State& state)
{
    const int records = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("photos.sqlite");
    const QByteArray jpeg = photo();
    {
        // The block ends the life of the writing connection and its statement before a run opens
        // the same file.
        auto db = SQLiteDatabase::create(path);
        db->CreateDatabase();
        db->SQLExecute("CREATE TABLE P (N INTEGER, Photo BLOB)");
        db->BeginTransaction();
        const auto insert = db->Prepare("INSERT INTO P VALUES (?, ?)");
        // Each row stores its own copy of the same bytes, so the file grows to about 3 GB for
        // 1,000 records and the temporary directory needs that much room.
        for (int r = 0; r < records; ++r)
            insert->SQLExecute({r, jpeg});
        db->Commit();
        db->Close();
    }
    // 144 × 108 points are the 2 × 1.5 inches. The band of 112 holds it with 4 points to spare,
    // and the 720 points between the margins have room for six such bands.
    QJsonObject picture = field("p", "P.Photo", 60, 144, 108);
    picture.insert("FieldType", 2);
    const QJsonObject report{
        {"Bands",
         QJsonArray{QJsonObject{
             {"type", "Body"}, {"top", 0}, {"height", 112}, {"index", 0}, {"Items", QJsonArray{field("n", "P.N", 0), picture}}}}},
        {"PageLayout", QJsonObject{{"PageWidth", 612},
                                   {"PageHeight", 792},
                                   {"PageLeftMargin", 36},
                                   {"PageRightMargin", 36},
                                   {"PageTopMargin", 36},
                                   {"PageBottomMargin", 36}}},
        {"Styles", QJsonArray{QJsonObject{{"Name", "DefaultStyle"}}}},
        {"DorizaVersion", "2.0.9"}};
    // Reports the size the encoder really reached, against which the memory growth can be judged.
    state.counters["photo_MB"] = double(jpeg.size()) / (1024.0 * 1024.0);
    measure(state, [&] {
        QuietThread thread;
        auto source = connect(path);
        ReportRKT engine(source, report);
        const auto pages = engine.CreateReport(source, &thread);
        return std::pair{pages.size(), thread.errors};
    });
}

// One iteration stops the library from repeating long runs to settle its timing, and real time
// makes it report the wall clock instead of processor time. Each Arg reaches the function as
// range(0), the record count.
BENCHMARK(BM_DataArray)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Database)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Pictures)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin on construction; "offscreen"
    // lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::Install();
    // Must be in place before a report runs, as the grouped template carries a script for this
    // engine to compile. The factory hands out a new engine on each call.
    ScriptMaster::SetEngineFactory([] { return std::make_shared<CounterScripts>(); });
    // Removes the flags it knows from argc and argv, so whatever is left counts as a mistake and
    // ends the program with 1 before a long run starts.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
