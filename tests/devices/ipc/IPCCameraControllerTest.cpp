#include "devices/ipc/CIPCCameraController.h"
#include "IPCTestPeer.h"
#include "platform/runtime/DebugLog.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using Event = CIPCCameraController::Event;

// Records every event the camera controller raises, with its packet's kind.
class RecordingCameraController : public CIPCCameraController {
public:
    explicit RecordingCameraController(bool server)
    {
        mIsServer = server;
        mPollPeriodMs = 3600 * 1000;
    }
    void Tick() { Handler_IPCPollTimer(); }
    QList<std::pair<Event, QString>> raised;
    QStringList pollEvents;
    QString fileName;

protected:
    void RaiseEvent(Event event, const CCameraIPCPacketPtr& packet) override
    {
        raised.append({event, packet->GetMessage()});
        CIPCCameraController::RaiseEvent(event, packet);
    }
    void Event_PollConnected() override { pollEvents << QStringLiteral("PollConnected"); }
    void Event_PollDisconnected() override { pollEvents << QStringLiteral("PollDisconnected"); }
    void Event_EventFileDownloaded(const CCameraIPCPacketPtr& packet) override { fileName = packet->GetFileName(); }
};

QString SocketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath("com.kelm.orvane.camerahelper.socket");
}

struct Message {
    const char* message;
    Event event;
};

// Sends each message over a real link and checks that exactly its event came,
// in order; the foreign messages after them raise nothing.
void ExpectDispatch(RecordingCameraController& controller, const std::function<void(const QString&)>& send,
                    const std::vector<Message>& messages, const QStringList& foreign)
{
    for (const QString& message : foreign)
        send(message);
    for (const Message& m : messages)
        send(QString::fromLatin1(m.message));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.raised.size() >= qsizetype(messages.size()); }, 3000));
    SettleEvents();
    ASSERT_EQ(controller.raised.size(), qsizetype(messages.size()));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(controller.raised[qsizetype(i)].first, messages[i].event) << messages[i].message;
        EXPECT_EQ(controller.raised[qsizetype(i)].second, QString::fromLatin1(messages[i].message));
    }
}

TEST(IPCCameraControllerTest, TheServerRaisesOneEventForEachReplyAndEventOfTheHelper)
{
    RecordingCameraController server(true);
    server.Initialise();
    IPCTestPeer helper;
    ASSERT_TRUE(helper.Connect(SocketPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Connected(); }, 2000));
    const std::vector<Message> messages = {
        {"EVENT_DEVICE_ADDED", Event::EventDeviceAdded},
        {"EVENT_DEVICE_REMOVED", Event::EventDeviceRemoved},
        {"EVENT_FILE_DOWNLOADED", Event::EventFileDownloaded},
        {"EVENT_DEVICE_CONNECTED", Event::EventDeviceConnected},
        {"EVENT_DEVICE_DISCONNECTED", Event::EventDeviceDisconnected},
        {"EVENT_CAPTURE_FAILED", Event::EventCaptureFailed},
        {"REPLY_GET_DEVICE_LIST", Event::ReplyGetDeviceList},
        {"REPLY_GET_CLIENT_VERSION", Event::ReplyGetClientVersion},
        {"REPLY_GET_FRAMEWORK", Event::ReplyGetFramework},
        {"REPLY_GET_FRAMEWORK_LIST", Event::ReplyGetFrameworkList},
        {"REPLY_POLL", Event::ReplyPoll},
        {"REPLY_SET_FRAMEWORK", Event::ReplySetFramework},
    };
    ExpectDispatch(server, [&](const QString& message) { helper.SendMessage(message); }, messages,
                   {"REQUEST_TAKE_PICTURE", "REQUEST_POLL", "event_device_added", "EVENT_CUE_TRIGGER", ""});
    // The named handler gets the packet with its payload.
    helper.Send(QJsonObject{{"message", "EVENT_FILE_DOWNLOADED"}, {"filename", "IMG_1.jpg"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.fileName == QLatin1String("IMG_1.jpg"); }, 2000));
}

