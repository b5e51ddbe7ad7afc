#pragma once

#include <QImage>
#include <QString>

#include <memory>

// What one HUD panel shows: the rendered picture (annotation and highlight
// already drawn in, or the shared no-image picture) and the texts and
// counters of its overlay. The window fills it and sets the lock before
// handing it over; the canvas only reads it. Whatever the kind of photo, the
// preset's label, name and note describe the entry the photo came from.
struct CHUDPresetZoomData {
    enum Kind : qint64 { kNone = 0, kPresetPhoto = 1, kChannelPhoto = 2, kCuePhoto = 3 };

    std::shared_ptr<const QImage> Photo;
    QString PhotoCaption;
    qint64 PhotoType = kNone;
    // 1-based among the filled slots; never above NumPhotos when there are photos.
    qint64 PhotoNumber = 0;
    qint64 NumPhotos = 0;
    QString ItemType;
    QString ItemNumber;
    QString PresetLabel;
    QString PresetName;
    QString PresetNote;
    // The window's update keeps this panel on photos of the same kind.
    bool PhotoModeLocked = false;
};
