#include "reports/coded/rptPresetDoc.h"

#include "common/text/modTextTimeUtils.h"
#include "db/CProductionInfo.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "photos/display/COffscreenPhoto.h"
#include "platform/runtime/OrvException.h"
#include "records/CShowDatabase.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <exception>
#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

constexpr double kFirstY = 18;
constexpr double kColumnGap = 50;
constexpr double kFirstRowOffset = 5;
constexpr double kSecondRowOffset = 200;
constexpr int kPhotoQuality = 90;
// Each compositing thread adds some 17 MB of decoding buffers to the peak
// memory of a run (the allocator keeps what a thread freed), and each waiting
// photo its row and its copy: 6 threads and 4 photos more than they work on
// make 300 presets of four 12 MP entries in under a third of the time of one
// thread, within a peak growth of 600 MB.
constexpr int kMaxPhotoThreads = 6;
constexpr int kPhotosQueuedBeyondThreads = 4;

RKT_Doriza::StyleSetPtr newStyle(double size, int align, bool bold)
{
    auto style = std::make_shared<RKT_Doriza::StyleSet>();
    style->TextFont(QStringLiteral("Arial"));
    style->TextSize(size);
    if (align != 0)
        style->TextAlign(align);
    if (bold)
        style->TextBold(true);
    return style;
}

QString text(RecordSet* row, const char* column)
{
    DatabaseField* field = row->Field(QLatin1String(column));
    if (!field)
        throw KeyNotFoundException(QStringLiteral("The preset row has no column ") + QLatin1String(column));
    return field->StringValue();
}

int64_t integer(RecordSet* row, const char* column)
{
    DatabaseField* field = row->Field(QLatin1String(column));
    if (!field)
        throw KeyNotFoundException(QStringLiteral("The preset row has no column ") + QLatin1String(column));
    return field->IntegerValue();
}

// The rowids a select gives, in its order.
std::vector<int64_t> rowIDs(const std::shared_ptr<RecordSet>& rs)
{
    std::vector<int64_t> ids;
    if (!rs)
        return ids;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        ids.push_back(rs->IdxField(1)->IntegerValue());
    rs->Close();
    return ids;
}

// The stored photo and annotation of a row; raises for a table without the photo columns.
void photoSource(RecordSet* row, QByteArray& bytes, QString& drawing)
{
    DatabaseField* image = row->Field(QStringLiteral("Image1"));
    DatabaseField* vectors = row->Field(QStringLiteral("Image1VectorData"));
    if (!image || !vectors)
        throw KeyNotFoundException(QStringLiteral("The preset row has no photo columns"));
    bytes = image->BlobValue();
    drawing = vectors->StringValue();
}

FwPicture compositePhoto(const QByteArray& bytes, const QString& drawing)
{
    if (bytes.isEmpty())
        return {};
    COffscreenPhoto photo(bytes, drawing, true);
    // Kept as its JPEG bytes alone, without the picture it was encoded from:
    // a document of a thousand live 633 × 475 pictures holds more than a
    // gigabyte. The viewer decodes each at the size it draws it.
    return FwPicture::fromBytes(FwPicture::fromImage(photo.GetPhotoPicture(), kPhotoQuality).bytes());
}

} // namespace

// Composites photos on its own threads, each job from its own copies of the
// photo and the annotation (never the row, which stays on the report's
// thread), and answers each row's result when it is asked for. Going away,
// it drops the jobs not started and waits for the running ones, so a stopped
// report leaves nothing working behind it.
class rptPresetDoc::PhotoCompositor {
public:
    explicit PhotoCompositor(int threads) { mPool.setMaxThreadCount(std::max(1, threads)); }
    ~PhotoCompositor()
    {
        mPool.clear();
        mPool.waitForDone();
    }
    PhotoCompositor(const PhotoCompositor&) = delete;
    PhotoCompositor& operator=(const PhotoCompositor&) = delete;

    int Threads() const { return mPool.maxThreadCount(); }
    // Results held, answered or not.
    size_t Held() const { return mResults.size(); }

