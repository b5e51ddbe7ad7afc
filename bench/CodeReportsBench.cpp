// The code-built reports on big shows (targets: preset documentation of 300
// presets with 4 channel entries each and 12 MP photos under 60 s and 600 MB
// of peak growth; intensity cue moves over 1,000 cues × 500 channels under
// 20 s; colour moves over 1,000 cues × 100 channels under 20 s, memory
// reported). Each run builds the whole document, as the preview's worker does.
//
//   build-test/bench/bench_CodeReportsBench

#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/printing/PrinterSetup.h"
#include "records/CShowDatabase.h"
#include "reports/coded/IScrollerMoveData.h"
#include "reports/coded/rptIntenCueMoves.h"
#include "reports/coded/rptPresetDoc.h"
#include "reports/coded/rptScrollerMoves.h"
#include "reports/kit/document/Document.h"

#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "BenchWindowMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Each of the three benchmarks makes a new show file in a temporary folder, prepares its data
// outside the timed loop, then builds one report and reads its page count. Preset documentation
// has its data in the show file, intensity moves get a separate tracked cue data connection
// through the report input, and colour moves get computed answers through a replaced maker. Each
// pass reads resident memory and resets the peak just before the report is made, so the growth
// reported leaves out the cost of preparing the data.
constexpr int kPresets = 300;
constexpr int kEntries = 4;
constexpr int kCues = 1000;
constexpr int kIntensityChannels = 500;
constexpr int kColourChannels = 100;

// A 4000 × 3000 photo with detail enough to weigh what a camera's does.
QByteArray PhotoBytes(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    // The modulo keeps the hue within 0 to 359: seed 4 gives 188 here and 364 % 360 = 4 for the
    // other end.
    gradient.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((seed * 91) % 360, 120, 60));
    p.fillRect(image.rect(), gradient);
    p.setPen(QPen(Qt::white, 3));
    // The multipliers scatter the line ends over the picture without a random source, so a seed
    // draws the same photo on every run.
    for (int i = 0; i < 400; ++i)
        p.drawLine((i * 37 + seed) % 4000, (i * 53) % 3000, (i * 71) % 4000, (i * 29 + seed) % 3000);
    // Drawing has to be finished before the image is encoded, because the painter is still active
    // on it until then.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// The order of the members matters. The folder is made first because the database path comes from
// it, and it is destroyed last, after this struct has dropped its references to the database.
struct Show {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db = CreateBenchShowFile(dir.filePath(QStringLiteral("show.orv")), true);
    std::shared_ptr<CShowDatabase> showDB = std::make_shared<CShowDatabase>();
    std::shared_ptr<PrinterSetup> setup = std::make_shared<PrinterSetup>();
    Show() { showDB->ConnectToDatabase(db); }
};

