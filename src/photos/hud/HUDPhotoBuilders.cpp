/*
 * Builds the data of one panel from the entries and the database its source offers. Each builder
 * finds its entry, copies the four photo places into one common form, and lets the shared
 * rendering step count them, choose one and draw its annotation into a finished picture. The texts
 * of the overlay are added from the same entry afterwards. A cue photo takes one step more: the
 * cue number comes from the channel or the preset, and its record is looked up in the main
 * sequence.
 */
#include "photos/hud/HUDPhotoBuilders.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "photos/display/COffscreenPhoto.h"
#include "photos/hud/IHUDPhotoSource.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/OrvException.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <array>

namespace HUDPhotoBuilders {

namespace {

// Takes only the row of the cue itself, whose part is empty or 0; rows for other parts of the same
// cue do not match.
const QString kCueLookup
    = QStringLiteral("SELECT UUID FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? AND (Part = '' OR Part = '0')");

// One photo place of an entry; `bytes` empty for an empty place.
struct Place {
    QByteArray bytes;
    QString caption;
    QString vector;
};
using Places = std::array<Place, 4>;

// The entry is not const here because its images are fetched through ReadImage, which numbers them
// from 1 while the arrays count from 0.
Places placesOf(CPresetData_PresetInfo& entry)
{
    const QString captions[] = {entry.Image1Caption, entry.Image2Caption, entry.Image3Caption, entry.Image4Caption};
    const QString vectors[] = {entry.Image1VectorData, entry.Image2VectorData, entry.Image3VectorData, entry.Image4VectorData};
    Places places;
    for (int k = 0; k < 4; ++k)
        places[size_t(k)] = {entry.ReadImage(k + 1).bytes(), captions[k], vectors[k]};
    return places;
}

Places placesOf(const CCueList_CueInfo& info)
{
    return {Place{info.Image1.bytes(), info.Image1Caption, info.Image1VectorData},
            Place{info.Image2.bytes(), info.Image2Caption, info.Image2VectorData},
            Place{info.Image3.bytes(), info.Image3Caption, info.Image3VectorData},
            Place{info.Image4.bytes(), info.Image4Caption, info.Image4VectorData}};
}

// Empty places are skipped, not closed up, so the count alone does not say which slots are filled.
int64_t countOf(const Places& places)
{
    int64_t count = 0;
    for (const Place& p : places)
        count += p.bytes.isEmpty() ? 0 : 1;
    return count;
}

// The slot of the k-th filled place; 0 when there are fewer.
int slotOfOrdinal(const Places& places, int64_t ordinal)
{
    // Only filled places advance the counter. With slots 2 and 4 filled, ordinal 1 gives slot 2
    // and ordinal 2 gives slot 4; an ordinal of 0 or below matches nothing.
    int64_t seen = 0;
    for (int s = 1; s <= 4; ++s)
        if (!places[size_t(s - 1)].bytes.isEmpty() && ++seen == ordinal)
            return s;
    return 0;
}

int64_t ordinalOf(const Places& places, int64_t n, Numbering numbering)
{
    // An empty or unknown slot number passes through unchanged and is then read as an ordinal.
    // With slots 2 and 4 filled, slot 4 becomes ordinal 2, while slot 3 stays 3 and is later
    // replaced by 1 for exceeding the count.
    if (numbering == Numbering::Ordinal || n < 1 || n > 4 || places[size_t(n - 1)].bytes.isEmpty())
        return n;
    int64_t ordinal = 0;
    for (int s = 1; s <= n; ++s)
        ordinal += places[size_t(s - 1)].bytes.isEmpty() ? 0 : 1;
    return ordinal;
}

QString labelOf(const CPresetData_PresetInfo& entry) { return entry.PresetType + QStringLiteral(" : ") + entry.PresetID; }

void setLabels(CHUDPresetZoomData& data, const CPresetData_PresetInfo& entry)
{
    data.PresetLabel = labelOf(entry);
    data.PresetName = entry.PresetName;
    data.PresetNote = entry.Notes;
}

void setNoPhoto(CHUDPresetZoomData& data)
{
    data.Photo = NoImage();
    data.PhotoCaption.clear();
}

// Counts, bounds and renders the n-th photo of the places into the data.
// `what` names the item in the log line of a photo that does not decode.
void renderPlaces(CHUDPresetZoomData& data, const Places& places, int64_t n, Numbering numbering, const Highlight* highlight,
                  const QString& what)
{
    // The slot must be turned into an ordinal before it is compared with the count: a single photo
    // in slot 4 is 1 of 1, and comparing the raw 4 would test the wrong number.
    const int64_t count = countOf(places);
    n = ordinalOf(places, n, numbering);
    if (count < n)
        n = 1;
    data.NumPhotos = count;
    data.PhotoNumber = n;
    if (count < 1) {
        setNoPhoto(data);
        return;
    }
    const int slot = slotOfOrdinal(places, n);
    // Reached with photos present but a number below 1. The picture stays null, unlike the
    // no-image picture set for an entry without photos.
    if (slot < 1)
        return;
    const Place& place = places[size_t(slot - 1)];
    const QImage picture = ListBoxGraphics::StringToPicture(place.bytes);
    if (picture.isNull()) {
        modAppGlobals::WriteDebugLog(
            QStringLiteral("windHUDPresetPhotoZoom: photo %1 of %2 could not be decoded").arg(slot).arg(what), true);
        setNoPhoto(data);
        return;
    }
    COffscreenPhoto offscreen(picture, place.vector, false);
    // Null for channel and cue photos, which are drawn without the window's highlight. For a
    // preset, the colour and the selected ids are handed over even when highlighting is off.
    if (highlight) {
        offscreen.SetHighlightColour(highlight->colour);
        if (highlight->enabled)
            offscreen.EnableHighlight();
        if (highlight->selectedOnly)
            offscreen.EnableShowSelectedOnly();
        for (int64_t id : highlight->ids)
            offscreen.UpdateHighlightSelection(id, true);
    }
    const QImage rendered = offscreen.GetPhotoPicture();
    if (rendered.isNull()) {
        setNoPhoto(data);
        return;
    }
    // The rendered image gets its own shared holder, so the panel keeps it alive after the entry
    // and the offscreen photo are gone.
    data.Photo = std::make_shared<const QImage>(rendered);
    data.PhotoCaption = place.caption;
}

IHUDPhotoSource& require(IHUDPhotoSource* source, const char* who)
{
    // The name passed in becomes the exception's message, so a log shows which builder was called
    // without a source.
    if (!source)
        throw NilObjectException(QString::fromLatin1(who));
    return *source;
}

// The UUID of the cue's own documentation row in the sequence; empty for none.
QString cueRecordUUID(SQLiteDatabase& db, const QString& sequence, const QString& cue)
{
    // A null statement or record set counts as a database failure, while a result without rows is
    // a normal answer: the cue has no row of its own.
    const SQLitePreparedStatementPtr statement = db.Prepare(kCueLookup);
    if (!statement)
        throw DatabaseException(db.ErrorMessage(), int(db.ErrorCode()));
    statement->BindType(0, SQLitePreparedStatement::Type::Text);
    statement->BindType(1, SQLitePreparedStatement::Type::Text);
    const std::shared_ptr<RecordSet> rs = statement->SQLSelect({sequence, cue});
    if (!rs)
        throw DatabaseException(db.ErrorMessage(), int(db.ErrorCode()));
    if (rs->RecordCount() < 1)
        return {};
    return rs->FieldText(QStringLiteral("UUID"));
}

} // namespace

std::shared_ptr<const QImage> NoImage()
{
    // Loaded at the first call and then shared by every panel without a photo.
    static const auto picture = std::make_shared<const QImage>(AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true));
    return picture;
}

