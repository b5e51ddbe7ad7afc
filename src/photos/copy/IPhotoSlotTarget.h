#pragma once

#include "platform/graphics/FwPicture.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The four photo places a copy dialog writes into (a cue's or a preset's): the
// view stores them itself once it is handed the copy's action.
class IPhotoSlotTarget {
public:
    virtual ~IPhotoSlotTarget() = default;
    // The first free place takes the photo; 0 when all four are in use.
    virtual int64_t AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale) = 0;
    virtual void SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg) = 0;
    virtual void SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData) = 0;
    virtual void SetPhotoData_Caption(int64_t photoNumber, const QString& caption) = 0;
    virtual void UserActionDispatch(const QString& action, const QString& parameter) = 0;
};
