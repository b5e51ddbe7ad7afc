// The photo copy dialogs' sources: 200 Next presses through the tracked data
// of 1,000 channels in 500 cues (target < 50 ms per step), and 200 restagings
// of a cue, or of a chosen preset, holding four 20-megapixel photos (target
// < 30 ms each), for the cue list's dialog and the preset documentation's.
// Then the preset documentation's copy onto 200 selected channel entries that
// hold two photos each, a 2-megapixel photo and the notes going into every
// one, as one undoable step.
//
//   build-test/bench/bench_PhotoCopyBench

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "db/IShowDBProvider.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "photos/copy/IPresetPhotoTarget.h"
#include "photos/copy/ICuePhotoTarget.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "photos/copy/dlogCopyPhoto.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include "BenchOpenShow.h"
#include "BenchWindowMain.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Runs the real copy dialogs without a user: each benchmark fills a CopyPhotoSources, hands it to
// a dialog together with a minimal view, and then sets the dialog's widgets and calls its actions
// directly. Photos and databases are made before the timed loops, so only the dialog's work is
// measured. The cue dialog's view ignores everything it is sent. The preset dialog's view serves
// channel rows and turns channel edits into one command group on the shared CommandHistory, which
// is why the channel copy needs a show opened as the current one.
struct NoCueList : ICuePhotoTarget {
    std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const override { return nullptr; }
    int64_t AddPhoto(const FwPicture&, const QString&, const QString&, bool) override { return 0; }
    void SetPhotoData_Photo(int64_t, const QByteArray&) override {}
    void SetPhotoData_Vector(int64_t, const QString&) override {}
    void SetPhotoData_Caption(int64_t, const QString&) override {}
    void UserActionDispatch(const QString&, const QString&) override {}
};

// The preset documentation with no preset on show and the channel entries
// given as selected; channel edits go through the view's own kind of group.
struct PresetView : IPresetPhotoTarget {
    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() const override { return nullptr; }
    int64_t ChannelRowCount() const override { return int64_t(rows.size()); }
    QString ChannelCell(int64_t row, int64_t column) const override
    {
        // Column 0 is the text a typed channel number has to match and column 3 holds the notes,
        // the same for every row; other columns are empty. The row is not range checked, so
        // callers must stay below ChannelRowCount().
        return column == 0 ? rows[size_t(row)].first : column == 3 ? QStringLiteral("Moving light notes") : QString();
    }
    QByteArray ChannelPicture(int64_t row, int64_t photoNumber) const override
    {
        // Photo numbers count from 1. A row holds only its first photo, and other numbers give an
        // empty array.
        return photoNumber == 1 ? rows[size_t(row)].second : QByteArray();
    }
    QStringList SelectedChannelUUIDs() const override { return selected; }
    // Puts one command per edited entry into a single group, so one undo takes back the whole
    // copy: 200 selected entries make 200 commands but one step.
    void EditChannelEntries(const QString& actionText, const std::vector<ChannelEntryEdit>& edits) override
    {
        auto group = std::make_shared<CmdGrpEditPresetInfo>(actionText);
        for (const ChannelEntryEdit& edit : edits) {
            group->AppendCommand(std::make_shared<CmdEditPresetChannel>(edit.entry, edit.columns, edit.entry->Database()));
            // Set again for each edit, so the group keeps the preset of the last one. That is
            // enough here because the selected entries all belong to one preset.
            group->SetPresetUUID(edit.entry->PresetUUID);
        }
        // An empty list of edits must not leave an empty step in the undo history.
        if (group->CommandCount() > 0)
            CommandHistory::ExecuteCommand(group);
    }
    int64_t AddPhoto(const FwPicture&, const QString&, const QString&, bool) override { return 0; }
    void SetPhotoData_Photo(int64_t, const QByteArray&) override {}
    void SetPhotoData_Vector(int64_t, const QString&) override {}
    void SetPhotoData_Caption(int64_t, const QString&) override {}
    void UserActionDispatch(const QString&, const QString&) override {}

    // Per row, the text of column 0 and the bytes of photo 1.
    std::vector<std::pair<QString, QByteArray>> rows;
    QStringList selected;
};

// A show file opened as the current show, so that commands write into it.
struct OpenShow : BenchOpenShow {
    OpenShow() : BenchOpenShow(BenchSchema::SavedShow) {}
};

// Draws colour ramps and encodes them as a JPEG. The shade shifts only the red ramp, modulo 256:
// with shade 60, x = 200 gives red 4. Different shades thus give different pictures of equal
// dimensions.
QByteArray jpegOfSize(int width, int height, int shade)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 keeps a pixel in 32 bits, so a scan line can be written as QRgb values,
        // much faster than setPixel over 20 million pixels.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + shade) % 256, y % 256, (x + y) % 256);
    }
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore has to be declared before it and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// 5472 x 3648 is 19,961,856 pixels.
QByteArray twentyMegapixelJpeg(int shade) { return jpegOfSize(5472, 3648, shade); }

