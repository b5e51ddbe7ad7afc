#pragma once

#include "photos/reference/CReferenceImage.h"

#include <QImage>
#include <QString>
#include <cstdint>

class ListSheet;

// One preset photo slot as the preset documentation view holds it.
struct PresetZoomSlot {
    QImage Picture;
    QString Caption;
    QString VectorData;
    int64_t ReferenceImage = 0;
};

// What the preset photo zoom window needs of the preset documentation view
// of the current show and its main window. The window asks for it afresh at
// every use, so a view that went away is simply not there. Main thread only.
class IPresetPhotoZoomSource {
public:
    virtual ~IPresetPhotoZoomSource() = default;
    // The view's channel grid: cells 0-7 shown, cells 8-23 the four channel
    // photos (picture, caption, annotation, reference number each).
    virtual ListSheet* ChannelGrid() = 0;
    // Slot 1-4 of the preset the view shows.
    virtual PresetZoomSlot PresetPhoto(int64_t slot) const = 0;
    virtual bool GetFollowConsole() const = 0;
    virtual CReferenceImagePtr GetReferenceImage(int64_t reference) const = 0;
    virtual void Action_SetPhotoModePreset() = 0;
    virtual void Action_SetPhotoModeChannel() = 0;
    virtual void DisplayPresetPhoto(int64_t photoNumber) = 0;
    virtual void DisplayChannelPhoto(int64_t photoNumber, int64_t presetPhotoNumber) = 0;
};