void BM_PresetDocumentation(benchmark::State& state)
{
    Show show;
    std::vector<QByteArray> photos;
    // Six photos are encoded once and reused for all 1,500 images, 300 for presets and 1,200 for
    // channel entries.
    for (int i = 0; i < 6; ++i)
        photos.push_back(PhotoBytes(i));
    show.db->BeginTransaction();
    // One statement writes both kinds of row. A preset has IsChannelEntry false and null for
    // PresetUUID and ChannelNumber; a channel entry has it true and carries its preset's UUID and
    // a channel number.
    auto insert = show.db->Prepare(
        QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetOrder, PresetID, PresetType, PresetName, "
                       "PresetUUID, ChannelNumber, FixtureNumber, FixtureType, Notes, Image1, Image1VectorData) "
                       "VALUES (?, ?, ?, ?, 'Position', ?, ?, ?, 0, 'Spot', 'Notes', ?, '')"));
    int64_t photoBytes = 0;
    for (int p = 0; p < kPresets; ++p) {
        const QString uuid = QStringLiteral("P%1").arg(p);
        const QByteArray& photo = photos[size_t(p) % photos.size()];
        // Counts every stored copy, not the six distinct photos, so the counter shows how much
        // image data the show holds.
        photoBytes += photo.size();
        insert->SQLExecute(
            {uuid, false, p, QString::number(p), QStringLiteral("Preset %1").arg(p), QVariant(), QVariant(), photo});
        for (int e = 0; e < kEntries; ++e) {
            // The entries take the four photos after the preset's own, so the five pictures of one
            // preset all differ: preset 5 has photo 5 and its entries 0, 1, 2 and 3.
            const QByteArray& entryPhoto = photos[size_t(p + e + 1) % photos.size()];
            photoBytes += entryPhoto.size();
            insert->SQLExecute({QStringLiteral("C%1-%2").arg(p).arg(e), true, 0, QString::number(p), QString(), uuid,
                                qint64(e + 1), entryPhoto});
        }
    }
    show.db->Commit();

    int64_t pages = 0;
    int64_t growth = 0;
    for (auto _ : state) {
        const int64_t before = BenchMemory::ResidentBytes();
        // Without this reset the peak could still be that of drawing the photos and filling the
        // file, and the growth would be too high.
        BenchMemory::ResetPeakResident();
        auto report = std::make_shared<rptPresetDoc>(show.showDB);
        report->SetPrinterSetup(show.setup);
        report->CreateReport();
        pages = report->GetDocument()->PageCount();
        growth = BenchMemory::PeakResidentBytes() - before;
    }
    state.counters["pages"] = double(pages);
    state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
    state.counters["stored_photos_MB"] = double(photoBytes) / (1024.0 * 1024.0);
}
// A single pass, because memory the allocator kept from an earlier one would raise the next
// baseline and make the growth look smaller. Wall time is used so that disk waits and work on
// other threads count.
BENCHMARK(BM_PresetDocumentation)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_IntensityCueMoves(benchmark::State& state)
{
    Show show;
    show.db->BeginTransaction();
    auto cue = show.db->Prepare(QStringLiteral(
        "INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Part, Name, FadeTime) VALUES ('1', ?, ?, '', ?, '3')"));
    for (int c = 1; c <= kCues; ++c)
        cue->SQLExecute({QString::number(c), double(c), QStringLiteral("Cue %1").arg(c)});
    show.db->Commit();

    // The levels go into the tracked data's own database, not the show file, and the report input
    // holds that connection; it is closed only after the last report is built.
    auto tracked = CTrackedCueData::Create();
    auto data = tracked->Connection();
    data->BeginTransaction();
    auto level = data->Prepare(QStringLiteral("INSERT INTO ChannelData (Channel, SequenceID, CueNumber, CueNumberAsNumeric, "
                                              "Part, DimmerLevelTracked) VALUES (?, '1', ?, ?, NULL, ?)"));
    // Writes 500,000 rows with levels of 0, 25, 50, 75 or 100. One cue further adds 7 to the sum,
    // which is never a multiple of 5, so every channel changes in every cue: channel 1 is at 0 in
    // cue 1 and at 50 in cue 2.
    for (int c = 1; c <= kCues; ++c)
        for (int ch = 1; ch <= kIntensityChannels; ++ch)
            level->SQLExecute({qint64(ch), QString::number(c), double(c), double((c * 7 + ch * 13) % 5 * 25)});
    data->Commit();

    CodeReportInput input;
    input.cueMovesSequence = QStringLiteral("1");
    input.trackedCueData = data;
    int64_t pages = 0;
    int64_t growth = 0;
    for (auto _ : state) {
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        auto report = std::make_shared<rptIntenCueMoves>(show.showDB, input);
        report->SetPrinterSetup(show.setup);
        report->CreateReport();
        pages = report->GetDocument()->PageCount();
        growth = BenchMemory::PeakResidentBytes() - before;
    }
    state.counters["pages"] = double(pages);
    state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
    tracked->Close();
}
BENCHMARK(BM_IntensityCueMoves)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Move data of the size asked for, answering as the data set does from memory.
class BenchMoveData : public IScrollerMoveData {
public:
    // All answers are computed from the indexes, so the time measured is the report's work and not
    // that of reading a database.
    int64_t GetChannelCount() const override { return kColourChannels; }
    int64_t GetCueCount() const override { return kCues; }
    QString GetChannelNumber(int64_t channel) const override
    {
        // Indexes count from 1; one past the last channel gives an empty string.
        return channel <= kColourChannels ? QString::number(channel) : QString();
    }
    QString GetCueNumber(int64_t cue) const override { return cue <= kCues ? QString::number(cue) : QString(); }
    QString GetCueChannelParameterData(int64_t cue, int64_t channel) const override
    {
        // A third of the cells hold a value, those where cue plus channel is a multiple of 3. Cue
        // 2 with channel 4 gives C8, cue 2 with channel 5 is empty.
        return (cue + channel) % 3 ? QString() : QStringLiteral("C%1").arg((cue * channel) % 40);
    }
    // Channels 10, 20 and so on are unused, which leaves one unused channel in each group of ten.
    bool IsChannelUsed(int64_t channel) const override { return channel % 10 != 0; }
    // Multiples of 6, and of 9 for live moves, are also multiples of 3, so both marks fall only on
    // cells that hold a value. A sum of 18 has both.
    bool IsCueChannelParameterDataAbsolute(int64_t cue, int64_t channel) const override { return (cue + channel) % 6 == 0; }
    bool IsCueChannelParameterDataLiveMove(int64_t cue, int64_t channel) const override { return (cue + channel) % 9 == 0; }
    // Subtracting 1 first keeps ten channels together: 1 to 10 are group 1, 11 starts group 2 and
    // 100 is in group 10.
    int64_t GetGroupIndexForChannelIndex(int64_t channel) const override { return (channel - 1) / 10 + 1; }
    QString GetGroupName(int64_t group) const override { return QStringLiteral("G%1: Group").arg(group); }
};

void BM_ColourMoves(benchmark::State& state)
{
    Show show;
    // The maker is shared by the whole process, so the one it replaces is kept and put back after
    // the loop. The new maker ignores the database and the input, so the empty show file does not
    // matter.
    auto previous = IScrollerMoveData::SetMaker(
        [](const std::shared_ptr<SQLiteDatabase>&, const CodeReportInput&) { return std::make_shared<BenchMoveData>(); });
    CodeReportInput input;
    input.scrollerMoveCueList = QStringLiteral("1");
    input.scrollerMoveGroups = {QStringLiteral("G")};
    int64_t pages = 0;
    int64_t growth = 0;
    for (auto _ : state) {
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        auto report = std::make_shared<rptScrollerMoves>(show.showDB, input);
        report->SetPrinterSetup(show.setup);
        report->CreateReport();
        pages = report->GetDocument()->PageCount();
        growth = BenchMemory::PeakResidentBytes() - before;
    }
    state.counters["pages"] = double(pages);
    state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
    IScrollerMoveData::SetMaker(previous);
}
BENCHMARK(BM_ColourMoves)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
