#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Video capture devices as the program uses them: list the devices (a device
// may hold several components, picked by a 1-based index), bind one, read
// and set its capture format, run and stop the capture, receive its frames
// and adjust its picture controls. One bound device at a time. Frames are
// delivered on the main thread.
class IVideoCapture {
public:
    struct Device {
        QString Name;
        // Empty: the device itself is the one capture source.
        QStringList ComponentNames;
    };
    // A capture format's video header.
    struct VideoInfo {
        int64_t Width = 0;
        int64_t Height = 0;
        int64_t BitCount = 0;
        int64_t BitRate = 0;
        int64_t BitErrorRate = 0;
        int64_t AvgTimePerFrame = 0; // in 100 ns units
        int64_t SourceLeft = 0;
        int64_t SourceTop = 0;
        int64_t SourceRight = 0;
        int64_t SourceBottom = 0;
        int64_t TargetLeft = 0;
        int64_t TargetTop = 0;
        int64_t TargetRight = 0;
        int64_t TargetBottom = 0;
        bool operator==(const VideoInfo&) const = default;
    };
    enum ProcAmp {
        Brightness = 0,
        Contrast,
        Hue,
        Saturation,
        Sharpness,
        Gamma,
        ColorEnable,
        WhiteBalance,
        BacklightCompensation,
        Gain
    };
    struct Range {
        int Min = 0;
        int Max = 0;
        int Step = 1;
        int Default = 0;
    };

    virtual ~IVideoCapture() = default;

    // False when the video input category cannot be listed at all.
    virtual bool CanEnumerate() = 0;
    virtual QList<Device> Devices() = 0;
    // Binds the component (or the device itself when it has none); false when
    // there is no such device or component.
    virtual bool Bind(const QString& name, int index) = 0;
    virtual void Unbind() = 0;
    virtual std::optional<VideoInfo> CurrentFormat() = 0;
    virtual bool SetFormat(const VideoInfo& format) = 0;
    // One entry per capability; none for a capability without a video header.
    virtual QList<std::optional<VideoInfo>> Capabilities() = 0;
    // 0 when the capture runs; any other value is a failure code.
    virtual int Run() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() = 0;
    virtual void SetFrameCallback(std::function<void(const QImage& frame)> callback) = 0;
    virtual std::optional<Range> ProcAmpRange(ProcAmp property) = 0;
    virtual std::optional<int> ProcAmpGet(ProcAmp property) = 0;
    virtual bool ProcAmpSet(ProcAmp property, int value) = 0;
};

namespace VideoCapture {

// The capture layer of this run: simulated devices with ORVANE_CAMERA_SIM set
// to 1, else one that lists no device.
IVideoCapture& Current();
// Replaces it (tests); null restores the choice by the environment.
void SetCurrent(std::shared_ptr<IVideoCapture> capture);

} // namespace VideoCapture
