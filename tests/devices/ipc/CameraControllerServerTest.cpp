#include "IPCTestPeer.h"
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraControl.h"
#include "devices/ipc/CCameraControllerServer.h"
#include "devices/ipc/CameraTetherAgent.h"
#include "devices/ipc/dlogSetupCameraHighSierra.h"
#include "platform/runtime/DebugLog.h"
#include "platform/desktop/ILaunchAgentService.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// launchd as the tests want it: a library folder of their own and a chosen
// exit status for each launchctl verb, every call recorded.
class FakeLaunchAgents : public ILaunchAgentService {
public:
    QString library;
    QMap<QString, int> status;
    QString listOutput;
    QStringList calls;
    QString UserLibraryFolder() const override { return library; }
    Result RunLaunchctl(const QStringList& arguments) override
    {
        calls << arguments.value(0);
        return {status.value(arguments.value(0), 0), arguments.value(0) == "list" ? listOutput : QString()};
    }
};

class StatusHost : public ICameraHost {
public:
    QStringList* trace = nullptr;
    QStringList filed;
    void SetCameraStatusMessage(const QString& text) override
    {
        if (trace)
            *trace << "status " + text;
    }
    void SetCameraState(bool) override {}
    Page ShownPage() const override { return Page::Other; }
    bool CanAddPhoto(Page) const override { return false; }
    bool AddCapturedImageSpecifiedCue(const QImage&, const QString& name, const QString&, const QString&) override
    {
        filed << name;
        return true;
    }
    bool AddCapturedPresetPresetImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedPresetChannelImage(const FwPicture&, const QString&, const QString&) override { return true; }
    bool AddCapturedImage(Page, const FwPicture&, const QString&) override { return true; }
    void PreviewCapturedImage(const QImage&, const QString&, bool) override {}
};

// The server with its poll check in the test's hand; what it sends is traced.
class TestServer : public CCameraControllerServer {
public:
    QStringList* trace = nullptr;
    TestServer() { mPollPeriodMs = 3600 * 1000; }
    void Tick() { Handler_IPCPollTimer(); }
    void SendPacket(const CCameraIPCPacketPtr& packet) override
    {
        if (trace && packet && packet->GetMessage() != "REQUEST_POLL")
            *trace << "sent " + packet->GetMessage();
        CCameraControllerServer::SendPacket(packet);
    }
};

QString SocketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath("com.kelm.orvane.camerahelper.socket");
}

QByteArray line(const std::function<bool(CCameraIPCPacket&)>& build)
{
    CCameraIPCPacket packet;
    EXPECT_TRUE(build(packet));
    return packet.GetJSONText().toUtf8() + '\n';
}

class CameraServer : public ::testing::Test {
protected:
    std::shared_ptr<FakeLaunchAgents> agents = std::make_shared<FakeLaunchAgents>();
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    StatusHost host;
    QStringList trace;
    TestServer* server = nullptr;
    IPCTestPeer helper;

    void SetUp() override
    {
        agents->library = dir.filePath("Library");
        QDir().mkpath(agents->library);
        ILaunchAgentService::SetCurrent(agents);
        CameraTetherAgent::SetAgentProgramPath(QCoreApplication::applicationFilePath());
        modCameraControl::InitCameraControl();
        modCameraControl::SetDownloadsBaseFolder(dir.filePath("CameraDownloads_ORV"));
        host.trace = &trace;
        modCameraControl::SetHost(&host);
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_TETHER_AGENT);
    }
    void TearDown() override
    {
        modCameraControl::SystemActionDispatch("SET_CONNECTION", modCameraControl::kCONNECTION_NONE);
        EXPECT_EQ(CameraHelperLink::IPCController(), nullptr) << "closing the tether kind drops the server";
        modCameraControl::Close();
        modCameraControl::SetHost(nullptr);
        modCameraControl::SetDownloadsBaseFolder(QString());
        CameraTetherAgent::SetAgentProgramPath(QString());
        ILaunchAgentService::SetCurrent(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A listening server that the helper has joined.
    void serve()
    {
        server = new TestServer();
        server->trace = &trace;
        CameraHelperLink::SetIPCController(server);
        server->Initialise();
        ASSERT_TRUE(helper.Connect(SocketPath()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->Connected(); }, 2000));
        trace.clear();
    }
    void helperSends(const QByteArray& bytes, const QString& until)
    {
        helper.Write(bytes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return trace.join('\n').contains(until); }, 2000)) << trace.join('\n').toStdString();
    }
    void helperSays(const QString& message, const QString& until)
    {
        helperSends(line([&](CCameraIPCPacket& p) { return p.CreateMessagePacket(message); }), until);
    }
};

