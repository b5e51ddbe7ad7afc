#include "devices/ipc/CCameraControllerServer.h"

#include "common/modAppGlobals.h"
#include "devices/camera/modCameraControl.h"
#include "devices/ipc/CameraTetherAgent.h"
#include "devices/ipc/dlogSetupCameraHighSierra.h"

#include <QVariant>

namespace {

void writeLog(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

void post(const char* action, const QString& value = QString())
{
    modCameraControl::SystemActionDispatch(QLatin1String(action), QVariant(value));
}

} // namespace

CCameraControllerServer::CCameraControllerServer(QObject* parent) : CIPCCameraController(parent)
{
    mIsServer = true;
    bool loadTried = false;
    bool loaded = false;
    if (CameraTetherAgent::IsLaunchAgentFileInstalled()) {
        if (CameraTetherAgent::IsLaunchAgentFileCurrent()) {
            writeLog(QStringLiteral("Camera Tether Agent plist is current version."));
        } else {
            writeLog(QStringLiteral("Camera Tether Agent plist is NOT current version."));
            CameraTetherAgent::DeleteLaunchAgentFile();
            if (CameraTetherAgent::InstallLaunchAgentFile())
                writeLog(QStringLiteral("Installed latest Camera Tether Agent plist."));
            else
                writeLog(QStringLiteral("Failed to install Camera Tether Agent plist."));
        }
        loadTried = true;
        loaded = CameraTetherAgent::LoadLaunchAgent();
    } else if (CameraTetherAgent::InstallLaunchAgentFile()) {
        loadTried = true;
        loaded = CameraTetherAgent::LoadLaunchAgent();
    } else {
        writeLog(QStringLiteral("Failed to install Camera Tether Agent."));
    }
    if (!loadTried)
        return;
    if (loaded) {
        writeLog(QStringLiteral("Camera Tether Agent Loaded."));
        mTetherAgentReady = true;
    } else {
        writeLog(QStringLiteral("Failed to load Camera Tether Agent."));
    }
}

CCameraControllerServer::~CCameraControllerServer() = default;

void CCameraControllerServer::SetSetupDialog(dlogSetupCameraHighSierra* dialog) { mSetupDialog = dialog; }
void CCameraControllerServer::RemoveSetupDialog() { mSetupDialog = nullptr; }

void CCameraControllerServer::request(const QString& message)
{
    auto packet = std::make_shared<CCameraIPCPacket>();
    if (packet->CreateMessagePacket(message))
        SendPacket(packet);
}

void CCameraControllerServer::RequestGetDeviceList() { request(QStringLiteral("REQUEST_GET_DEVICE_LIST")); }
void CCameraControllerServer::RequestGetFrameworkList() { request(QStringLiteral("REQUEST_GET_FRAMEWORK_LIST")); }
void CCameraControllerServer::RequestGetFramework() { request(QStringLiteral("REQUEST_GET_FRAMESWORK")); }

bool CCameraControllerServer::RequestTakePicture()
{
    auto packet = std::make_shared<CCameraIPCPacket>();
    if (!packet->CreateMessagePacket(QStringLiteral("REQUEST_TAKE_PICTURE")))
        return false;
    SendPacket(packet);
    return true;
}

bool CCameraControllerServer::StartCameraTetherAgent()
{
    if (!mTetherAgentReady)
        return false;
    if (CameraTetherAgent::StartLaunchAgent())
        return true;
    writeLog(QStringLiteral("Failed to start Camera Tether Agent."));
    return false;
}

bool CCameraControllerServer::StopCameraTetherAgent()
{
    if (!mTetherAgentReady)
        return false;
    if (CameraTetherAgent::StopLaunchAgent())
        return true;
    writeLog(QStringLiteral("Failed to stop Camera Tether Agent."));
    return false;
}

bool CCameraControllerServer::IsCameraTetherAgentProcessRunning()
{
    const bool running = CameraTetherAgent::IsLaunchAgentRunning();
    writeLog(running ? QStringLiteral("Camera Tether Agent process is running")
                     : QStringLiteral("Camera Tether Agent process is not running"));
    return running;
}

void CCameraControllerServer::Destructor()
{
    if (mTornDown || !mTetherAgentReady)
        return;
    mTornDown = true;
    if (!StopCameraTetherAgent())
        writeLog(QStringLiteral("Failed to stop Camera Tether Agent."));
    if (!CameraTetherAgent::UnloadLaunchAgent())
        writeLog(QStringLiteral("Failed to unload Camera Tether Agent."));
    CameraTetherAgent::DeleteLaunchAgentFile();
}

void CCameraControllerServer::Event_PollConnected()
{
    RequestGetFramework();
    RequestGetFrameworkList();
    // A camera session may have outlived a missed poll; its list says so.
    mSessionCheckPending = true;
    RequestGetDeviceList();
}

void CCameraControllerServer::Event_PollDisconnected() { post("CAMERA_DISCONNECTED"); }

void CCameraControllerServer::Event_ReplyGetFramework(const CCameraIPCPacketPtr& packet)
{
    if (packet)
        mCurrentAgentFramework = packet->GetFramework();
}

void CCameraControllerServer::Event_ReplyGetFrameworkList(const CCameraIPCPacketPtr& packet)
{
    if (packet && mSetupDialog)
        mSetupDialog->BuildConnectionPopup(packet->GetFrameworkList(), mCurrentAgentFramework);
}

void CCameraControllerServer::Event_ReplySetFramework(const CCameraIPCPacketPtr&) { RequestGetDeviceList(); }
void CCameraControllerServer::Event_EventDeviceAdded(const CCameraIPCPacketPtr&) { RequestGetDeviceList(); }
void CCameraControllerServer::Event_EventDeviceRemoved(const CCameraIPCPacketPtr&) { RequestGetDeviceList(); }

void CCameraControllerServer::Event_ReplyGetDeviceList(const CCameraIPCPacketPtr& packet)
{
    if (!packet)
        return;
    const QList<CCameraDeviceItemPtr> devices = packet->GetDeviceList();
    if (mSetupDialog)
        mSetupDialog->UpdateDeviceList_Daemon(devices);
    if (!mSessionCheckPending)
        return;
    mSessionCheckPending = false;
    for (const CCameraDeviceItemPtr& device : devices) {
        if (device && device->SessionOpen) {
            post("CAMERA_CONNECTED");
            return;
        }
    }
}

void CCameraControllerServer::Event_EventDeviceConnected(const CCameraIPCPacketPtr&)
{
    RequestGetDeviceList();
    post("CAMERA_CONNECTED");
}

void CCameraControllerServer::Event_EventDeviceDisconnected(const CCameraIPCPacketPtr&)
{
    RequestGetDeviceList();
    post("CAMERA_DISCONNECTED");
}

void CCameraControllerServer::Event_EventFileDownloaded(const CCameraIPCPacketPtr& packet)
{
    // Only a bare name: camera control opens it inside its download folder,
    // and only as a plain name there.
    if (packet && !packet->GetFileName().isEmpty())
        post("FILE_DOWNLOADED", packet->GetFileName());
}

void CCameraControllerServer::Event_EventCaptureFailed(const CCameraIPCPacketPtr&) { modCameraControl::CancelLastRequest(); }

namespace CameraHelperLink {

namespace {

QPointer<CCameraControllerServer>& held()
{
    static QPointer<CCameraControllerServer> server;
    return server;
}

} // namespace

CCameraControllerServer* IPCController() { return held().data(); }

void SetIPCController(CCameraControllerServer* server)
{
    if (held() && held() != server)
        DropIPCController();
    held() = server;
    // The link reads the held server at every call, so dropping it inside
    // one of these calls leaves nothing dangling.
    modCameraControl::TetherLink link;
    link.Connected = [] { return IPCController() && IPCController()->Connected(); };
    link.RequestTakePicture = [] { return IPCController() && IPCController()->RequestTakePicture(); };
    link.Close = [] { DropIPCController(); };
    modCameraControl::SetTetherLink(std::move(link));
}

void DropIPCController()
{
    QPointer<CCameraControllerServer> server = held();
    held() = nullptr;
    if (!server)
        return;
    server->Close();
    server->Destructor();
    // It may be inside one of its own events.
    server->deleteLater();
}

} // namespace CameraHelperLink
