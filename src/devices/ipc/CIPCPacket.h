#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>

// One message of the cue-trigger helper link: a JSON object that travels as
// one line. A packet is either built (empty constructor, then one builder) or
// read from a received line (text constructor); the cue fields are filled only
// by reading. The peer is another program, so reading trusts nothing: a line
// that is not a JSON object is invalid, and a key of the wrong type reads as
// missing. Message kinds are compared exactly.
//
// Main thread only. Failures are IsValidJSON false (and one debug-log line
// for text that is not a JSON object); nothing raises.
class CIPCPacket {
public:
    CIPCPacket() = default;
    explicit CIPCPacket(const QString& jsonText);

    bool IsValidJSON() const { return mIsValidJSON; }
    bool CreateMessagePacket(const QString& message);
    bool CreateCueTriggerEventPacket(const QString& cueNumber, double cueDuration);
    QString GetJSONText() const { return mJSONText; }
    QString GetMessage() const { return mMessage; }
    // Changes the kind only: the text and the object stay as built or read.
    void SetMessage(const QString& message) { mMessage = message; }
    QString GetCueNumber() const { return mCueNumber; }
    double GetCueDuration() const { return mCueDuration; }

private:
    bool finishBuild();
    void readPacket();
    void readCueParameters();

    bool mIsValidJSON = false;
    QJsonObject mDict_Packet;
    QString mJSONText;
    QString mMessage;
    QString mCueNumber;
    double mCueDuration = 0.0;
};

using CIPCPacketPtr = std::shared_ptr<CIPCPacket>;
