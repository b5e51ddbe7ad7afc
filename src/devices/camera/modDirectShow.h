#pragma once

#include "devices/camera/CDSVideoFormat.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class floatLiveView_DirectShow;

// One video capture device of VideoCapture::Current() as the camera of the
// "Direct Show" kind: connects it, keeps its latest frame (full size, and
// scaled for the live view) and takes a still from it. A device is named by
// its name and a 1-based component index. Main thread only.
namespace modDirectShow {

void DirectShow_InitFramework();
// Stops the capture; the device, format and frames stay.
void DirectShow_CloseFramework();
// Stops a running capture first, binds the device, applies or records its
// format and runs it; "CAMERA_CONNECTED" only once it runs. A capture that
// does not start keeps the device and its formats until its disconnect.
void DirectShow_Connect(const QString& name, int index);
// For the current device: stops the capture and posts "CAMERA_DISCONNECTED".
void DirectShow_Disconnect(const QString& name, int index);
void DisconnectCurrentDevice();
bool IsDeviceConnected(const QString& name, int index);
bool IsRunning();
QString DeviceName();

// The live view: its size, the scaled frame it paints and how it is told.
void SetLiveViewSize(int width, int height);
QImage LiveViewPicture();
QImage LatestFrame();
void SetLiveViewRefresh(std::function<void()> refresh);
void SetLatestFrame(const QImage& frame);
// Makes the one live view window (hidden) unless it exists.
void ShowLiveView();
floatLiveView_DirectShow* LiveViewWindow();
// The video settings dialog, modal.
void ShowVideoSettings();

// The latest frame becomes the captured picture: true when there is one. The
// last frame outlives a disconnect, so a still can be taken from it after.
bool TakePicture();
// Posts the captured picture to the hub ("DIRECTSHOW_PICTURE_CAPTURED") once.
void PostCapturedPicture();
// The frames last for the program's run; a test starts from none.
void ForgetFramesForTests();

std::optional<CDSVideoFormat> GetVideoFormat();
QList<CDSVideoFormat> VideoFormats();
void LoadVideoFormats();
// Reconnects the current device with the format.
void SetVideoFormat(const CDSVideoFormat& format);
std::optional<CDSVideoFormat> FindVideoFormat(const QString& description);
void SelectVideoFormat(const QString& description);
// One row per format (its index as the row's data); the last row equal to
// selected is selected.
void FillVideoFormatPopup(QComboBox* popup, const std::optional<CDSVideoFormat>& selected);

} // namespace modDirectShow
