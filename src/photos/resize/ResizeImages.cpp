/*
 * Computes the size a photo is scaled to, re-encodes preset and cue photos at that size, and
 * gathers the UUIDs of the records to work on. A record's four pictures each go through
 * ResizePicture, which asks ComputeResizeTarget for the size; the result has an entry only for
 * slots that were resized. The settings and the two UUID lists are plain file-level state without
 * a lock, handed out by reference, so callers change them in place.
 */
#include "photos/resize/ResizeImages.h"

#include "common/controls/ListBoxGraphics.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/graphics/FwPicture.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cmath>

namespace ResizeImages {

namespace {

Settings gSettings;
bool gSettingsSaved = false;
QStringList gPresetUUIDs;
QStringList gCueUUIDs;

// Cut toward zero, as the sides of a scaled picture are.
int64_t side(double v) { return v >= 1e9 ? int64_t(1e9) : int64_t(std::trunc(v)); }

std::optional<Target> scaled(int64_t width, int64_t height, double factor)
{
    Target t;
    t.factor = factor;
    // Each side is cut on its own, so a thin picture can vanish: 1000 x 1 at 0.5 gives 500 x 0 and
    // therefore no target.
    const int64_t w = side(double(width) * factor), h = side(double(height) * factor);
    if (w < 1 || h < 1 || w > 32767 || h > 32767)
        return std::nullopt;
    t.width = int(w);
    t.height = int(h);
    return t;
}

// No value covers every reason for leaving a slot alone: no picture, no target size, or a decode
// or encode that failed.
std::optional<QByteArray> resized(FwPicture& picture, const Settings& settings)
{
    if (!ResizePicture(picture, settings))
        return std::nullopt;
    return picture.bytes();
}

// With `logFailure` a select that fails is also written to the debug log.
bool selectUUIDs(SQLiteDatabase& db, const QString& sql, const QVariantList& values, QStringList& out, QString& error,
                 bool logFailure = false)
{
    auto stmt = db.Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs) {
        if (logFailure)
            ShowDBQuery::LogSelectError(db, sql);
        error = db.ErrorMessage();
        return false;
    }
    // Found UUIDs are appended, so what the caller already has in the list stays in front.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString uuid = rs->IdxField(1)->StringValue();
        if (!uuid.isEmpty())
            out << uuid;
    }
    return true;
}

bool appendChannels(SQLiteDatabase& db, const QString& preset, QStringList& out, QString& error)
{
    return selectUUIDs(db,
                       QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetUUID = ? "
                                      "ORDER BY ChannelNumber"),
                       {preset}, out, error);
}

} // namespace

Settings& CurrentSettings() { return gSettings; }
bool SettingsSaved() { return gSettingsSaved; }
void SetSettingsSaved() { gSettingsSaved = true; }

void ResetSettings()
{
    gSettings = {};
    gSettingsSaved = false;
    gPresetUUIDs.clear();
    gCueUUIDs.clear();
}

QStringList& PresetUUIDList() { return gPresetUUIDs; }
QStringList& CueUUIDList() { return gCueUUIDs; }
void ClearPresetLists() { gPresetUUIDs.clear(); }
void ClearCueObjectList() { gCueUUIDs.clear(); }

// Applies the factor, but with the minimum switched on the result may not fall below it. For 4000
// x 2000 at 0.25 with a minimum of 2000 x 500, the plain result of 1000 x 500 is too narrow. The
// ratios are 0.5 and 0.25, and the larger one gives 2000 x 1000, which meets both minimums.
std::optional<Target> ComputeResizeTarget(int64_t width, int64_t height, const Settings& settings)
{
    if (width < 1 || height < 1)
        return std::nullopt;
    const double sf = settings.ScaleFactor;
    if (!settings.DoNotResizeSmallerThan)
        return scaled(width, height, sf);
    const int64_t mw = settings.MinimumWidth, mh = settings.MinimumHeight;
    if (!(double(mw) > double(width) * sf || double(mh) > double(height) * sf))
        return scaled(width, height, sf);
    // Both sides must exceed their minimum, or the larger ratio would be 1 or more and the photo
    // would not shrink; such a photo gets no target.
    if (mw < width && mh < height) {
        const double rw = double(mw) / double(width), rh = double(mh) / double(height);
        return scaled(width, height, rh > rw ? rh : rw);
    }
    return std::nullopt;
}

bool ResizePicture(FwPicture& picture, const Settings& settings)
{
    if (picture.isNull())
        return false;
    // The buffer and the reader work on this array by pointer, so it has to outlive both.
    QByteArray bytes = picture.bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before any decoding, so a photo that needs no resize is not decoded by read().
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    const std::optional<Target> target = ComputeResizeTarget(size.width(), size.height(), settings);
    if (!target)
        return false;
    // Decoding straight to the target size costs a fraction of a full decode
    // of a large photo, in time and memory.
    reader.setScaledSize(QSize(target->width, target->height));
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // A picture that cannot be encoded again fails the pass, as raised: a run
    // whose every photo failed so must not end as done.
    picture = FwPicture::fromBytes(ListBoxGraphics::PictureToString(image));
    return !picture.isNull();
}

bool AnyChanged(const ChangedPhotos& changed)
{
    for (const auto& c : changed)
        if (c)
            return true;
    return false;
}

ChangedPhotos ResizePresetObjectImages(CPresetData_PresetInfo& preset, const Settings& settings)
{
    ChangedPhotos changed;
    // These point at the record's own pictures, so a resized photo replaces the one in the object
    // as well as being returned.
    FwPicture* slots[4] = {&preset.Image1, &preset.Image2, &preset.Image3, &preset.Image4};
    for (int n = 1; n <= 4; ++n) {
        // Has to come before the slot is resized, since the resize works on what the slot holds at
        // that time.
        preset.ReadImage(n);
        changed[size_t(n - 1)] = resized(*slots[n - 1], settings);
    }
    return changed;
}

ChangedPhotos ResizeCueObjectImages(CCueList_CueInfo& cue, const Settings& settings)
{
    ChangedPhotos changed;
    // Unlike the preset version, nothing is read here: the cue's pictures are used as the caller
    // hands them over.
    FwPicture* slots[4] = {&cue.Image1, &cue.Image2, &cue.Image3, &cue.Image4};
    for (size_t i = 0; i < 4; ++i)
        changed[i] = resized(*slots[i], settings);
    return changed;
}

bool PrepareAllPresetUUIDList(SQLiteDatabase& db, bool includeChannels, QStringList& out, QString& error)
{
    // Gathered in a separate list so that each preset can be followed directly by its channels in
    // the output.
    QStringList presets;
    if (!selectUUIDs(db, QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"), {}, presets, error,
                     true))
        return false;
    return PreparePresetUUIDList(db, presets, includeChannels, out, error);
}

bool PreparePresetUUIDList(SQLiteDatabase& db, const QStringList& presets, bool includeChannels, QStringList& out, QString& error)
{
    for (const QString& preset : presets) {
        if (preset.isEmpty())
            continue;
        // With channels included, presets A and B come out as A, A's channels by number, B, B's
        // channels. A failed channel select returns at once and leaves the entries added so far in
        // the list.
        out << preset;
        if (includeChannels && !appendChannels(db, preset, out, error))
            return false;
    }
    return true;
}

bool PrepareAllCueUUIDList(SQLiteDatabase& db, QStringList& out, QString& error)
{
    return selectUUIDs(db, QStringLiteral("SELECT UUID FROM CueList_CueInfo"), {}, out, error, true);
}

} // namespace ResizeImages