DataPtr GetPresetPhoto(IHUDPhotoSource* source, int64_t n, Numbering numbering, const Highlight& highlight)
{
    const std::shared_ptr<CPresetData_PresetInfo> preset
        = require(source, "windHUDPresetPhotoZoom.GetPresetPhoto").GetCurrentPresetObject();
    if (!preset)
        return nullptr;
    auto data = std::make_shared<CHUDPresetZoomData>();
    data->PhotoType = CHUDPresetZoomData::kPresetPhoto;
    renderPlaces(*data, placesOf(*preset), n, numbering, &highlight, QStringLiteral("preset ") + labelOf(*preset));
    setLabels(*data, *preset);
    data->ItemType = preset->PresetType;
    data->ItemNumber = preset->PresetID;
    return data;
}

DataPtr GetChannelPhoto(IHUDPhotoSource* source, int64_t n, Numbering numbering)
{
    IHUDPhotoSource& view = require(source, "windHUDPresetPhotoZoom.GetChannelPhoto");
    auto data = std::make_shared<CHUDPresetZoomData>();
    data->PhotoType = CHUDPresetZoomData::kChannelPhoto;
    const std::shared_ptr<CPresetData_PresetInfo> channel = view.GetSelectedChannelObject();
    // Without a selected channel the requested number is kept, the counts stay 0 and no picture is
    // set. The texts come from the current preset if there is one.
    if (!channel) {
        data->PhotoNumber = n;
        if (const std::shared_ptr<CPresetData_PresetInfo> preset = view.GetCurrentPresetObject()) {
            setLabels(*data, *preset);
            data->ItemType = QStringLiteral("CHAN");
            data->ItemNumber = QStringLiteral("----");
        }
        return data;
    }
    // The channel number wins over the fixture number. With neither at 1 or above, the item type
    // and number stay empty.
    if (channel->ChannelNumber >= 1) {
        data->ItemType = QStringLiteral("CHAN");
        data->ItemNumber = QString::number(channel->ChannelNumber);
    } else if (channel->FixtureNumber >= 1) {
        data->ItemType = QStringLiteral("FIX");
        data->ItemNumber = QString::number(channel->FixtureNumber);
    }
    renderPlaces(*data, placesOf(*channel), n, numbering, nullptr,
                 QStringLiteral("channel entry ") + data->ItemType + QLatin1Char(' ') + data->ItemNumber);
    setLabels(*data, *channel);
    return data;
}

