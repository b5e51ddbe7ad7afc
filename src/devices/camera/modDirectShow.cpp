#include "devices/camera/modDirectShow.h"

#include "devices/camera/dlogDirectShowVideoSettings.h"
#include "devices/camera/floatLiveView_DirectShow.h"
#include "devices/camera/modCameraControl.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace modDirectShow {

namespace {

struct DirectShowState {
    bool HasVideoDevices = false;
    QString DeviceName;
    int DeviceIndex = 0;
    // A device is bound and its capture set up (it may not have started).
    bool GraphUp = false;
    std::optional<CDSVideoFormat> VideoFormat;
    QList<CDSVideoFormat> VideoFormats;
    QImage LatestFrame;
    QImage LiveViewPicture;
    int LiveViewWidth = 320;
    int LiveViewHeight = 240;
    QImage CapturedPicture;
    std::function<void()> Refresh;
    QPointer<floatLiveView_DirectShow> LiveViewWindow;
};

DirectShowState& ds()
{
    static DirectShowState state;
    return state;
}

IVideoCapture& capture() { return VideoCapture::Current(); }

void stopGraph()
{
    DirectShowState& state = ds();
    if (!state.GraphUp)
        return;
    state.GraphUp = false;
    capture().SetFrameCallback({});
    capture().Stop();
}

void scaleForLiveView()
{
    DirectShowState& state = ds();
    const QImage& frame = state.LatestFrame;
    if (frame.isNull())
        return;
    if (frame.width() == state.LiveViewWidth && frame.height() == state.LiveViewHeight) {
        state.LiveViewPicture = frame;
        return;
    }
    const int height = static_cast<int>(state.LiveViewWidth * (static_cast<double>(frame.height()) / frame.width()));
    state.LiveViewPicture = frame.scaled(state.LiveViewWidth, std::max(1, height), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void refresh()
{
    if (ds().Refresh)
        ds().Refresh();
    // A repaint request, not a paint inside the frame's delivery.
    if (ds().LiveViewWindow)
        ds().LiveViewWindow->canvLiveView()->update();
}

} // namespace

void DirectShow_InitFramework()
{
    stopGraph();
    ds().HasVideoDevices = capture().CanEnumerate();
}

void DirectShow_CloseFramework() { stopGraph(); }

void DirectShow_Connect(const QString& name, int index)
{
    RenameFailures("modDirectShow.DirectShow_Connect", [&] {
        DirectShowState& state = ds();
        // A running graph would keep delivering into the new connection.
        stopGraph();
        state.DeviceName = name;
        state.DeviceIndex = index;
        if (!state.HasVideoDevices || name.isEmpty())
            return;
        if (!capture().Bind(name, index)) {
            state.DeviceName.clear();
            state.DeviceIndex = 0;
            return;
        }
        if (const std::optional<IVideoCapture::VideoInfo> current = capture().CurrentFormat()) {
            if (state.VideoFormat) {
                capture().SetFormat(state.VideoFormat->Header());
            } else {
                state.VideoFormat = CDSVideoFormat(*current);
            }
        }
        LoadVideoFormats();
        capture().SetFrameCallback([](const QImage& frame) { SetLatestFrame(frame); });
        // The graph is up from here, running or not: the device, its formats
        // and the chosen format stay, and a disconnect of the device takes
        // them down. A capture that did not start is not announced as connected.
        state.GraphUp = true;
        if (capture().Run() != 0)
            return;
        ShowLiveView();
        state.LiveViewWindow->show();
        state.LiveViewWindow->raise();
        DebugLog::write(QStringLiteral("DirectShow - Camera Connected"));
        modCameraControl::SystemActionDispatch(QStringLiteral("CAMERA_CONNECTED"), QString());
    });
}

void DirectShow_Disconnect(const QString& name, int index)
{
    RenameFailures("modDirectShow.DirectShow_Disconnect", [&] {
        DirectShowState& state = ds();
        if (!IsDeviceConnected(name, index))
            return;
        if (state.GraphUp) {
            stopGraph();
            capture().Unbind();
            state.VideoFormat.reset();
            state.VideoFormats.clear();
            state.DeviceName.clear();
            state.DeviceIndex = 0;
            if (state.LiveViewWindow)
                state.LiveViewWindow->hide();
        }
        DebugLog::write(QStringLiteral("DirectShow - Camera Disconnected"));
        modCameraControl::SystemActionDispatch(QStringLiteral("CAMERA_DISCONNECTED"), QString());
    });
}

void DisconnectCurrentDevice() { DirectShow_Disconnect(ds().DeviceName, ds().DeviceIndex); }

bool IsDeviceConnected(const QString& name, int index)
{
    return name.compare(ds().DeviceName, Qt::CaseInsensitive) == 0 && index == ds().DeviceIndex;
}

bool IsRunning() { return ds().GraphUp && capture().IsRunning(); }
QString DeviceName() { return ds().DeviceName; }

void SetLiveViewSize(int width, int height)
{
    ds().LiveViewWidth = width;
    ds().LiveViewHeight = height;
    if (ds().LatestFrame.isNull())
        return;
    scaleForLiveView();
    refresh();
}

QImage LiveViewPicture() { return ds().LiveViewPicture; }
QImage LatestFrame() { return ds().LatestFrame; }
void SetLiveViewRefresh(std::function<void()> refreshLiveView) { ds().Refresh = std::move(refreshLiveView); }

void SetLatestFrame(const QImage& frame)
{
    if (frame.isNull())
        return;
    ds().LatestFrame = frame;
    scaleForLiveView();
    refresh();
}

bool TakePicture()
{
    DirectShowState& state = ds();
    state.CapturedPicture = state.LatestFrame;
    return !state.CapturedPicture.isNull();
}

void PostCapturedPicture()
{
    if (ds().CapturedPicture.isNull())
        return;
    // Handed over once: a second post must not file the same frame twice.
    const QImage picture = std::exchange(ds().CapturedPicture, QImage());
    modCameraControl::SystemActionDispatch(QStringLiteral("DIRECTSHOW_PICTURE_CAPTURED"), QVariant(picture));
}

void ForgetFramesForTests()
{
    ds().LatestFrame = QImage();
    ds().LiveViewPicture = QImage();
    ds().CapturedPicture = QImage();
}

std::optional<CDSVideoFormat> GetVideoFormat() { return ds().VideoFormat; }

void ShowLiveView()
{
    if (!ds().LiveViewWindow)
        ds().LiveViewWindow = new floatLiveView_DirectShow();
}

floatLiveView_DirectShow* LiveViewWindow() { return ds().LiveViewWindow; }

void ShowVideoSettings()
{
    dlogDirectShowVideoSettings dialog(ds().LiveViewWindow);
    dialog.exec();
}
QList<CDSVideoFormat> VideoFormats() { return ds().VideoFormats; }

void LoadVideoFormats()
{
    DirectShowState& state = ds();
    state.VideoFormats.clear();
    const QList<std::optional<IVideoCapture::VideoInfo>> capabilities = capture().Capabilities();
    for (qsizetype i = 0; i < capabilities.size(); ++i) {
        if (!capabilities.at(i))
            continue;
        CDSVideoFormat format(*capabilities.at(i));
        format.FormatID = i + 1;
        state.VideoFormats.append(format);
    }
}

void SetVideoFormat(const CDSVideoFormat& format)
{
    const QString name = ds().DeviceName;
    const int index = ds().DeviceIndex;
    DirectShow_Disconnect(name, index);
    ds().VideoFormat = format;
    DirectShow_Connect(name, index);
}

std::optional<CDSVideoFormat> FindVideoFormat(const QString& description)
{
    for (const CDSVideoFormat& format : std::as_const(ds().VideoFormats)) {
        if (format.FormatDescription().compare(description, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

void SelectVideoFormat(const QString& description)
{
    if (description.isEmpty())
        return;
    if (const std::optional<CDSVideoFormat> format = FindVideoFormat(description))
        SetVideoFormat(*format);
}

void FillVideoFormatPopup(QComboBox* popup, const std::optional<CDSVideoFormat>& selected)
{
    if (!popup)
        return;
    const QSignalBlocker quiet(popup);
    popup->clear();
    int selectedRow = -1;
    for (qsizetype i = 0; i < ds().VideoFormats.size(); ++i) {
        const CDSVideoFormat& format = ds().VideoFormats.at(i);
        popup->addItem(format.FormatDescription(), QVariant::fromValue(static_cast<int>(i)));
        if (selected && format == *selected)
            selectedRow = static_cast<int>(i);
    }
    popup->setCurrentIndex(selectedRow);
}

} // namespace modDirectShow