    void Submit(const RecordSet* row, QByteArray bytes, QString drawing)
    {
        if (bytes.isEmpty()) {
            std::promise<FwPicture> none;
            none.set_value({});
            mResults[row] = none.get_future().share();
            return;
        }
        auto job = std::make_shared<std::packaged_task<FwPicture()>>(
            [bytes = std::move(bytes), drawing = std::move(drawing)] { return compositePhoto(bytes, drawing); });
        mResults[row] = job->get_future().share();
        mPool.start([job] { (*job)(); });
    }
    // The row's photo cannot be read: asking for it raises `error`, as reading it in place would.
    void Fail(const RecordSet* row, std::exception_ptr error)
    {
        std::promise<FwPicture> failed;
        failed.set_exception(std::move(error));
        mResults[row] = failed.get_future().share();
    }
    // Waits for the row's result; none when the row was never submitted.
    std::optional<FwPicture> Take(const RecordSet* row) const
    {
        const auto found = mResults.find(row);
        if (found == mResults.end())
            return std::nullopt;
        return found->second.get();
    }
    // Before the row goes: another row may later be made at its address.
    void Forget(const RecordSet* row) { mResults.erase(row); }

private:
    QThreadPool mPool;
    std::unordered_map<const RecordSet*, std::shared_future<FwPicture>> mResults;
};

struct rptPresetDoc::PreparedPreset {
    // Null for a preset gone since the keys were read.
    std::shared_ptr<RecordSet> preset;
    // In channel order; null for a row gone since its key was read.
    std::vector<std::shared_ptr<RecordSet>> channels;
};

rptPresetDoc::rptPresetDoc(std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(database), std::move(input))
{}