TEST_F(CameraServer, TheFirstTickAfterTheHelperJoinsAsksForItsFrameworkThenTheList)
{
    serve();
    server->Tick();
    ASSERT_TRUE(helper.WaitForLines(4));
    EXPECT_EQ(helper.Messages(),
              (QStringList{"REQUEST_GET_FRAMESWORK", "REQUEST_GET_FRAMEWORK_LIST", "REQUEST_GET_DEVICE_LIST", "REQUEST_POLL"}));
}

TEST_F(CameraServer, ACameraConnectingAsksForTheListBeforeCameraControlHearsOfIt)
{
    serve();
    helperSays("EVENT_DEVICE_CONNECTED", "status Connected");
    EXPECT_EQ(trace, (QStringList{"sent REQUEST_GET_DEVICE_LIST", "status Connected"}));
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    trace.clear();
    helperSays("EVENT_DEVICE_DISCONNECTED", "status Disconnected");
    EXPECT_EQ(trace, (QStringList{"sent REQUEST_GET_DEVICE_LIST", "status Disconnected"}));
    for (const char* event : {"EVENT_DEVICE_ADDED", "EVENT_DEVICE_REMOVED", "REPLY_SET_FRAMEWORK"}) {
        trace.clear();
        helperSays(event, "sent REQUEST_GET_DEVICE_LIST");
        SettleEvents(50);
        EXPECT_EQ(trace, QStringList{"sent REQUEST_GET_DEVICE_LIST"}) << event;
    }
}

TEST_F(CameraServer, DownloadedFilesReachThePhotoIntakeOnlyAsPlainNamesOfTheDownloadFolder)
{
    ASSERT_TRUE(modCameraControl::CreateCameraDownloadFolder("Show"));
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QDir(modCameraControl::GetCameraDownloadsFolder()).filePath("IMG_0001.JPG")));
    ASSERT_TRUE(image.save(dir.filePath("x.jpg")));
    serve();
    int taken = 0;
    helper.SetAnswerPolls(false);
    // Each shot asks the helper and queues a request.
    for (int i = 0; i < 3; ++i) {
        modCameraControl::CaptureNewCueImage("1", QString::number(i));
        ++taken;
    }
    ASSERT_TRUE(helper.WaitForLines(taken));
    EXPECT_EQ(helper.Count("REQUEST_TAKE_PICTURE"), 3);
    ASSERT_EQ(modCameraControl::PendingCueRequests().size(), 3u);

    // An empty name does nothing at all; a failed capture drops the oldest request.
    helperSends(line([](CCameraIPCPacket& p) { return p.CreateFileDownloadedEventPacket(QString()); })
                    + line([](CCameraIPCPacket& p) { return p.CreateMessagePacket("EVENT_CAPTURE_FAILED"); })
                    + line([](CCameraIPCPacket& p) { return p.CreateFileDownloadedEventPacket("../x.jpg"); })
                    + line([&](CCameraIPCPacket& p) { return p.CreateFileDownloadedEventPacket(dir.filePath("x.jpg")); }),
                "status File Downloaded : " + dir.filePath("x.jpg"));
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty()) << "the two refused files used up theirs";
    EXPECT_TRUE(host.filed.isEmpty());
    EXPECT_FALSE(trace.join('\n').contains("File Downloaded : \n"));

    modCameraControl::CaptureNewCueImage("1", "5");
    helperSends(line([](CCameraIPCPacket& p) { return p.CreateFileDownloadedEventPacket("IMG_0001.JPG"); }),
                "status File Downloaded : IMG_0001.JPG");
    EXPECT_EQ(host.filed, QStringList{"IMG_0001.JPG"});
}

