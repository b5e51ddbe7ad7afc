#pragma once

#include "photos/reference/CReferenceImage.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>

// The preset photo head-up display window as the preset documentation view
// drives it: it reads the pictures itself from the view and applies the last
// request on its own timer. Main thread only.
class IPresetPhotoZoomHUD {
public:
    virtual ~IPresetPhotoZoomHUD() = default;
    // First showing: the saved placement unless `alternate`, then the photo.
    virtual void ShowWindow(bool preset, int64_t photoNumber, bool alternate) = 0;
    virtual void Show() = 0;
    virtual void DisplayPhoto(bool preset, int64_t photoNumber) = 0;
    virtual void ClearHighlightSelection() = 0;
    virtual void UpdateHighlightSelection(int64_t id, bool add) = 0;
    virtual void SetHighlightColour(const QColor& colour) = 0;
    virtual void EnableHighlight() = 0;
    virtual void DisableHighlight() = 0;
    virtual void EnableShowSelectedOnly() = 0;
    virtual void DisableShowSelectedOnly() = 0;
};

// What the photo panel needs beyond the view's own widgets: the camera, the
// zoom window, the reference layer and highlight of its canvas, the photo
// edit and copy dialogs and two ribbon switches. The bodies are a window
// without them (no camera, no zoom window, nothing highlighted); the main
// window installs its own and tests a recording fake. Main thread only.
class IPresetPhotoServices {
public:
    virtual ~IPresetPhotoServices() = default;

    // ---- Camera ----
    virtual void CaptureNewImage() {}
    virtual void CaptureNewPresetChannelImage(const QString& uuid) { (void)uuid; }
    virtual void CaptureNewPresetPresetImage(const QString& uuid) { (void)uuid; }

    // ---- Photo canvas, beyond its picture and annotation ----
    // The show's reference image of that number, drawn with the photo tied to
    // it; null for none, or when the show has no reference image cache.
    virtual CReferenceImagePtr ReferenceImage(int64_t number) { return (void)number, nullptr; }
    virtual void SetCanvasHighlight(const QList<int64_t>& channels) { (void)channels; }

    // ---- Zoom window ----
    // The open window; null while none is open.
    virtual IPresetPhotoZoomHUD* ZoomWindow() { return nullptr; }
    // Makes the window (the main window keeps it); null when there can be none.
    virtual IPresetPhotoZoomHUD* CreateZoomWindow() { return nullptr; }
    // Hands an action to the preset photo zoom window, so that it makes the
    // same channel move in its own list; nothing while none is open.
    virtual void PresetPhotoZoomAction(const QString& action, const QString& parameter) { (void)action, (void)parameter; }
    // The Selected state of a ribbon button ("Highlight", "HideOthers").
    virtual bool RibbonButtonSelected(const QString& name) { return (void)name, false; }

    // ---- Dialogs ----
    // The photo edit dialog, window-modal; its Done calls the view's
    // SetCurrentPhotoData and RefreshPhotoDisplay.
    virtual void EditPresetPhoto(const QImage& picture, const QString& vectorData, int64_t referenceImage,
                                 const QString& channelList, const QString& caption)
    {
        (void)picture, (void)vectorData, (void)referenceImage, (void)channelList, (void)caption;
    }
    virtual void ShowCopyPhotoDialog(bool toPreset) { (void)toPreset; }
};
