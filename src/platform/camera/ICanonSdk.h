#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The Canon camera SDK as the program uses it: load and initialise, list the
// attached cameras, open and close a session, send commands, read property
// values and download a new picture. Results are SDK error codes (0: none).
// The four handlers are called only inside GetEvent, on the caller's thread.
// Cameras are named by their SDK handle, which stays the same while the
// camera stays attached.
class ICanonSdk {
public:
    using CameraHandle = uint64_t;

    struct CameraInfo {
        CameraHandle Handle = 0;
        QString Description;
        QString Port;
    };
    // A new object on the camera; no FileName for a volume or folder.
    struct DirectoryItem {
        uint64_t Id = 0;
        std::optional<QString> FileName;
        uint64_t Size = 0;
    };
    struct Handlers {
        std::function<void()> CameraAdded;
        std::function<void(CameraHandle camera, uint32_t stateEvent)> StateChanged;
        std::function<void(CameraHandle camera, const DirectoryItem& item)> ObjectChanged;
        std::function<void(CameraHandle camera, uint32_t propertyEvent, uint32_t propertyID)> PropertyChanged;
    };

    static constexpr uint32_t kStateEvent_Shutdown = 0x301;
    static constexpr uint32_t kStateEvent_WillSoonShutDown = 0x303;
    static constexpr uint32_t kPropertyEvent_PropertyChanged = 0x101;
    static constexpr uint32_t kPropertyEvent_PropertyDescChanged = 0x102;
    static constexpr uint32_t kPropID_AEMode = 0x400;
    static constexpr uint32_t kPropID_Av = 0x405;
    static constexpr uint32_t kPropID_Tv = 0x406;
    static constexpr uint32_t kPropID_WhiteBalance = 0x106;
    static constexpr uint32_t kPropID_Evf_OutputDevice = 0x500;
    static constexpr uint32_t kEvfOutputDevice_PC = 2;
    static constexpr int kCameraCommand_TakePicture = 0;
    static constexpr int kCameraCommand_ExtendShutDownTimer = 1;

    virtual ~ICanonSdk() = default;

    virtual bool LoadLibrary(const QString& path) = 0;
    virtual int Initialize() = 0;
    virtual void Terminate() = 0;
    // Lets the SDK deliver its events to the handlers.
    virtual int GetEvent() = 0;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual QList<CameraInfo> Cameras() = 0;
    virtual int OpenSession(CameraHandle camera) = 0;
    virtual void CloseSession(CameraHandle camera) = 0;
    virtual int SendCommand(CameraHandle camera, int command, int parameter) = 0;
    virtual uint32_t GetPropertyDataUInt32(CameraHandle camera, uint32_t propertyID) = 0;
    // The item's bytes; an error code on failure.
    virtual int Download(CameraHandle camera, const DirectoryItem& item, QByteArray& bytes) = 0;
    virtual int DownloadComplete(CameraHandle camera, const DirectoryItem& item) = 0;
};

namespace CanonSdk {

// The SDK of this run: the simulated camera with ORVANE_CAMERA_SIM set to 1,
// else one whose library never loads.
ICanonSdk& Current();
// Replaces it (tests); null restores the choice by the environment.
void SetCurrent(std::shared_ptr<ICanonSdk> sdk);

} // namespace CanonSdk