TEST(IPCCameraControllerTest, TheHelpersSideRaisesOneEventForEachRequest)
{
    RecordingCameraController server(true);
    server.Initialise();
    RecordingCameraController helper(false);
    helper.Initialise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Connected() && helper.Connected(); }, 2000));
    const std::vector<Message> messages = {
        {"REQUEST_DEVICE_CONNECT", Event::RequestDeviceConnect},
        {"REQUEST_DEVICE_DISCONNECT", Event::RequestDeviceDisconnect},
        {"REQUEST_GET_CLIENT_VERSION", Event::RequestGetClientVersion},
        {"REQUEST_GET_DEVICE_LIST", Event::RequestGetDeviceList},
        {"REQUEST_GET_FRAMESWORK", Event::RequestGetFramework},
        {"REQUEST_GET_FRAMEWORK_LIST", Event::RequestGetFrameworkList},
        {"REQUEST_POLL", Event::RequestPoll},
        {"REQUEST_SET_DOWNLOAD_FOLDER", Event::RequestSetDownloadFolder},
        {"REQUEST_SET_FRAMEWORK", Event::RequestSetFramework},
        {"REQUEST_TAKE_PICTURE", Event::RequestTakePicture},
        {"REQUEST_QUIT", Event::RequestQuit},
    };
    auto send = [&](const QString& message) {
        auto packet = std::make_shared<CCameraIPCPacket>();
        packet->CreateMessagePacket(message);
        server.SendPacket(packet);
    };
    // Without the S after FRAME the request is not of this link.
    ExpectDispatch(helper, send, messages, {"REQUEST_GET_FRAMEWORK", "REPLY_GET_DEVICE_LIST", "EVENT_DEVICE_ADDED"});
    // The poll among them was answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.raised.isEmpty(); }, 2000));
    EXPECT_EQ(server.raised.first().first, Event::ReplyPoll);
    EXPECT_EQ(helper.pollEvents, QStringList{"PollConnected"});
}

TEST(IPCCameraControllerTest, AHelperThatGoesIsReportedAtOnceAndAskedAgainWhenItReturns)
{
    DebugLog::Capture capture;
    RecordingCameraController server(true);
    server.Initialise();
    {
        IPCTestPeer helper(true);
        ASSERT_TRUE(helper.Connect(SocketPath()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.Connected(); }, 2000));
        server.Tick();
        EXPECT_EQ(server.pollEvents, QStringList{"PollConnected"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.raised.isEmpty(); }, 2000));
        capture.clear();
        helper.Disconnect();
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture.contains("Listening"); }, 2000));
    }
    EXPECT_EQ(server.pollEvents, (QStringList{"PollConnected", "PollDisconnected"}));
    EXPECT_EQ(capture.lines(),
              (QStringList{"CIPCCameraSocket Event - Disconnected", "CIPCCameraSocket Event Error : LostConnection",
                           "CIPCCameraController IPC Socket Error Event : LostConnection", "Listening"}));

    // The first check on the new link counts the helper alive again, so the
    // server asks it for everything anew.
    IPCTestPeer back(true);
    ASSERT_TRUE(back.Connect(SocketPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Connected(); }, 2000));
    server.Tick();
    EXPECT_EQ(server.pollEvents, (QStringList{"PollConnected", "PollDisconnected", "PollConnected"}));
}

TEST(IPCCameraControllerTest, ANewDeviceItemIsEmpty)
{
    const CCameraDeviceItem item;
    EXPECT_EQ(item.Name, QString());
    EXPECT_EQ(item.Port, QString());
    EXPECT_FALSE(item.SessionOpen);
    EXPECT_FALSE(item.Device.isValid());
    EXPECT_EQ(item.Index, 0);
}

} // namespace