// Builds 500 x 1,000 = 500,000 rows, in which every channel has a row in every cue of sequence 1,
// so a step always finds a next cue until 500.
std::shared_ptr<SQLiteDatabase> trackedData()
{
    auto db = SQLiteDatabase::create();
    db->CreateDatabase();
    db->SQLExecute(QStringLiteral("CREATE TABLE ChannelData (Channel INTEGER, Fixture INTEGER, SequenceID TEXT, "
                                  "CueNumber TEXT, CueNumberAsNumeric DOUBLE)"));
    // One transaction for all rows; otherwise SQLite would commit after every insert.
    db->BeginTransaction();
    auto insert = db->Prepare(QStringLiteral("INSERT INTO ChannelData VALUES (?, 0, '1', ?, ?)"));
    for (int cue = 1; cue <= 500; ++cue)
        for (int channel = 1; channel <= 1000; ++channel)
            insert->SQLExecute({QVariant(channel), QVariant(QString::number(cue)), QVariant(double(cue))});
    db->Commit();
    // The indexes are made after the rows, so each is built once instead of being updated half a
    // million times.
    db->SQLExecute(
        QStringLiteral("CREATE INDEX TrackedData_Index ON ChannelData (Channel,Fixture,SequenceID,CueNumberAsNumeric)"));
    // The first index leads with the channel, so it is of little help to a search by sequence and
    // cue alone; this one leads with those two.
    db->SQLExecute(QStringLiteral("CREATE INDEX TrackedData_SequenceCue_Index ON ChannelData (SequenceID,CueNumberAsNumeric)"));
    return db;
}

void BM_NextCue(benchmark::State& state)
{
    CopyPhotoSources sources;
    sources.sequences = {QStringLiteral("1")};
    sources.mainSequence = QStringLiteral("1");
    sources.trackedDB = trackedData();
    QTemporaryDir dir;
    sources.showDB = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
    NoCueList view;
    dlogCopyCuePhoto dialog(sources, &view);
    dialog.BuildSequencePopup();
    dialog.radoSrcCue->setChecked(true);
    dialog.textSrcCue->setText(QStringLiteral("1"));
    for (auto _ : state) {
        dialog.Action_DisplayNextCue();
        // Starts over at cue 1 when the last cue is reached, so that raising the iteration count
        // cannot run the steps off the end of the data.
        if (dialog.textSrcCue->text() == QLatin1String("500"))
            dialog.textSrcCue->setText(QStringLiteral("1"));
    }
}
// With a fixed iteration count the library makes no trial runs to find one, so the costly tracked
// data is built once per run.
BENCHMARK(BM_NextCue)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_RestageFourBigPhotos(benchmark::State& state)
{
    CopyPhotoSources sources;
    sources.sequences = {QStringLiteral("1")};
    sources.mainSequence = QStringLiteral("1");
    QTemporaryDir dir;
    sources.showDB = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
    {
        // The record lives only in this block, so its four big pictures are released before timing
        // starts and the dialog has to read them from the show.
        CCueList_CueInfo info(sources.showDB, CCueList_CueInfo::kTableName);
        info.SequenceID = QStringLiteral("1");
        info.CueNumber = QStringLiteral("12");
        // Four different shades, so that no two photos share the same bytes.
        info.Image1 = FwPicture::fromBytes(twentyMegapixelJpeg(0));
        info.Image2 = FwPicture::fromBytes(twentyMegapixelJpeg(60));
        info.Image3 = FwPicture::fromBytes(twentyMegapixelJpeg(120));
        info.Image4 = FwPicture::fromBytes(twentyMegapixelJpeg(180));
        info.Save();
    }
    NoCueList view;
    dlogCopyCuePhoto dialog(sources, &view);
    dialog.BuildSequencePopup();
    dialog.radoSrcCue->setChecked(true);
    dialog.textSrcCue->setText(QStringLiteral("12"));
    for (auto _ : state)
        dialog.Action_DisplayCue();
    // Checked after the loop: a cue that was not found would stage nothing and look like a very
    // fast result.
    if (dialog.NumPhotos() != 4)
        state.SkipWithError("the cue was not staged");
}
BENCHMARK(BM_RestageFourBigPhotos)->Iterations(200)->Unit(benchmark::kMillisecond);

