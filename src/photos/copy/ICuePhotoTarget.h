#pragma once

#include "photos/copy/IPhotoSlotTarget.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class CCueList_CueInfo;

// What the cue photo copy dialog needs of the cue list: the cue it copies
// into and the four photo places shown for it, which the list stores itself
// once it is handed the copy's action. Tests put a fake in the list's place.
class ICuePhotoTarget : public IPhotoSlotTarget {
public:
    ~ICuePhotoTarget() override = default;
    // The first selected cue's documentation; null with no cue selected.
    virtual std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const = 0;
};
