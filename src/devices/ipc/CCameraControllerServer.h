#pragma once

#include "devices/ipc/CIPCCameraController.h"

#include <QPointer>
#include <QString>

class dlogSetupCameraHighSierra;

// The program's end of the camera helper link. It serves the helper's
// socket (the base class polls and dispatches), has the helper installed and
// loaded as a launch agent when it is made, and turns the helper's replies
// and events into camera control's events, calls on the open tether set-up
// dialog, or follow-up requests. The program holds at most one, through
// CameraHelperLink; camera control ends it when it closes the "Tether Agent"
// kind.
//
// Main thread only. Launch-agent failures are log lines and leave
// TetherAgentReady false; requests while no helper is connected are dropped
// by SendPacket; nothing raises of its own. The agent's teardown (stop,
// unload, delete the property list) runs once, through Destructor.
class CCameraControllerServer : public CIPCCameraController {
public:
    explicit CCameraControllerServer(QObject* parent = nullptr);
    ~CCameraControllerServer() override;

    static constexpr double ServerClassVersion = 1.0;
    bool TetherAgentReady() const { return mTetherAgentReady; }
    QString CurrentAgentFramework() const { return mCurrentAgentFramework; }

    // The open set-up dialog, which then receives framework and device lists.
    void SetSetupDialog(dlogSetupCameraHighSierra* dialog);
    void RemoveSetupDialog();

    void RequestGetDeviceList();
    void RequestGetFrameworkList();
    void RequestGetFramework();
    // True when the request was built and handed on, connected or not.
    bool RequestTakePicture();

    bool StartCameraTetherAgent();
    bool StopCameraTetherAgent();
    bool IsCameraTetherAgentProcessRunning();

    // Stops, unloads and removes the launch agent when this server loaded
    // it; only the first call acts. Whoever drops the server calls Close first.
    void Destructor();

protected:
    void Event_PollConnected() override;
    void Event_PollDisconnected() override;
    void Event_ReplyGetFrameworkList(const CCameraIPCPacketPtr& packet) override;
    void Event_ReplySetFramework(const CCameraIPCPacketPtr& packet) override;
    void Event_ReplyGetDeviceList(const CCameraIPCPacketPtr& packet) override;
    void Event_EventFileDownloaded(const CCameraIPCPacketPtr& packet) override;
    void Event_EventDeviceAdded(const CCameraIPCPacketPtr& packet) override;
    void Event_EventDeviceRemoved(const CCameraIPCPacketPtr& packet) override;
    void Event_EventDeviceConnected(const CCameraIPCPacketPtr& packet) override;
    void Event_EventDeviceDisconnected(const CCameraIPCPacketPtr& packet) override;
    void Event_ReplyGetFramework(const CCameraIPCPacketPtr& packet) override;
    void Event_EventCaptureFailed(const CCameraIPCPacketPtr& packet) override;

private:
    void request(const QString& message);

    bool mTetherAgentReady = false;
    bool mTornDown = false;
    // After the helper answers again, its device list tells whether a camera
    // session survived the gap.
    bool mSessionCheckPending = false;
    QPointer<dlogSetupCameraHighSierra> mSetupDialog;
    QString mCurrentAgentFramework;
};

// App.mIPCController: the program's one camera controller server, none until
// the tether set-up dialog first opens. Main thread only.
namespace CameraHelperLink {

CCameraControllerServer* IPCController();
// Takes the server as the program's one (dropping any earlier one) and lets
// camera control's "Tether Agent" kind take pictures through it.
void SetIPCController(CCameraControllerServer* server);
// Closes the server, runs its teardown and lets it go.
void DropIPCController();

} // namespace CameraHelperLink
