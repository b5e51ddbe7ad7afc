#pragma once

#include "photos/IPhotoSlotTarget.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class CPresetData_PresetInfo;

// What the photo copy dialog needs of the preset documentation view: the
// preset on show, the channel entries listed for it, and the four preset
// photo places, which the view stores itself once it is handed the copy's
// action. Tests put a fake in the view's place.
class IPresetPhotoTarget : public IPhotoSlotTarget {
public:
    ~IPresetPhotoTarget() override = default;
    // The preset on show; null when none is.
    virtual std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() const = 0;

    // The channel list as the view shows it: one row per channel entry of the
    // preset, text cells as the view fills them (0 channel, 1 fixture, 3
    // notes, 4k+5 caption and 4k+6 drawing of photo k).
    virtual int64_t ChannelRowCount() const = 0;
    virtual QString ChannelCell(int64_t row, int64_t column) const = 0;
    // The picture of photo k of that row, as the show holds it; empty for none.
    virtual QByteArray ChannelPicture(int64_t row, int64_t photoNumber) const = 0;
};