TEST_F(CameraServer, AfterAMissedPollTheResumedPollsRestoreTheConnectedCamera)
{
    serve();
    server->Tick(); // connected: asks for frameworks and devices
    ASSERT_TRUE(helper.WaitForLines(4));
    CCameraDeviceItemPtr camera = std::make_shared<CCameraDeviceItem>();
    camera->Name = "EOS";
    camera->SessionOpen = true;
    helperSends(line([&](CCameraIPCPacket& p) { return p.CreateDeviceListReplyPacket({camera}); }), "status Connected");
    trace.clear();
    server->Tick(); // the poll went unanswered
    ASSERT_TRUE(QTest::qWaitFor([&] { return !modCameraControl::IsCameraConnected(); }, 2000));
    EXPECT_TRUE(trace.contains("status Disconnected"));
    helper.SendMessage("REPLY_POLL"); // answered at last
    SettleEvents();
    server->Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper.Count("REQUEST_GET_DEVICE_LIST") == 2; }, 2000));
    helperSends(line([&](CCameraIPCPacket& p) { return p.CreateDeviceListReplyPacket({nullptr, camera}); }), "status Connected");
    EXPECT_TRUE(modCameraControl::IsCameraConnected());
    // A later list while answering is only shown, not taken as a connection.
    trace.clear();
    modCameraControl::SystemActionDispatch("CAMERA_DISCONNECTED", QString());
    helperSends(line([&](CCameraIPCPacket& p) { return p.CreateDeviceListReplyPacket({camera}); }), "status Disconnected");
    SettleEvents(50);
    EXPECT_FALSE(modCameraControl::IsCameraConnected());
}

