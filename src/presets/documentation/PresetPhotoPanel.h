#pragma once

#include "platform/graphics/FwPicture.h"

#include <QString>
#include <array>
#include <cstdint>

class CPresetData_PresetInfo;
class QImage;

// One photo place of an entry: the stored bytes (never re-encoded by a load
// or a save), its caption, its annotation text and its reference image
// number (0 or less: none). A place is filled exactly when it has bytes, so
// a photo whose bytes no longer decode still counts and is still kept.
struct PhotoSlot {
    FwPicture picture;
    QString caption;
    QString vector;
    int64_t refId = 0;

    bool IsFilled() const { return !picture.isNull(); }
    void Clear() { *this = PhotoSlot(); }
    bool operator==(const PhotoSlot& o) const
    {
        return picture == o.picture && caption == o.caption && vector == o.vector && refId == o.refId;
    }
};

// The four photo places of one entry. Places keep the positions they are
// stored at; counting, numbering and stepping go over the filled ones only,
// so a photo left alone in place 2 is photo 1 of 1. Positions and ordinals
// both run 1-4; 0 means none.
class PhotoSet {
public:
    static constexpr int kSlots = 4;

    PhotoSlot& Slot(int position) { return mSlots[size_t(position - 1)]; }
    const PhotoSlot& Slot(int position) const { return mSlots[size_t(position - 1)]; }
    static bool IsPosition(int64_t n) { return n >= 1 && n <= kSlots; }

    int Count() const;
    // The lowest empty position; 0 when all four are filled.
    int FirstFree() const;
    // The position of the n-th filled place; 0 when there are fewer.
    int PositionOfOrdinal(int64_t ordinal) const;
    // How many filled places lie at or before the position (0 for none).
    int OrdinalOfPosition(int64_t position) const;
    // Empties the place and moves each later photo up by one, stopping at
    // the first empty place, so a photo beyond a gap stays where it is.
    void CompactAt(int64_t position);
    void Clear() { mSlots = {}; }
    // Empties every place's picture and leaves its other fields.
    void ClearPictures()
    {
        for (PhotoSlot& slot : mSlots)
            slot.picture = FwPicture();
    }

    // The entry's photo columns, the pictures read from the show.
    void LoadFrom(CPresetData_PresetInfo& entry);
    // Writes every place into the entry; an empty one as no picture, empty
    // texts and reference 0. Pictures keep their bytes, and a stored photo
    // being cleared is read first so the save knows it changed.
    void WriteTo(CPresetData_PresetInfo& entry) const;

    bool operator==(const PhotoSet& o) const { return mSlots == o.mSlots; }

private:
    std::array<PhotoSlot, kSlots> mSlots{};
};

// The photo panel's headless rules: which buttons a state enables, stepping,
// the lock, and the numbers an action may name. The view binds the widgets.
namespace PresetPhotoPanel {

struct Buttons {
    bool prev = false, zoom = false, next = false, edit = false;
    bool take = false, add = false, remove = false, copy = false;
    bool operator==(const Buttons& o) const
    {
        return prev == o.prev && zoom == o.zoom && next == o.next && edit == o.edit && take == o.take && add == o.add
               && remove == o.remove && copy == o.copy;
    }
};

// `ordinal` is the number of the photo shown among the filled places;
// `selectedChannels` the rows selected in the channel list.
Buttons ButtonsFor(bool presetMode, int count, int ordinal, int64_t selectedChannels);

// The position Next or Previous moves to from `position`; 0 at either end.
int NextPosition(const PhotoSet& set, int64_t position);
int PreviousPosition(const PhotoSet& set, int64_t position);

// The photo a display action names: its leading number with the fraction
// dropped, 0 for an empty text or a number outside 1-4.
int DisplayNumber(const QString& text);

enum class LockIcon { Lock, Unlock, UnlockDisabled };
struct Lock {
    bool locked = false;
    bool enabled = false;
    LockIcon icon = LockIcon::UnlockDisabled;
};
Lock Toggled(Lock l);
Lock Locked(Lock l, bool on);
Lock Enabled(Lock l, bool enable);

// The show's image resolution as the scaling reads it: anything outside 1-4
// is full size, so a bad setting never turns a photo into no picture.
int64_t EffectiveResolution(int64_t resolution);
// The picture scaled for storing at that resolution.
QImage ScaledForShow(const QImage& picture, int64_t resolution);

// The decoded picture of a file; null when it is no file or cannot be read.
QImage ReadPictureFile(const QString& path);

} // namespace PresetPhotoPanel
