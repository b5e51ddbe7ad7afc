/*
 * Holds the rules of the photo panel apart from its widgets. A PhotoSet is filled from an entry's
 * four groups of photo columns, changed in memory and written back through the same column table.
 * Stepping and button states are worked out from ordinals, the numbers of the filled places, and
 * turned back into positions when a place has to be addressed.
 */
#include "presets/documentation/PresetPhotoPanel.h"

#include "common/controls/ListBoxGraphics.h"
#include "platform/text/FwText.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace {

struct Columns {
    FwPicture CPresetData_PresetInfo::*picture;
    QString CPresetData_PresetInfo::*caption;
    QString CPresetData_PresetInfo::*vector;
    int64_t CPresetData_PresetInfo::*refId;
};

// Row p - 1 belongs to position p. LoadFrom and WriteTo both go through this table, so a wrong
// member here would mix up two photos' data.
constexpr Columns kColumns[4] = {
    {&CPresetData_PresetInfo::Image1, &CPresetData_PresetInfo::Image1Caption, &CPresetData_PresetInfo::Image1VectorData,
     &CPresetData_PresetInfo::Image1UseReference},
    {&CPresetData_PresetInfo::Image2, &CPresetData_PresetInfo::Image2Caption, &CPresetData_PresetInfo::Image2VectorData,
     &CPresetData_PresetInfo::Image2UseReference},
    {&CPresetData_PresetInfo::Image3, &CPresetData_PresetInfo::Image3Caption, &CPresetData_PresetInfo::Image3VectorData,
     &CPresetData_PresetInfo::Image3UseReference},
    {&CPresetData_PresetInfo::Image4, &CPresetData_PresetInfo::Image4Caption, &CPresetData_PresetInfo::Image4VectorData,
     &CPresetData_PresetInfo::Image4UseReference},
};

} // namespace

int PhotoSet::Count() const
{
    int n = 0;
    for (const PhotoSlot& s : mSlots)
        n += s.IsFilled() ? 1 : 0;
    return n;
}

int PhotoSet::FirstFree() const
{
    for (int p = 1; p <= kSlots; ++p)
        if (!Slot(p).IsFilled())
            return p;
    return 0;
}

int PhotoSet::PositionOfOrdinal(int64_t ordinal) const
{
    if (ordinal < 1)
        return 0;
    int64_t seen = 0;
    // The count goes up at filled places alone: with places 2 and 4 filled, ordinal 2 gives
    // position 4.
    for (int p = 1; p <= kSlots; ++p)
        if (Slot(p).IsFilled() && ++seen == ordinal)
            return p;
    return 0;
}

int PhotoSet::OrdinalOfPosition(int64_t position) const
{
    int n = 0;
    for (int p = 1; p <= kSlots && p <= position; ++p)
        n += Slot(p).IsFilled() ? 1 : 0;
    return n;
}

void PhotoSet::CompactAt(int64_t position)
{
    if (!IsPosition(position))
        return;
    Slot(int(position)).Clear();
    // With four photos and position 2 removed, photo 3 moves to 2, photo 4 to 3, and place 4 ends
    // up empty. Going upwards matters, since each step overwrites the place emptied before it.
    for (int j = int(position) + 1; j <= kSlots; ++j) {
        if (!Slot(j).IsFilled())
            break;
        Slot(j - 1) = Slot(j);
        Slot(j).Clear();
    }
}

void PhotoSet::LoadFrom(CPresetData_PresetInfo& entry)
{
    for (int p = 1; p <= kSlots; ++p) {
        PhotoSlot& s = Slot(p);
        const Columns& c = kColumns[p - 1];
        const FwPicture& picture = entry.ReadImage(p);
        // Without a picture the place is cleared whole, so a caption or annotation stored without
        // its photo is not loaded.
        if (picture.isNull()) {
            s.Clear();
            continue;
        }
        s.picture = picture;
        s.caption = entry.*c.caption;
        s.vector = entry.*c.vector;
        s.refId = entry.*c.refId;
    }
}

void PhotoSet::WriteTo(CPresetData_PresetInfo& entry) const
{
    for (int p = 1; p <= kSlots; ++p) {
        const PhotoSlot& s = Slot(p);
        const Columns& c = kColumns[p - 1];
        if (!s.IsFilled()) {
            // An unread photo set to nothing would be left as stored.
            entry.ReadImage(p);
            entry.*c.picture = FwPicture();
            (entry.*c.caption).clear();
            (entry.*c.vector).clear();
            entry.*c.refId = 0;
            continue;
        }
        entry.*c.picture = s.picture;
        entry.*c.caption = s.caption;
        entry.*c.vector = s.vector;
        entry.*c.refId = s.refId;
    }
}

namespace PresetPhotoPanel {

Buttons ButtonsFor(bool presetMode, int count, int ordinal, int64_t selectedChannels)
{
    Buttons b;
    const bool oneChannel = selectedChannels == 1;
    b.copy = true;
    b.take = b.add = count < PhotoSet::kSlots;
    if (count > 0) {
        b.prev = ordinal > 1;
        b.next = ordinal < count;
        b.zoom = true;
    }
    if (presetMode) {
        b.edit = b.remove = count > 0;
    } else {
        b.edit = oneChannel;
        // In channel mode a full set of four can be removed from when exactly one channel is
        // selected; with one to three photos the selection does not count.
        b.remove = count == PhotoSet::kSlots ? oneChannel : count > 0;
    }
    return b;
}

// With places 1 and 3 filled, position 1 leads to 3, and so does the empty position 2.
int NextPosition(const PhotoSet& set, int64_t position) { return set.PositionOfOrdinal(set.OrdinalOfPosition(position) + 1); }

int PreviousPosition(const PhotoSet& set, int64_t position)
{
    // An empty place counts as if it stood just before the next photo. With places 1 and 3 filled,
    // position 2 gets ordinal 1 + 1 = 2, so the step back lands on place 1, as it does from place
    // 3.
    const int ordinal = set.Slot(PhotoSet::IsPosition(position) ? int(position) : 1).IsFilled()
                            ? set.OrdinalOfPosition(position)
                            : set.OrdinalOfPosition(position) + 1;
    return ordinal > 1 ? set.PositionOfOrdinal(ordinal - 1) : 0;
}

int DisplayNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const double v = std::trunc(fw::Val(text));
    // The range is tested on the double, before the conversion to int, so a huge number cannot
    // overflow.
    return v >= 1 && v <= PhotoSet::kSlots ? int(v) : 0;
}

Lock Toggled(Lock l) { return Locked(l, !l.locked); }

Lock Locked(Lock l, bool on)
{
    l.locked = on;
    l.icon = on ? LockIcon::Lock : LockIcon::Unlock;
    return l;
}

Lock Enabled(Lock l, bool enable)
{
    l.enabled = enable;
    if (enable) {
        // Enabling starts unlocked; disabling changes the icon and leaves the locked flag as it
        // was.
        l.locked = false;
        l.icon = LockIcon::Unlock;
    } else {
        l.icon = LockIcon::UnlockDisabled;
    }
    return l;
}

int64_t EffectiveResolution(int64_t resolution) { return resolution >= 1 && resolution <= 4 ? resolution : 1; }

QImage ScaledForShow(const QImage& picture, int64_t resolution)
{
    return ScalePhotoToShowResolution(picture, EffectiveResolution(resolution));
}

QImage ReadPictureFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    // The allocation limit the program sets for every picture it reads is
    // the only bound: a large camera photo is read as it is.
    QImageReader reader(path);
    return reader.read();
}

} // namespace PresetPhotoPanel
