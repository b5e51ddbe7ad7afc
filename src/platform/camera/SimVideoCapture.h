#pragma once

#include "platform/camera/IVideoCapture.h"

#include <QMap>

class QTimer;

// Simulated capture devices for tests and demos: "Sim Camera" (a plain
// device) and "Sim Capture Card" (three components). While running, a timer
// (when started) or DeliverFrame hands out test-pattern frames of the current
// format's size. Unplug stops the frames; FailRun makes the next Run fail.
class SimVideoCapture : public IVideoCapture {
public:
    SimVideoCapture();
    ~SimVideoCapture() override;

    // Hands the frame callback one frame (a test pattern of the current size
    // unless one is given), as a running capture would.
    void DeliverFrame(const QImage& frame = QImage());
    // Frames every interval while running (demos).
    void StartFrameTimer(int intervalMs);
    void Unplug();
    int FailRun = 0;
    QString BoundName;
    int BoundIndex = 0;
    QList<VideoInfo> FormatsSet;
    // Every picture-control write asked for, by property.
    QList<ProcAmp> ProcAmpWrites;

    bool CanEnumerate() override { return true; }
    QList<Device> Devices() override;
    bool Bind(const QString& name, int index) override;
    void Unbind() override;
    std::optional<VideoInfo> CurrentFormat() override;
    bool SetFormat(const VideoInfo& format) override;
    QList<std::optional<VideoInfo>> Capabilities() override;
    int Run() override;
    void Stop() override;
    bool IsRunning() override { return mRunning; }
    void SetFrameCallback(std::function<void(const QImage&)> callback) override { mCallback = std::move(callback); }
    std::optional<Range> ProcAmpRange(ProcAmp property) override;
    std::optional<int> ProcAmpGet(ProcAmp property) override;
    bool ProcAmpSet(ProcAmp property, int value) override;

private:
    static VideoInfo format(int width, int height, int64_t frameTime, int bits);

    bool mBound = false;
    bool mRunning = false;
    bool mUnplugged = false;
    VideoInfo mCurrent;
    QMap<int, int> mProcAmp;
    std::function<void(const QImage&)> mCallback;
    QTimer* mTimer = nullptr;
    int mFrameNumber = 0;
};
