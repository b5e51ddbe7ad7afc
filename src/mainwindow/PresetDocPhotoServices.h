#pragma once

#include "presets/documentation/IPresetPhotoServices.h"

class windMain;

// The main window's side of the preset documentation's photo panel: the
// camera requests, the show's reference images, the canvas highlight, the
// ribbon switches, the photo editor, the photo copy dialog and the head-up
// display window, which the main window keeps and closes with itself.
class PresetDocPhotoServices : public IPresetPhotoServices {
public:
    explicit PresetDocPhotoServices(windMain& window) : mWindow(window) {}

    void CaptureNewImage() override;
    void CaptureNewPresetChannelImage(const QString& uuid) override;
    void CaptureNewPresetPresetImage(const QString& uuid) override;
    CReferenceImagePtr ReferenceImage(int64_t number) override;
    void SetCanvasHighlight(const QList<int64_t>& channels) override;
    bool RibbonButtonSelected(const QString& name) override;
    IPresetPhotoZoomHUD* ZoomWindow() override;
    IPresetPhotoZoomHUD* CreateZoomWindow() override;
    void PresetPhotoZoomAction(const QString& action, const QString& parameter) override;
    // Done writes the photo shown when the editor opened, or nothing (with a
    // log line) when the view has moved on to another photo meanwhile.
    void EditPresetPhoto(const QImage& picture, const QString& vectorData, int64_t referenceImage, const QString& channelList,
                         const QString& caption) override;
    void ShowCopyPhotoDialog(bool toPreset) override;

private:
    windMain& mWindow;
};
