#pragma once

#include "platform/FwPicture.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class CCueList_CueInfo;

// What the cue photo copy dialog needs of the cue list: the cue it copies
// into and the four photo places shown for it, which the list stores itself
// once it is handed the copy's action. Tests put a fake in the list's place.
class ICuePhotoTarget {
public:
    virtual ~ICuePhotoTarget() = default;
    // The first selected cue's documentation; null with no cue selected.
    virtual std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const = 0;
    // The first free place takes the photo; 0 when all four are in use.
    virtual int64_t AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale) = 0;
    virtual void SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg) = 0;
    virtual void SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData) = 0;
    virtual void SetPhotoData_Caption(int64_t photoNumber, const QString& caption) = 0;
    virtual void UserActionDispatch(const QString& action, const QString& parameter) = 0;
};
