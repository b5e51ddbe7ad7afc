#include "platform/camera/IVideoCapture.h"

#include "platform/camera/SimVideoCapture.h"

namespace {

// No capture framework ships for this platform: no device is ever listed.
class NullVideoCapture : public IVideoCapture {
public:
    bool CanEnumerate() override { return true; }
    QList<Device> Devices() override { return {}; }
    bool Bind(const QString&, int) override { return false; }
    void Unbind() override {}
    std::optional<VideoInfo> CurrentFormat() override { return std::nullopt; }
    bool SetFormat(const VideoInfo&) override { return false; }
    QList<std::optional<VideoInfo>> Capabilities() override { return {}; }
    int Run() override { return -1; }
    void Stop() override {}
    bool IsRunning() override { return false; }
    void SetFrameCallback(std::function<void(const QImage&)>) override {}
    std::optional<Range> ProcAmpRange(ProcAmp) override { return std::nullopt; }
    std::optional<int> ProcAmpGet(ProcAmp) override { return std::nullopt; }
    bool ProcAmpSet(ProcAmp, int) override { return false; }
};

std::shared_ptr<IVideoCapture>& current()
{
    static std::shared_ptr<IVideoCapture> capture;
    return capture;
}

} // namespace

namespace VideoCapture {

IVideoCapture& Current()
{
    std::shared_ptr<IVideoCapture>& capture = current();
    if (!capture) {
        if (qEnvironmentVariableIntValue("ORVANE_CAMERA_SIM") == 1) {
            auto sim = std::make_shared<SimVideoCapture>();
            sim->StartFrameTimer(100);
            capture = sim;
        } else {
            capture = std::make_shared<NullVideoCapture>();
        }
    }
    return *capture;
}

void SetCurrent(std::shared_ptr<IVideoCapture> capture) { current() = std::move(capture); }

} // namespace VideoCapture