TEST_F(CameraServer, TakingAPictureIsTrueWhileDisconnectedButSendsNothing)
{
    server = new TestServer();
    CameraHelperLink::SetIPCController(server);
    server->Initialise();
    EXPECT_TRUE(server->RequestTakePicture());
    DebugLog::Capture log;
    modCameraControl::CaptureNewTestShot();
    EXPECT_TRUE(log.contains("Test Shot : FAIL.")) << "camera control asks only a connected link";
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

// ---- The launch agent ----

TEST_F(CameraServer, MakingTheServerInstallsAndLoadsTheAgentOnce)
{
    struct Case {
        const char* name;
        std::function<void()> before;
        QStringList log;
        bool ready;
        QStringList commands;
    };
    const QString plist = dir.filePath("Library/LaunchAgents/com.kelm.orvcameraagent.plist");
    const Case cases[] = {
        {"absent",
         [] {},
         {"LaunchAgents folder does not exist in the users Library folder.",
          "Created LaunchAgents folder in users Library folder.", "Camera Tether Launch Agent file written.",
          "Camera Tether Agent Loaded."},
         true,
         {"load"}},
        {"current", [] {}, {"Camera Tether Agent plist is current version.", "Camera Tether Agent Loaded."}, true, {"load"}},
        {"not current, cannot be replaced",
         [&] {
             QFile::remove(plist);
             ASSERT_TRUE(QDir().mkpath(plist + "/old"));
             agents->status["load"] = 1;
         },
         {"CameraTetherAgent.IsLaunchAgentFileCurrent - File IO Exception: file to open is a directory",
          "Camera Tether Agent plist is NOT current version.",
          "Unable to delete Launch Agent file : com.kelm.orvcameraagent.plist", "Camera Tether Launch Agent file exists.",
          "Failed to install Camera Tether Agent plist.", "launchctl load error code : 1", "Failed to load Camera Tether Agent."},
         false,
         {"load"}},
        {"absent, cannot be written",
         [&] {
             ASSERT_TRUE(QDir(plist).removeRecursively());
             // A link into a folder that is not there: nothing to find, nothing to write.
             ASSERT_TRUE(QFile::link(dir.filePath("gone/agent.plist"), plist));
         },
         {"Camera Tether Launch Agent file FAILED to be written.", "Failed to install Camera Tether Agent."},
         false,
         {}},
    };
    for (const Case& c : cases) {
        c.before();
        agents->calls.clear();
        DebugLog::Capture log;
        TestServer made;
        EXPECT_EQ(log.lines(), c.log) << c.name;
        EXPECT_EQ(made.TetherAgentReady(), c.ready) << c.name;
        EXPECT_EQ(agents->calls, c.commands) << c.name;
        if (!c.ready) {
            log.clear();
            EXPECT_FALSE(made.StartCameraTetherAgent());
            EXPECT_FALSE(made.StopCameraTetherAgent());
            made.Destructor();
            EXPECT_TRUE(log.lines().isEmpty()) << c.name;
            EXPECT_EQ(agents->calls, c.commands) << "no command without a loaded agent";
        }
    }
}

TEST_F(CameraServer, TheTeardownStopsUnloadsAndDeletesEvenWhenStepsFail)
{
    TestServer made;
    ASSERT_TRUE(made.TetherAgentReady());
    agents->status["stop"] = 2;
    agents->status["unload"] = 3;
    agents->calls.clear();
    DebugLog::Capture log;
    made.Destructor();
    made.Destructor();
    EXPECT_EQ(log.lines(), (QStringList{"launchctl stop error code : 2", "Failed to stop Camera Tether Agent.",
                                        "Failed to stop Camera Tether Agent.", "launchctl unload error code : 3",
                                        "Failed to unload Camera Tether Agent.", "Camera Tether Launch Agent file deleted."}));
    EXPECT_EQ(agents->calls, (QStringList{"stop", "unload"}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Library/LaunchAgents/com.kelm.orvcameraagent.plist")));
}

TEST_F(CameraServer, TheProcessCheckLogsEitherWay)
{
    TestServer made;
    DebugLog::Capture log;
    agents->listOutput = "\"PID\" = 12;";
    EXPECT_TRUE(made.IsCameraTetherAgentProcessRunning());
    agents->listOutput = "\"LastExitStatus\" = 0;";
    EXPECT_FALSE(made.IsCameraTetherAgentProcessRunning());
    EXPECT_EQ(log.lines(), (QStringList{"Camera Tether Agent process is running", "Camera Tether Agent process is not running"}));
}

// ---- The set-up dialog on a fake helper ----

TEST_F(CameraServer, TheSetupDialogListsTheHelpersFrameworksAndCamerasAndConnectsOne)
{
    serve();
    agents->listOutput = "\"PID\" = 12;";
    dlogSetupCameraHighSierra dialog;
    dialog.SetShowDocumentName("Gala.orv");
    EXPECT_EQ(trace,
              (QStringList{"sent REQUEST_GET_FRAMESWORK", "sent REQUEST_GET_FRAMEWORK_LIST", "sent REQUEST_GET_DEVICE_LIST"}));
    EXPECT_FALSE(dialog.popmCameraConnection()->isEnabled());
    EXPECT_EQ(agents->calls.count("start"), 0) << "a running helper is not started again";

    // A list before any current framework selects nothing and sends nothing.
    trace.clear();
    helperSends(line([](CCameraIPCPacket& p) { return p.CreateFrameworkListReplyPacket({"A"}); }), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.popmCameraConnection()->isEnabled(); }, 2000));
    EXPECT_EQ(dialog.popmCameraConnection()->currentIndex(), -1);
    EXPECT_TRUE(trace.isEmpty());

    const int before = int(helper.Lines().size());
    helper.Write(line([](CCameraIPCPacket& p) { return p.CreateGetFrameworkReplyPacket("B"); }));
    helperSends(line([](CCameraIPCPacket& p) {
                    return p.CreateFrameworkListReplyPacket({"A", "B"});
                }),
                "sent REQUEST_SET_FRAMEWORK");
    EXPECT_EQ(trace, (QStringList{"sent REQUEST_SET_DOWNLOAD_FOLDER", "sent REQUEST_SET_FRAMEWORK"}));
    ASSERT_TRUE(helper.WaitForLines(before + 2));
    CCameraIPCPacket folder(QString::fromUtf8(helper.Lines().at(before)));
    CCameraIPCPacket framework(QString::fromUtf8(helper.Lines().at(before + 1)));
    EXPECT_EQ(folder.GetDownloadFolder(), "Gala");
    EXPECT_EQ(framework.GetFramework(), "B");

    CCameraDeviceItemPtr open = std::make_shared<CCameraDeviceItem>();
    open->Port = "usb:1";
    open->Name = "EOS R";
    open->SessionOpen = true;
    CCameraDeviceItemPtr idle = std::make_shared<CCameraDeviceItem>();
    idle->Port = "usb:2";
    idle->Name = "Nikon Z";
    idle->Index = 7;
    helper.Write(line([&](CCameraIPCPacket& p) { return p.CreateDeviceListReplyPacket({open, nullptr, idle}); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.listDevices()->topLevelItemCount() == 2; }, 2000));
    const auto row = [&](int i) {
        const QTreeWidgetItem* r = dialog.listDevices()->topLevelItem(i);
        return r->text(0) + "|" + r->text(1) + "|" + r->text(2);
    };
    EXPECT_EQ(row(0), "usb:1|EOS R|Open");
    EXPECT_EQ(row(1), "usb:2|Nikon Z|");

    trace.clear();
    dialog.UserActionDispatch("Connect", QString());
    EXPECT_TRUE(trace.isEmpty()) << "no row selected";
    dialog.listDevices()->topLevelItem(1)->setSelected(true);
    const int sent = int(helper.Lines().size());
    dialog.UserActionDispatch("Connect", QString());
    dialog.UserActionDispatch("Disconnect", QString());
    ASSERT_TRUE(helper.WaitForLines(sent + 2));
    CCameraIPCPacket connect(QString::fromUtf8(helper.Lines().at(sent)));
    EXPECT_EQ(connect.GetMessage(), "REQUEST_DEVICE_CONNECT");
    ASSERT_TRUE(connect.GetDevice());
    EXPECT_EQ(connect.GetDevice()->Name, "Nikon Z");
    EXPECT_EQ(connect.GetDevice()->Index, 7);
    EXPECT_EQ(CCameraIPCPacket(QString::fromUtf8(helper.Lines().at(sent + 1))).GetMessage(), "REQUEST_DEVICE_DISCONNECT");

    // Refresh empties the list at once; rows come back only with the answer.
    dialog.UserActionDispatch("Refresh", QString());
    EXPECT_EQ(dialog.listDevices()->topLevelItemCount(), 0);
    EXPECT_EQ(trace.last(), "sent REQUEST_GET_DEVICE_LIST");
    server->RemoveSetupDialog();
}

TEST_F(CameraServer, TheFirstOpeningMakesTheServerAndAFailedAgentStartIsTold)
{
    {
        dlogSetupCameraHighSierra dialog;
        ASSERT_NE(CameraHelperLink::IPCController(), nullptr);
        EXPECT_TRUE(CameraHelperLink::IPCController()->TetherAgentReady());
        EXPECT_TRUE(prompts.messages().isEmpty());
        EXPECT_TRUE(agents->calls.contains("start"));
    }
    // A later opening finds it; the helper not running and not starting is told.
    CCameraControllerServer* made = CameraHelperLink::IPCController();
    agents->status["start"] = 4;
    dlogSetupCameraHighSierra again;
    EXPECT_EQ(CameraHelperLink::IPCController(), made);
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to launch Camera Tether Agent."});
}

} // namespace
