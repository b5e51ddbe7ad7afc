#include "platform/camera/SimCanonSdk.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray testJpeg(int number)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((number * 47) % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

ICanonSdk::CameraHandle SimCanonSdk::Attach(const QString& description)
{
    const CameraHandle handle = mNextHandle++;
    mCameras.append({handle, description, QStringLiteral("USB%1").arg(mCameras.size() + 1)});
    mPending.push_back([this] {
        if (mHandlers.CameraAdded)
            mHandlers.CameraAdded();
    });
    return handle;
}

void SimCanonSdk::Shutdown(CameraHandle camera)
{
    mPending.push_back([this, camera] {
        mCameras.removeIf([camera](const CameraInfo& c) { return c.Handle == camera; });
        mOpen.removeAll(camera);
        if (mHandlers.StateChanged)
            mHandlers.StateChanged(camera, kStateEvent_Shutdown);
    });
}

void SimCanonSdk::WillSoonShutDown(CameraHandle camera)
{
    mPending.push_back([this, camera] {
        if (mHandlers.StateChanged)
            mHandlers.StateChanged(camera, kStateEvent_WillSoonShutDown);
    });
}

void SimCanonSdk::ChangeProperty(CameraHandle camera, uint32_t propertyID, uint32_t value, uint32_t propertyEvent)
{
    mPending.push_back([this, camera, propertyID, value, propertyEvent] {
        mProperties[{camera, propertyID}] = value;
        if (mHandlers.PropertyChanged && mOpen.contains(camera))
            mHandlers.PropertyChanged(camera, propertyEvent, propertyID);
    });
}

void SimCanonSdk::NotifyFolder(CameraHandle camera)
{
    mPending.push_back([this, camera] {
        if (mHandlers.ObjectChanged && mOpen.contains(camera))
            mHandlers.ObjectChanged(camera, DirectoryItem{mNextItem++, std::nullopt, 0});
    });
}

void SimCanonSdk::QueueShot(const QString& fileName, const QByteArray& bytes) { mShots.emplace_back(fileName, bytes); }

bool SimCanonSdk::LoadLibrary(const QString&)
{
    ++LoadCount;
    return !FailLoad;
}

int SimCanonSdk::Initialize()
{
    if (InitializeError)
        return std::exchange(InitializeError, 0);
    mInitialised = true;
    return 0;
}

void SimCanonSdk::Terminate()
{
    mInitialised = false;
    mOpen.clear();
    mPending.clear();
}

int SimCanonSdk::GetEvent()
{
    if (GetEventError)
        return GetEventError;
    // Notifications raised by the handlers wait for the next call.
    std::deque<std::function<void()>> pending;
    pending.swap(mPending);
    for (auto& deliver : pending)
        deliver();
    return 0;
}

QList<ICanonSdk::CameraInfo> SimCanonSdk::Cameras() { return mInitialised ? mCameras : QList<CameraInfo>(); }

int SimCanonSdk::OpenSession(CameraHandle camera)
{
    if (OpenSessionError)
        return std::exchange(OpenSessionError, 0);
    if (!mOpen.contains(camera))
        mOpen.append(camera);
    return 0;
}

void SimCanonSdk::CloseSession(CameraHandle camera) { mOpen.removeAll(camera); }

int SimCanonSdk::SendCommand(CameraHandle camera, int command, int)
{
    if (SendCommandError)
        return std::exchange(SendCommandError, 0);
    if (!mOpen.contains(camera))
        return 97; // handle error
    CommandsSent.append(command);
    if (command == kCameraCommand_TakePicture) {
        std::pair<QString, QByteArray> shot;
        if (!mShots.empty()) {
            shot = mShots.front();
            mShots.pop_front();
        } else {
            ++mShotNumber;
            shot = {QStringLiteral("IMG_%1.JPG").arg(mShotNumber, 4, 10, QLatin1Char('0')), testJpeg(mShotNumber)};
        }
        const uint64_t id = mNextItem++;
        mItems.insert(id, shot.second);
        const DirectoryItem item{id, shot.first, static_cast<uint64_t>(shot.second.size())};
        mPending.push_back([this, camera, item] {
            if (mHandlers.ObjectChanged && mOpen.contains(camera))
                mHandlers.ObjectChanged(camera, item);
        });
    }
    return 0;
}

uint32_t SimCanonSdk::GetPropertyDataUInt32(CameraHandle camera, uint32_t propertyID)
{
    return mProperties.value({camera, propertyID}, 0);
}

int SimCanonSdk::Download(CameraHandle, const DirectoryItem& item, QByteArray& bytes)
{
    if (DownloadError)
        return std::exchange(DownloadError, 0);
    if (!mItems.contains(item.Id))
        return 34; // file does not exist
    bytes = mItems.value(item.Id);
    return 0;
}

int SimCanonSdk::DownloadComplete(CameraHandle, const DirectoryItem& item)
{
    mItems.remove(item.Id);
    return 0;
}