DataPtr GetCuePhoto(IHUDPhotoSource* source, int64_t n)
{
    IHUDPhotoSource& view = require(source, "windHUDPresetPhotoZoom.GetCuePhoto");
    const QString sequence = view.MainShowSequence();
    auto data = std::make_shared<CHUDPresetZoomData>();
    data->PhotoType = CHUDPresetZoomData::kCuePhoto;

    // A channel with a focus cue of its own wins, and then names the panel.
    std::shared_ptr<CPresetData_PresetInfo> label = view.GetSelectedChannelObject();
    QString cue = label ? label->Cue : QString();
    // The preset replaces the channel here even when there is no preset, so the label may be null
    // below and the texts then stay empty.
    if (cue.isEmpty()) {
        label = view.GetCurrentPresetObject();
        cue = label ? label->Cue : QString();
    }

    std::unique_ptr<CCueList_CueInfo> record;
    if (!cue.isEmpty()) {
        // The database is asked for only when there is a cue to look up, so a missing connection
        // raises nothing for an entry without one.
        const std::shared_ptr<SQLiteDatabase> db = view.ShowDB();
        if (!db)
            throw NilObjectException(QStringLiteral("windHUDPresetPhotoZoom.GetCuePhoto"));
        const QString uuid = cueRecordUUID(*db, sequence, cue);
        if (!uuid.isEmpty())
            record = std::make_unique<CCueList_CueInfo>(uuid, db, CCueList_CueInfo::kTableName);
    }
    const Places places = record ? placesOf(*record) : Places{};
    // The requested number is not used in this case: number and count both stay 0, where the
    // rendering step would have turned a number of 1 or more into 1.
    if (countOf(places) < 1) {
        setNoPhoto(*data);
    } else {
        renderPlaces(*data, places, n, Numbering::Ordinal, nullptr, QStringLiteral("cue ") + cue);
    }

    if (label) {
        setLabels(*data, *label);
        data->ItemType = QStringLiteral("CUE");
        data->ItemNumber = cue.isEmpty() ? QStringLiteral("No Cue") : cue;
    }
    return data;
}

} // namespace HUDPhotoBuilders
