#pragma once

#include "devices/camera/ICameraHost.h"

#include <QObject>

class windMain;

// Camera control's way to one show window: registered while the window
// lives, so with no show open the hub shows no status and files no photo.
// A child of the window.
class windMainCameraHost : public QObject, public ICameraHost {
public:
    explicit windMainCameraHost(windMain& window);
    ~windMainCameraHost() override;

    void SetCameraStatusMessage(const QString& text) override;
    void SetCameraState(bool connected) override;
    bool CueListAutoPhoto() const override;
    Page ShownPage() const override;
    bool CanAddPhoto(Page page) const override;
    QSize CuePhotoSize(const QSize& cameraSize) const override;
    bool AddCapturedImageSpecifiedCue(const QImage& picture, const QString& name, const QString& sequenceID,
                                      const QString& cueNumber) override;
    bool AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid) override;
    bool AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid) override;
    bool AddCapturedImage(Page page, const FwPicture& picture, const QString& name) override;
    void PreviewCapturedImage(const QImage& picture, const QString& name, bool isTestShot) override;

private:
    windMain& mWindow;
};

namespace CameraWindowLinks {
// Lets the main window's camera-setup command open the camera setup dialog.
void Install();
} // namespace CameraWindowLinks
