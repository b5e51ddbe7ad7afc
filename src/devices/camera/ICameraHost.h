#pragma once

#include "platform/graphics/FwPicture.h"

#include <QImage>
#include <QSize>
#include <QString>

// How camera control reaches the show window, which lives above it. The main
// window registers the one implementation (modCameraControl::SetHost) while a
// show is open. Main thread only.
class ICameraHost {
public:
    enum class Page { Other, PresetDocumentation, CueList };

    virtual ~ICameraHost() = default;

    // "Camera Status : " and the text in the status bar's camera part.
    virtual void SetCameraStatusMessage(const QString& text) = 0;
    // The connected (true) or disconnected camera icon.
    virtual void SetCameraState(bool connected) = 0;
    // Whether the cue list view is taking automatic photos (SDK errors then
    // go to the log only).
    virtual bool CueListAutoPhoto() const { return false; }

    virtual Page ShownPage() const = 0;
    // Whether that view's add-photo button is enabled.
    virtual bool CanAddPhoto(Page page) const = 0;
    // The size a cue photo of this size is stored at (the show's image
    // resolution); the camera's own size by default. The hub decodes a cue
    // photo straight at that size and hands it over ready to store.
    virtual QSize CuePhotoSize(const QSize& cameraSize) const { return cameraSize; }

    // Filing: a requested cue, preset or channel photo, whatever page shows.
    // Each is false only when all four photo slots of its destination are
    // taken; any other refusal is the view's to tell.
    virtual bool AddCapturedImageSpecifiedCue(const QImage& picture, const QString& name, const QString& sequenceID,
                                              const QString& cueNumber)
        = 0;
    virtual bool AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid) = 0;
    virtual bool AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid) = 0;
    // A photo without a request, onto the shown view's selection.
    virtual bool AddCapturedImage(Page page, const FwPicture& picture, const QString& name) = 0;
    // The downloaded-image preview; a test shot offers only "OK".
    virtual void PreviewCapturedImage(const QImage& picture, const QString& name, bool isTestShot) = 0;
};