// The same walk as BM_NextCue over the same data, so the two dialogs' step times can be compared.
void BM_PresetDialogNextCue(benchmark::State& state)
{
    CopyPhotoSources sources;
    sources.sequences = {QStringLiteral("1")};
    sources.mainSequence = QStringLiteral("1");
    sources.trackedDB = trackedData();
    QTemporaryDir dir;
    sources.showDB = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
    PresetView view;
    dlogCopyPhoto dialog(sources, &view);
    dialog.BuildSequencePopup();
    dialog.radoSrcCue->setChecked(true);
    dialog.textSrcCue->setText(QStringLiteral("1"));
    for (auto _ : state) {
        dialog.Action_DisplayNextCue();
        if (dialog.textSrcCue->text() == QLatin1String("500"))
            dialog.textSrcCue->setText(QStringLiteral("1"));
    }
}
BENCHMARK(BM_PresetDialogNextCue)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_RestageChosenPresetFourBigPhotos(benchmark::State& state)
{
    CopyPhotoSources sources;
    QTemporaryDir dir;
    sources.showDB = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
    {
        CPresetData_PresetInfo entry(sources.showDB, CPresetData_PresetInfo::kTableName);
        entry.PresetType = QStringLiteral("Color");
        entry.PresetID = QStringLiteral("1");
        entry.Image1 = FwPicture::fromBytes(twentyMegapixelJpeg(0));
        entry.Image2 = FwPicture::fromBytes(twentyMegapixelJpeg(60));
        entry.Image3 = FwPicture::fromBytes(twentyMegapixelJpeg(120));
        entry.Image4 = FwPicture::fromBytes(twentyMegapixelJpeg(180));
        entry.Save();
        // The dialog's choice pairs a label with the entry's UUID. It is filled in here because
        // the record is gone after this block.
        sources.presets = {{QStringLiteral("Color 1 Red"), entry.GetUUID()}};
    }
    PresetView view;
    dlogCopyPhoto dialog(sources, &view);
    dialog.BuildPresetPopup();
    dialog.radoSrcChosenPreset->setChecked(true);
    // The popup has to be built first, as an index cannot be chosen in an empty combo box. Index 0
    // is the one preset in the sources.
    dialog.popmSrcPreset->setCurrentIndex(0);
    for (auto _ : state)
        dialog.Action_DisplayChosenPreset();
    if (dialog.NumPhotos() != 4)
        state.SkipWithError("the preset was not staged");
}
BENCHMARK(BM_RestageChosenPresetFourBigPhotos)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_CopyToTwoHundredChannels(benchmark::State& state)
{
    OpenShow show;
    PresetView view;
    const QByteArray held = jpegOfSize(1600, 1200, 30);
    // The source photo differs from the held ones in size and shade (1632 x 1224 against 1600 x
    // 1200), so each copy really replaces a picture with another.
    view.rows.push_back({QStringLiteral("1"), jpegOfSize(1632, 1224, 90)});
    {
        CPresetData_PresetInfo preset(show.db, CPresetData_PresetInfo::kTableName);
        preset.PresetType = QStringLiteral("Focus");
        preset.PresetID = QStringLiteral("1");
        preset.Save();
        show.db->BeginTransaction();
        for (int channel = 1; channel <= 200; ++channel) {
            CPresetData_PresetInfo entry(show.db, CPresetData_PresetInfo::kTableName);
            entry.IsChannelEntry = true;
            // Ties the channel entry to the Focus preset saved above, whose UUID all 200 entries
            // share.
            entry.PresetUUID = preset.GetUUID();
            entry.ChannelNumber = channel;
            entry.Image1 = FwPicture::fromBytes(held);
            entry.Image2 = FwPicture::fromBytes(held);
            entry.Save();
            view.selected << entry.GetUUID();
        }
        show.db->Commit();
    }
    CopyPhotoSources sources;
    sources.showDB = show.db;
    for (auto _ : state) {
        dlogCopyPhoto dialog(sources, &view);
        // Takes the place of the modal run, which would wait for a user: ShowDialog hands the open
        // dialog to this handler, which fills the form and presses OK. The cast holds because the
        // handler is set on a dlogCopyPhoto.
        dialog.mRunModal = [](CPhotoCopyDialogBase& d) {
            auto& copy = static_cast<dlogCopyPhoto&>(d);
            copy.radoSrcChannel->setChecked(true);
            // Matches column 0 of the view's only row, which supplies the photo and, with the box
            // below ticked, the notes.
            copy.textSrcChannel->setText(QStringLiteral("1"));
            copy.ckbxDataNotes->setChecked(true);
            copy.pushOK->click();
        };
        dialog.ShowDialog(false);
        state.PauseTiming();
        // The undo text shows that the copy reached the history as a step; without this check a
        // copy that did nothing would count as a fast one.
        if (CommandHistory::UndoMenuText() != QLatin1String("Undo Copy Channel Info/Image to Channels"))
            state.SkipWithError("the copy made no step");
        // Undone outside the timing, so that every iteration copies onto entries holding their own
        // two photos again.
        CommandHistory::UndoCommand();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyToTwoHundredChannels)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

// The dialogs are widgets, which need a QApplication before they are made; the plain
// BENCHMARK_MAIN would not provide one.
int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
