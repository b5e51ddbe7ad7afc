/*
 * Builds and reads the messages of the cue-trigger link. A builder fills the JSON object and
 * finishBuild has IPCLink turn it into text; the text constructor goes the other way, from text to
 * object to kind, and on to the cue fields for a cue trigger.
 */
#include "devices/ipc/CIPCPacket.h"

#include "devices/ipc/IPCLink.h"

namespace {

const QString kEventCueTrigger = QStringLiteral("EVENT_CUE_TRIGGER");

} // namespace

CIPCPacket::CIPCPacket(const QString& jsonText) : mJSONText(jsonText) { readPacket(); }

bool CIPCPacket::CreateMessagePacket(const QString& message)
{
    mMessage = message;
    mDict_Packet = QJsonObject{{QStringLiteral("message"), mMessage}};
    return finishBuild();
}

bool CIPCPacket::CreateCueTriggerEventPacket(const QString& cueNumber, double cueDuration)
{
    mMessage = kEventCueTrigger;
    // Assigning a whole new object drops the keys of an earlier build.
    mDict_Packet = QJsonObject{{QStringLiteral("message"), mMessage}};
    // Without a cue number the helper gets a bare trigger: the duration alone
    // would name nothing.
    if (!cueNumber.isEmpty())
        mDict_Packet.insert(QStringLiteral("parameters"), QJsonObject{{QStringLiteral("cue_number"), cueNumber},
                                                                      {QStringLiteral("cue_duration"), cueDuration}});
    return finishBuild();
}

bool CIPCPacket::finishBuild()
{
    mIsValidJSON = IPCLink::FinishPacket(mDict_Packet, mJSONText);
    return mIsValidJSON;
}

void CIPCPacket::readPacket()
{
    mMessage.clear();
    // Empty text leaves the packet invalid without reaching ReadObject.
    if (mJSONText.isEmpty())
        return;
    mIsValidJSON = IPCLink::ReadObject(mJSONText, mDict_Packet);
    if (!mIsValidJSON)
        return;
    mMessage = IPCLink::StringValue(mDict_Packet, QStringLiteral("message"));
    if (mMessage == kEventCueTrigger)
        readCueParameters();
}

void CIPCPacket::readCueParameters()
{
    const QJsonValue parameters = mDict_Packet.value(QStringLiteral("parameters"));
    // The packet stays valid without usable parameters; the cue number is then empty and the
    // duration 0.0.
    if (!parameters.isObject())
        return;
    const QJsonObject cue = parameters.toObject();
    mCueNumber = IPCLink::StringValue(cue, QStringLiteral("cue_number"));
    const QJsonValue duration = cue.value(QStringLiteral("cue_duration"));
    // A duration sent as text, such as "2.5", is not converted and stays 0.0.
    if (duration.isDouble())
        mCueDuration = duration.toDouble();
}
