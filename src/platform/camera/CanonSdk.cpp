#include "platform/camera/ICanonSdk.h"

#include "platform/camera/SimCanonSdk.h"

namespace {

// No SDK ships for this platform: the library never loads.
class NullCanonSdk : public ICanonSdk {
public:
    bool LoadLibrary(const QString&) override { return false; }
    int Initialize() override { return 2; }
    void Terminate() override {}
    int GetEvent() override { return 0; }
    void SetHandlers(Handlers) override {}
    QList<CameraInfo> Cameras() override { return {}; }
    int OpenSession(CameraHandle) override { return 128; }
    void CloseSession(CameraHandle) override {}
    int SendCommand(CameraHandle, int, int) override { return 128; }
    uint32_t GetPropertyDataUInt32(CameraHandle, uint32_t) override { return 0; }
    int Download(CameraHandle, const DirectoryItem&, QByteArray&) override { return 128; }
    int DownloadComplete(CameraHandle, const DirectoryItem&) override { return 128; }
};

std::shared_ptr<ICanonSdk>& current()
{
    static std::shared_ptr<ICanonSdk> sdk;
    return sdk;
}

} // namespace

namespace CanonSdk {

ICanonSdk& Current()
{
    std::shared_ptr<ICanonSdk>& sdk = current();
    if (!sdk) {
        if (qEnvironmentVariableIntValue("ORVANE_CAMERA_SIM") == 1)
            sdk = std::make_shared<SimCanonSdk>();
        else
            sdk = std::make_shared<NullCanonSdk>();
    }
    return *sdk;
}

void SetCurrent(std::shared_ptr<ICanonSdk> sdk) { current() = std::move(sdk); }

} // namespace CanonSdk
