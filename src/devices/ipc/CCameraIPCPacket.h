#pragma once

#include "devices/ipc/CCameraDeviceItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One message of the camera helper link: a JSON object that travels as one
// line. Both ends use it: the program builds requests and reads replies and
// events, the helper (or a test standing in for it) the other way round. A
// packet is built once (empty constructor, then one builder) or read once
// (text constructor); the payload getters are filled only by reading, and only
// for the kinds that carry them.
//
// The peer is another program: a line that is not a JSON object is invalid,
// a key of the wrong type reads as missing, a null list element is skipped,
// and kinds are compared exactly.
//
// Main thread only. Failures are IsValidJSON false (and one debug-log line
// for text that is not a JSON object); nothing raises.
class CCameraIPCPacket {
public:
    CCameraIPCPacket() = default;
    explicit CCameraIPCPacket(const QString& jsonText);

    bool IsValidJSON() const { return mIsValidJSON; }
    QString GetJSONText() const { return mJSONText; }
    QString GetMessage() const { return mMessage; }
    // Changes the kind only: the text and the object stay as built or read.
    void SetMessage(const QString& message) { mMessage = message; }

    bool CreateMessagePacket(const QString& message);
    bool CreateFrameworkListReplyPacket(const QStringList& frameworks);
    bool CreateDeviceListReplyPacket(const QList<CCameraDeviceItemPtr>& devices);
    // Without a device the request carries no "device" key.
    bool CreateConnectRequestPacket(const CCameraDeviceItemPtr& device);
    bool CreateDisconnectRequestPacket(const CCameraDeviceItemPtr& device);
    bool CreateSetFrameworkRequestPacket(const QString& framework);
    bool CreateGetFrameworkReplyPacket(const QString& framework);
    bool CreateSetDownloadFolderRequestPacket(const QString& folder);
    bool CreateFileDownloadedEventPacket(const QString& fileName);

    const QStringList& GetFrameworkList() const { return mFrameworkList; }
    const QList<CCameraDeviceItemPtr>& GetDeviceList() const { return mDeviceList; }
    CCameraDeviceItemPtr GetDevice() const { return mDevice; }
    QString GetFramework() const { return mFramework; }
    QString GetDownloadFolder() const { return mDownloadFolder; }
    QString GetFileName() const { return mFileName; }

private:
    void startBuild(const QString& message);
    bool finishBuild();
    void readPacket();

    QString mJSONText;
    QString mMessage;
    bool mIsValidJSON = false;
    QJsonObject mDict_Packet;
    QStringList mFrameworkList;
    QList<CCameraDeviceItemPtr> mDeviceList;
    CCameraDeviceItemPtr mDevice;
    QString mFramework;
    QString mDownloadFolder;
    QString mFileName;
};

using CCameraIPCPacketPtr = std::shared_ptr<CCameraIPCPacket>;