rptPresetDoc::rptPresetDoc(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
    : CodeReportFrame(std::move(style), std::move(database), std::move(input))
{}

void rptPresetDoc::CreateStyles()
{
    oStyleInfo = newStyle(12, 0, false);
    oStyleInfoBold = newStyle(12, 0, true);
    oStylePresetID = newStyle(20, int(RKT_Doriza::TextAlignment::Center), false);
    oStyleCornerPresetID = newStyle(40, int(RKT_Doriza::TextAlignment::Right), true);
    oStyleCornerPresetType = newStyle(20, int(RKT_Doriza::TextAlignment::Right), true);
}

std::shared_ptr<RecordSet> rptPresetDoc::selectRow(int64_t rowID)
{
    auto statement
        = RKT_Doriza::Required(mDatabase)->Prepare(QStringLiteral("SELECT * FROM PresetData_PresetInfo WHERE rowid = ?"));
    std::shared_ptr<RecordSet> rs = RKT_Doriza::Required(statement)->SQLSelect({QVariant::fromValue<qlonglong>(rowID)});
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    return rs;
}

void rptPresetDoc::CreateReport()
{
    if (!OpenReport(false))
        return;
    // Only the keys first: the rows carry photos, and each is read when the
    // look-ahead reaches it.
    const std::shared_ptr<RecordSet> presetKeys = RKT_Doriza::Required(mDatabase)->SQLSelect(
        QStringLiteral("SELECT rowid FROM PresetData_PresetInfo WHERE IsChannelEntry=0 ORDER BY PresetOrder"));
    // A preset table that cannot be read is no show without presets: the run
    // fails with the database's word instead of showing an empty report.
    if (!presetKeys && mDatabase->DatabaseError())
        throw DatabaseException(mDatabase->DatabaseErrorMessage(), int(mDatabase->DatabaseErrorCode()));
    const std::vector<int64_t> presets = rowIDs(presetKeys);
    auto channelKeys = RKT_Doriza::Required(mDatabase->Prepare(
        QStringLiteral("SELECT rowid FROM PresetData_PresetInfo WHERE PresetUUID = ? ORDER BY ChannelNumber")));

    PhotoCompositor photos(std::min(QThread::idealThreadCount(), kMaxPhotoThreads));
    struct Attach {
        rptPresetDoc& report;
        ~Attach() { report.mPhotos = nullptr; }
    } attach{*this};
    mPhotos = &photos;
    // Enough photos ahead to keep every thread busy while the pages of the
    // current preset are laid out, and no more: each waiting row holds its photo.
    const size_t ahead = size_t(photos.Threads() + kPhotosQueuedBeyondThreads);
    std::deque<PreparedPreset> prepared;
    size_t next = 0;
    while (true) {
        while (next < presets.size() && (prepared.empty() || photos.Held() < ahead))
            prepared.push_back(preparePreset(presets[next++], *channelKeys));
        if (prepared.empty())
            break;
        const PreparedPreset current = std::move(prepared.front());
        prepared.pop_front();
        RKT_Thread::CurrentCheckpoint();
        if (current.preset)
            appendPresetPages(current);
        photos.Forget(current.preset.get());
        for (const auto& channel : current.channels)
            photos.Forget(channel.get());
    }
}

rptPresetDoc::PreparedPreset rptPresetDoc::preparePreset(int64_t presetID, SQLitePreparedStatement& channelKeys)
{
    const auto submit = [this](const std::shared_ptr<RecordSet>& row) {
        QByteArray bytes;
        QString drawing;
        try {
            photoSource(row.get(), bytes, drawing);
        } catch (...) {
            mPhotos->Fail(row.get(), std::current_exception());
            return;
        }
        mPhotos->Submit(row.get(), std::move(bytes), std::move(drawing));
    };
    RKT_Thread::CurrentCheckpoint();
    PreparedPreset prepared;
    prepared.preset = selectRow(presetID);
    if (!prepared.preset)
        return prepared;
    submit(prepared.preset);
    for (int64_t channelID : rowIDs(channelKeys.SQLSelect({text(prepared.preset.get(), "UUID")}))) {
        RKT_Thread::CurrentCheckpoint();
        std::shared_ptr<RecordSet> channel = selectRow(channelID);
        if (channel)
            submit(channel);
        prepared.channels.push_back(std::move(channel));
    }
    return prepared;
}

void rptPresetDoc::appendPresetPages(const PreparedPreset& prepared)
{
    RecordSet* preset = prepared.preset.get();
    const std::vector<std::shared_ptr<RecordSet>>& channels = prepared.channels;
    double y = kFirstY;
    RKT_Doriza::PagePtr page = CreatePage(preset, y);
    bool appended = false;
    int slot = 1;
    size_t n = 1;
    for (const std::shared_ptr<RecordSet>& channel : channels) {
        RKT_Thread::CurrentCheckpoint();
        RKT_Doriza::GroupItemPtr entry = CreateChannelItem(channel.get());
        if (entry) {
            const RKT_Doriza::Rect bounds = entry->Bounds();
            const double w = bounds.Width();
            // A second row that would end below the page (landscape paper)
            // starts a continuation page instead of falling off this one.
            if (slot >= 3 && y + kSecondRowOffset + bounds.Height() > double(mPageHeight)) {
                oDorizaDocument->AppendPage(page);
                y = kFirstY;
                page = CreatePage(preset, y);
                slot = 1;
            }
            const double leftX = (double(mPageWidth) - (2 * w + kColumnGap)) / 2;
            const bool secondRow = slot >= 3;
            const bool rightColumn = slot == 2 || slot == 4;
            entry->Top(y + (secondRow ? kSecondRowOffset : kFirstRowOffset));
            entry->Left(rightColumn ? leftX + w + kColumnGap : leftX);
            page->Append(entry);
            if (slot == 4) {
                oDorizaDocument->AppendPage(page);
                appended = true;
                if (n < channels.size()) {
                    y = kFirstY;
                    page = CreatePage(preset, y);
                    appended = false;
                }
                slot = 1;
            } else {
                ++slot;
            }
        }
        ++n;
    }
    if (!appended)
        oDorizaDocument->AppendPage(page);
}

RKT_Doriza::PagePtr rptPresetDoc::CreatePage(RecordSet* row, double& y)
{
    auto page = std::make_shared<RKT_Doriza::Page>(double(mPageWidth), double(mPageHeight));
    if (RKT_Doriza::GroupItemPtr header = CreatePresetHeader(row, y)) {
        page->Append(header);
        y += header->Bounds().Height();
    }
    auto title = MakeText(oStylePresetID, QStringLiteral("CHANNELS"), CentreItem(200), y, 200, 24);
    title->FieldName(QStringLiteral("ChannelsTitle"));
    page->Append(title);
    y += 24;
    return page;
}

FwPicture rptPresetDoc::annotatedPhoto(RecordSet* row)
{
    QByteArray bytes;
    QString drawing;
    photoSource(row, bytes, drawing);
    return compositePhoto(bytes, drawing);
}

FwPicture rptPresetDoc::photoFor(RecordSet* row)
{
    if (mPhotos)
        if (std::optional<FwPicture> composited = mPhotos->Take(row))
            return *composited;
    return annotatedPhoto(row);
}

RKT_Doriza::GroupItemPtr rptPresetDoc::CreateChannelItem(RecordSet* row)
{
    if (!row || row->RecordCount() < 1)
        return nullptr;
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    const int64_t fixture = integer(row, "FixtureNumber");
    const QString caption = fixture > 0 ? QStringLiteral("FIX ") + QString::number(fixture)
                                        : QStringLiteral("CH ") + QString::number(integer(row, "ChannelNumber"));
    group->Append(MakeText(oStyleInfoBold, caption + QStringLiteral(" - ") + text(row, "FixtureType"), 0, 0, 200, 12));
    group->Append(MakeText(oStyleInfo, text(row, "Notes"), 0, 14, 231, 12));
    auto photo = std::make_shared<RKT_Doriza::ImageItem>();
    photo->Image(photoFor(row));
    photo->Left(0);
    photo->Top(26);
    photo->Width(231);
    photo->Height(170);
    group->Append(photo);
    return group;
}

QString rptPresetDoc::BuildPresetChannelString(const QString& uuid)
{
    if (uuid.isEmpty())
        return QStringLiteral("No Channels");
    auto statement = RKT_Doriza::Required(RKT_Doriza::Required(mDatabase)->Prepare(
        QStringLiteral("SELECT ChannelNumber, FixtureNumber FROM PresetData_PresetInfo WHERE PresetUUID = ? "
                       "ORDER BY ChannelNumber, FixtureNumber")));
    bool fixtures = false;
    QStringList numbers;
    if (std::shared_ptr<RecordSet> rs = statement->SQLSelect({uuid}); rs && rs->RecordCount() >= 1) {
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
            const int64_t fixture = integer(rs.get(), "FixtureNumber");
            if (fixture > 0) {
                fixtures = true;
                numbers << QString::number(fixture);
            } else {
                numbers << QString::number(integer(rs.get(), "ChannelNumber"));
            }
        }
        rs->Close();
    }
    return (fixtures ? QStringLiteral("FIX ") : QStringLiteral("CH "))
           + CompressNumberListToRanges(numbers.join(QLatin1Char(',')));
}

