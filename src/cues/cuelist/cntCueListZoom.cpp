/*
 * Passes a cue's photo, drawing and caption to the zoom window that the host provides, and opens
 * the separate zoom dialog. Showing the window may create it, while updates only reach one that
 * already exists, so a cue change never opens it.
 */
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/dlogCuePhotoZoom.h"

#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/zoom/windCuePhotoZoom.h"

void cntCueList::ShowCuePhotoZoomWindow()
{
    if (!mHost)
        return;
    windCuePhotoZoom* zoom = mHost->CuePhotoZoomWindow(false);
    if (zoom) {
        // An open window keeps its own annotation switch.
        zoom->Show();
    } else {
        // Asked for with true only after the first request found no window; the annotation setting
        // of this list is then applied once.
        zoom = mHost->CuePhotoZoomWindow(true);
        if (!zoom)
            return;
        zoom->Show();
        if (mHidePhotoDrawing)
            zoom->HidePhotoAnnotations();
    }
    // Photo numbers start at 1 and slots at 0, so photo 1 is slot 0. Outside 1 to 4 the window is
    // shown but gets no new photo.
    if (currentPhoto < 1 || currentPhoto > 4)
        return;
    const PhotoSlot& slot = mPhotoSlots[size_t(currentPhoto - 1)];
    CHUDPhotoZoomInfo info;
    // The window fits every size it takes from the full photo, so none is fitted here.
    info.Photo = slot.picture.image();
    info.VectorData = slot.vectorData;
    info.CueNumber = currentCueNumber;
    info.CueList = currentCueList;
    info.PhotoNumber = currentPhoto;
    info.PhotoCount = PhotoCount();
    info.Caption = slot.caption;
    zoom->DisplayCuePhoto(info);
}

void cntCueList::UpdateCuePhotoZoomWindow(const QImage& picture, const QString& vectorData, const QString& caption,
                                          int64_t photoNumber, int64_t photoCount)
{
    windCuePhotoZoom* zoom = mHost ? mHost->CuePhotoZoomWindow(false) : nullptr;
    if (!zoom)
        return;
    CHUDPhotoZoomInfo info;
    info.Photo = picture;
    info.VectorData = vectorData;
    info.CueNumber = currentCueNumber;
    info.CueList = currentCueList;
    info.PhotoNumber = photoNumber;
    info.PhotoCount = photoCount;
    info.Caption = caption;
    zoom->DisplayCuePhoto(info);
}

void cntCueList::UpdateCuePhotoZoomWindowNoPhoto() { UpdateCuePhotoZoomWindow(QImage(), QString(), QString(), 0, 0); }

void cntCueList::ShowCuePhotoZoomDialog(int64_t photoNumber)
{
    // The dialog lives on the stack and is gone once ShowDialog returns.
    dlogCuePhotoZoom dialog(window(), this);
    dialog.ShowDialog(photoNumber);
}
