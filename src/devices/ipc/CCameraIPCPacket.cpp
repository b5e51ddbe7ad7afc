#include "devices/ipc/CCameraIPCPacket.h"

#include "devices/ipc/IPCLink.h"

#include <QJsonArray>

namespace {

const QString kIndex = QStringLiteral("device_item_index");
const QString kName = QStringLiteral("device_item_name");
const QString kPort = QStringLiteral("device_item_port");
const QString kSessionOpen = QStringLiteral("device_item_session_open");
const QString kDevice = QStringLiteral("device");
const QString kDeviceList = QStringLiteral("device_list");
const QString kFramework = QStringLiteral("framework");
const QString kFrameworkList = QStringLiteral("framework_list");
const QString kDownloadFolder = QStringLiteral("downloadfolder");
const QString kFileName = QStringLiteral("filename");

QJsonObject DeviceObject(const CCameraDeviceItem& device)
{
    return QJsonObject{
        {kIndex, qint64(device.Index)}, {kName, device.Name}, {kPort, device.Port}, {kSessionOpen, device.SessionOpen}};
}

CCameraDeviceItemPtr ReadDevice(const QJsonValue& value)
{
    if (!value.isObject())
        return nullptr;
    const QJsonObject object = value.toObject();
    auto device = std::make_shared<CCameraDeviceItem>();
    const QJsonValue index = object.value(kIndex);
    if (index.isDouble())
        device->Index = index.toInteger();
    device->Name = IPCLink::StringValue(object, kName);
    device->Port = IPCLink::StringValue(object, kPort);
    const QJsonValue open = object.value(kSessionOpen);
    device->SessionOpen = open.isBool() && open.toBool();
    return device;
}

} // namespace

CCameraIPCPacket::CCameraIPCPacket(const QString& jsonText) : mJSONText(jsonText) { readPacket(); }

void CCameraIPCPacket::startBuild(const QString& message)
{
    mMessage = message;
    mDict_Packet = QJsonObject{{QStringLiteral("message"), mMessage}};
}

bool CCameraIPCPacket::finishBuild()
{
    mIsValidJSON = IPCLink::FinishPacket(mDict_Packet, mJSONText);
    return mIsValidJSON;
}

bool CCameraIPCPacket::CreateMessagePacket(const QString& message)
{
    startBuild(message);
    return finishBuild();
}

bool CCameraIPCPacket::CreateFrameworkListReplyPacket(const QStringList& frameworks)
{
    startBuild(QStringLiteral("REPLY_GET_FRAMEWORK_LIST"));
    mDict_Packet.insert(kFrameworkList, QJsonArray::fromStringList(frameworks));
    return finishBuild();
}

bool CCameraIPCPacket::CreateDeviceListReplyPacket(const QList<CCameraDeviceItemPtr>& devices)
{
    startBuild(QStringLiteral("REPLY_GET_DEVICE_LIST"));
    QJsonArray list;
    for (const CCameraDeviceItemPtr& device : devices) {
        if (device)
            list.append(DeviceObject(*device));
    }
    mDict_Packet.insert(kDeviceList, list);
    return finishBuild();
}

bool CCameraIPCPacket::CreateConnectRequestPacket(const CCameraDeviceItemPtr& device)
{
    startBuild(QStringLiteral("REQUEST_DEVICE_CONNECT"));
    if (device)
        mDict_Packet.insert(kDevice, DeviceObject(*device));
    return finishBuild();
}

bool CCameraIPCPacket::CreateDisconnectRequestPacket(const CCameraDeviceItemPtr& device)
{
    startBuild(QStringLiteral("REQUEST_DEVICE_DISCONNECT"));
    if (device)
        mDict_Packet.insert(kDevice, DeviceObject(*device));
    return finishBuild();
}

bool CCameraIPCPacket::CreateSetFrameworkRequestPacket(const QString& framework)
{
    startBuild(QStringLiteral("REQUEST_SET_FRAMEWORK"));
    mDict_Packet.insert(kFramework, framework);
    return finishBuild();
}

bool CCameraIPCPacket::CreateGetFrameworkReplyPacket(const QString& framework)
{
    startBuild(QStringLiteral("REPLY_GET_FRAMEWORK"));
    mDict_Packet.insert(kFramework, framework);
    return finishBuild();
}

bool CCameraIPCPacket::CreateSetDownloadFolderRequestPacket(const QString& folder)
{
    startBuild(QStringLiteral("REQUEST_SET_DOWNLOAD_FOLDER"));
    mDict_Packet.insert(kDownloadFolder, folder);
    return finishBuild();
}

bool CCameraIPCPacket::CreateFileDownloadedEventPacket(const QString& fileName)
{
    startBuild(QStringLiteral("EVENT_FILE_DOWNLOADED"));
    mDict_Packet.insert(kFileName, fileName);
    return finishBuild();
}

void CCameraIPCPacket::readPacket()
{
    mMessage.clear();
    if (mJSONText.isEmpty())
        return;
    mIsValidJSON = IPCLink::ReadObject(mJSONText, mDict_Packet);
    if (!mIsValidJSON)
        return;
    mMessage = IPCLink::StringValue(mDict_Packet, QStringLiteral("message"));

    if (mMessage == QLatin1String("REPLY_GET_FRAMEWORK_LIST")) {
        const QJsonValue list = mDict_Packet.value(kFrameworkList);
        for (const QJsonValue& framework : list.toArray()) {
            if (framework.isString())
                mFrameworkList.append(framework.toString());
        }
    } else if (mMessage == QLatin1String("REPLY_GET_DEVICE_LIST")) {
        const QJsonValue list = mDict_Packet.value(kDeviceList);
        for (const QJsonValue& element : list.toArray()) {
            if (CCameraDeviceItemPtr device = ReadDevice(element))
                mDeviceList.append(device);
        }
    } else if (mMessage == QLatin1String("REQUEST_DEVICE_CONNECT") || mMessage == QLatin1String("REQUEST_DEVICE_DISCONNECT")) {
        mDevice = ReadDevice(mDict_Packet.value(kDevice));
    } else if (mMessage == QLatin1String("REQUEST_SET_FRAMEWORK") || mMessage == QLatin1String("REPLY_GET_FRAMEWORK")) {
        mFramework = IPCLink::StringValue(mDict_Packet, kFramework);
    } else if (mMessage == QLatin1String("REQUEST_SET_DOWNLOAD_FOLDER")) {
        mDownloadFolder = IPCLink::StringValue(mDict_Packet, kDownloadFolder);
    } else if (mMessage == QLatin1String("EVENT_FILE_DOWNLOADED")) {
        mFileName = IPCLink::StringValue(mDict_Packet, kFileName);
    }
}
