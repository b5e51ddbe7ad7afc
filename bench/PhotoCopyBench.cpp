// The cue photo copy dialog's cue source: 200 Next presses through the tracked
// data of 1,000 channels in 500 cues (target < 50 ms per step), and 200
// restagings of a cue holding four 20-megapixel photos (target < 30 ms each).

#include "db/SQLitePreparedStatement.h"
#include "photos/dlogCopyCuePhoto.h"
#include "photos/ICuePhotoTarget.h"
#include "records/CCueList_CueInfo.h"

#include "BenchShowFile.h"
#include "BenchWindowMain.h"

#include <QBuffer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct NoCueList : ICuePhotoTarget {
    std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const override { return nullptr; }
    int64_t AddPhoto(const FwPicture&, const QString&, const QString&, bool) override { return 0; }
    void SetPhotoData_Photo(int64_t, const QByteArray&) override {}
    void SetPhotoData_Vector(int64_t, const QString&) override {}
    void SetPhotoData_Caption(int64_t, const QString&) override {}
    void UserActionDispatch(const QString&, const QString&) override {}
};

QByteArray twentyMegapixelJpeg(int shade)
{
    QImage image(5472, 3648, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + shade) % 256, y % 256, (x + y) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

std::shared_ptr<SQLiteDatabase> trackedData()
{
    auto db = SQLiteDatabase::create();
    db->CreateDatabase();
    db->SQLExecute(QStringLiteral("CREATE TABLE ChannelData (Channel INTEGER, Fixture INTEGER, SequenceID TEXT, "
                                  "CueNumber TEXT, CueNumberAsNumeric DOUBLE)"));
    db->BeginTransaction();
    auto insert = db->Prepare(QStringLiteral("INSERT INTO ChannelData VALUES (?, 0, '1', ?, ?)"));
    for (int cue = 1; cue <= 500; ++cue)
        for (int channel = 1; channel <= 1000; ++channel)
            insert->SQLExecute({QVariant(channel), QVariant(QString::number(cue)), QVariant(double(cue))});
    db->Commit();
    db->SQLExecute(
        QStringLiteral("CREATE INDEX TrackedData_Index ON ChannelData (Channel,Fixture,SequenceID,CueNumberAsNumeric)"));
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
        if (dialog.textSrcCue->text() == QLatin1String("500"))
            dialog.textSrcCue->setText(QStringLiteral("1"));
    }
}
BENCHMARK(BM_NextCue)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_RestageFourBigPhotos(benchmark::State& state)
{
    CopyPhotoSources sources;
    sources.sequences = {QStringLiteral("1")};
    sources.mainSequence = QStringLiteral("1");
    QTemporaryDir dir;
    sources.showDB = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
    {
        CCueList_CueInfo info(sources.showDB, CCueList_CueInfo::kTableName);
        info.SequenceID = QStringLiteral("1");
        info.CueNumber = QStringLiteral("12");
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
    if (dialog.NumPhotos() != 4)
        state.SkipWithError("the cue was not staged");
}
BENCHMARK(BM_RestageFourBigPhotos)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
