#pragma once

#include "photos/copy/IPhotoSlotTarget.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;

// One channel entry as a copy changes it: the entry as stored, with the
// copied values set, and the stored columns the copy writes. No other column
// is written or kept for undo.
struct ChannelEntryEdit {
    std::shared_ptr<CPresetData_PresetInfo> entry;
    QStringList columns;
};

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

    // The channel entries selected in the channel list, by UUID, in the
    // list's order; rows without an entry are left out.
    virtual QStringList SelectedChannelUUIDs() const = 0;
    // Writes the edits as one undoable step named `actionText`, which one
    // Undo takes back whole; nothing, and no step, for no edits.
    virtual void EditChannelEntries(const QString& actionText, const std::vector<ChannelEntryEdit>& edits) = 0;
};