RKT_Doriza::GroupItemPtr rptPresetDoc::CreatePresetHeader(RecordSet* row, double y0)
{
    if (!row || row->RecordCount() <= 0)
        return nullptr;
    const int64_t W = GetPageWidth();
    const double rightWidth = double(W) - 426;
    auto group = std::make_shared<RKT_Doriza::GroupItem>();
    group->FieldName(QStringLiteral("PresetHeader"));

    auto logo = std::make_shared<RKT_Doriza::ImageItem>();
    logo->Image(RKT_Doriza::Required(mProductionInfo)->LogoImage);
    logo->Left(18);
    logo->Top(y0);
    logo->Width(150);
    logo->Height(48);
    group->Append(logo);

    const QString type = text(row, "PresetType");
    const QString id = text(row, "PresetID");
    group->Append(MakeText(oStyleCornerPresetID, id, double(W - 158), y0 + 24, 140, 40));
    group->Append(MakeText(oStyleCornerPresetType, type, double(W - 158), y0, 140, 24));
    group->Append(MakeText(oStylePresetID, type + QStringLiteral(" : ") + id, CentreItem(200), y0, 200, 24));
    group->Append(MakeText(oStylePresetID, text(row, "PresetName"), CentreItem(400), y0 + 24, 400, 24));
    group->Append(MakeText(oStyleInfoBold, BuildPresetChannelString(text(row, "UUID")), 18, y0 + 48, 576, 12));

    auto photo = std::make_shared<RKT_Doriza::ImageItem>();
    photo->Image(photoFor(row));
    photo->Left(18);
    photo->Top(y0 + 62);
    photo->Width(380);
    photo->Height(280);
    group->Append(photo);

    group->Append(MakeLine(18, y0 + 344, double(W - 18), y0 + 344));

    group->Append(MakeText(oStyleInfoBold, QStringLiteral("SET :"), 408, y0 + 62, rightWidth, 12));
    auto scenery = MakeText(oStyleInfo, text(row, "Scenery"), 408, y0 + 74, rightWidth, 24);
    scenery->WrapLines(true);
    group->Append(scenery);
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("FOCUS CUE :"), 408, y0 + 98, rightWidth, 12));
    group->Append(MakeText(oStyleInfo, text(row, "Cue"), 408, y0 + 110, rightWidth, 12));
    group->Append(MakeText(oStyleInfoBold, QStringLiteral("NOTES :"), 408, y0 + 134, rightWidth, 12));
    auto notes = MakeText(oStyleInfo, text(row, "Notes"), 408, y0 + 146, rightWidth, 175);
    notes->WrapLines(true);
    group->Append(notes);
    return group;
}
