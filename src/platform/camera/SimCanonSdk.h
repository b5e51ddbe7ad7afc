#pragma once

#include "platform/camera/ICanonSdk.h"

#include <QMap>

#include <deque>

// A scripted Canon SDK for tests and demos: cameras are attached by hand, the
// shutter of a camera with an open session makes IMG_0001.JPG, IMG_0002.JPG
// ... (a small test picture), and every notification waits for the next
// GetEvent, as with the real SDK. Errors are injected per call.
class SimCanonSdk : public ICanonSdk {
public:
    // Attaches a camera and announces it; returns its handle.
    CameraHandle Attach(const QString& description);
    // The camera shuts down: a state event, and it is gone from the list.
    void Shutdown(CameraHandle camera);
    void WillSoonShutDown(CameraHandle camera);
    void ChangeProperty(CameraHandle camera, uint32_t propertyID, uint32_t value,
                        uint32_t propertyEvent = kPropertyEvent_PropertyChanged);
    // An object event without a file (a volume or folder notification).
    void NotifyFolder(CameraHandle camera);
    // The next shot's file name and bytes instead of the numbered test JPEG.
    void QueueShot(const QString& fileName, const QByteArray& bytes);

    // The next call of that kind fails with the code.
    bool FailLoad = false;
    int InitializeError = 0;
    int OpenSessionError = 0;
    int SendCommandError = 0;
    int GetEventError = 0; // every GetEvent while set
    int DownloadError = 0;

    int LoadCount = 0;
    int OpenSessions() const { return static_cast<int>(mOpen.size()); }
    QList<int> CommandsSent;

    bool LoadLibrary(const QString& path) override;
    int Initialize() override;
    void Terminate() override;
    int GetEvent() override;
    void SetHandlers(Handlers handlers) override { mHandlers = std::move(handlers); }
    QList<CameraInfo> Cameras() override;
    int OpenSession(CameraHandle camera) override;
    void CloseSession(CameraHandle camera) override;
    int SendCommand(CameraHandle camera, int command, int parameter) override;
    uint32_t GetPropertyDataUInt32(CameraHandle camera, uint32_t propertyID) override;
    int Download(CameraHandle camera, const DirectoryItem& item, QByteArray& bytes) override;
    int DownloadComplete(CameraHandle camera, const DirectoryItem& item) override;

private:
    Handlers mHandlers;
    bool mInitialised = false;
    CameraHandle mNextHandle = 0x1000;
    uint64_t mNextItem = 1;
    int mShotNumber = 0;
    QList<CameraInfo> mCameras;
    QList<CameraHandle> mOpen;
    QMap<QPair<CameraHandle, uint32_t>, uint32_t> mProperties;
    QMap<uint64_t, QByteArray> mItems;
    std::deque<std::pair<QString, QByteArray>> mShots;
    std::deque<std::function<void()>> mPending;
};
