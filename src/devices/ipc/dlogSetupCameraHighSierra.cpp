/*
 * Lets the user pick a framework and a camera of the helper, working through the one controller
 * server that CameraHelperLink holds. The constructor builds the widgets and ends in
 * Initilise64Bit, which finds or makes that server and registers the dialog with it; the helper's
 * answers then arrive through BuildConnectionPopup and UpdateDeviceList_Daemon. Clicks and popup
 * changes pass through UserActionDispatch, which picks an action by name. SetShowDocumentName has
 * to come before ShowDialog and before a framework is chosen, because both use the name for the
 * download folder.
 */
#include "devices/ipc/dlogSetupCameraHighSierra.h"

#include "devices/camera/dlogCameraSetup.h"
#include "devices/camera/modCameraControl.h"
#include "devices/ipc/CCameraControllerServer.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

bool is(const QString& text, const char* name) { return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

} // namespace

dlogSetupCameraHighSierra::dlogSetupCameraHighSierra(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogSetupCameraHighSierra"));
    setWindowTitle(QStringLiteral("Setup Camera (High Sierra)"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(342, 268));

    mLablCameraControl = Placed(new QLabel(QStringLiteral("Camera Control :"), this), "lablCameraControl", 20, 14, 113, 20);
    mPopmCameraConnection = Placed(new QComboBox(this), "popmCameraConnection", 139, 13, 183, 20);
    mListDevices = MakeCameraDeviceList(this);
    mBevlConnect = Placed(new QPushButton(QStringLiteral("Connect"), this), "bevlConnect", 20, 156, 80, 22);
    mBevlDisconnect = Placed(new QPushButton(QStringLiteral("Disconnect"), this), "bevlDisconnect", 112, 156, 80, 22);
    mBevlRefresh = Placed(new QPushButton(QStringLiteral("Refresh"), this), "bevlRefresh", 262, 156, 60, 22);
    mCkbxPreview = Placed(new QCheckBox(QStringLiteral("Preview Capture"), this), "ckbxPreview", 20, 196, 137, 20);
    mPushOK = Placed(new QPushButton(QStringLiteral("OK"), this), "pushOK", 242, 228, 80, 20);

    // Makes the click handler of one button. Only the pointer to the name is captured, so callers
    // must pass string literals, which live as long as the program.
    const auto action = [this](const char* name) {
        return [this, name] {
            EventGuard::Run(QStringLiteral("dlogSetupCameraHighSierra"),
                            [&] { UserActionDispatch(QLatin1String(name), QString()); });
        };
    };
    connect(mBevlConnect, &QPushButton::clicked, this, action("Connect"));
    connect(mBevlDisconnect, &QPushButton::clicked, this, action("Disconnect"));
    connect(mBevlRefresh, &QPushButton::clicked, this, action("Refresh"));
    connect(mPushOK, &QPushButton::clicked, this, action("OK"));
    // OK is the only way out: no Cancel for Escape.
    DialogKeys::Set(this, mPushOK, nullptr);
    // Every change of the selection counts, the one BuildConnectionPopup makes too.
    connect(mPopmCameraConnection, &QComboBox::currentIndexChanged, this, [this](int row) {
        EventGuard::Run(QStringLiteral("dlogSetupCameraHighSierra"), [&] {
            // Row -1 means nothing is selected; it travels on as an empty text, which
            // Action_ConnectionChanged ignores.
            UserActionDispatch(QStringLiteral("Connection Popup Changed"),
                               row < 0 ? QString() : mPopmCameraConnection->itemText(row));
        });
    });

    // Comes last because the server can call into the dialog once it is registered, and the popup
    // and list it fills must exist by then.
    Initilise64Bit();
}

dlogSetupCameraHighSierra::~dlogSetupCameraHighSierra() = default;

void dlogSetupCameraHighSierra::Initilise64Bit()
{
    {
        const QSignalBlocker quiet(mPopmCameraConnection);
        mPopmCameraConnection->clear();
    }
    // Stays disabled until BuildConnectionPopup has kinds to offer.
    mPopmCameraConnection->setEnabled(false);
    static const QString kNoAgent = QStringLiteral("Unable to launch Camera Tether Agent.");
    if (CCameraControllerServer* server = CameraHelperLink::IPCController()) {
        server->SetSetupDialog(this);
        // A running agent is left alone; the message appears only when none runs and starting one
        // fails. The three requests go out in either case.
        if (!server->IsCameraTetherAgentProcessRunning() && !server->StartCameraTetherAgent())
            Prompts::instance().MsgBox(kNoAgent);
        server->RequestGetFramework();
        server->RequestGetFrameworkList();
        server->RequestGetDeviceList();
        return;
    }
    auto* server = new CCameraControllerServer();
    // Handed to CameraHelperLink here so that the next dialog finds this server and takes the
    // branch above instead of making a second one.
    CameraHelperLink::SetIPCController(server);
    server->Initialise();
    if (!server->StartCameraTetherAgent())
        Prompts::instance().MsgBox(kNoAgent);
    // The helper is asked for its frameworks once it answers the first poll.
    server->SetSetupDialog(this);
}

void dlogSetupCameraHighSierra::SetShowDocumentName(const QString& name)
{
    QString cleaned = name;
    // Only the first ".orv" goes, wherever it stands and in lower case only: "Tour.orv" becomes
    // "Tour", while "a.orv.orv" becomes "a.orv".
    const qsizetype at = cleaned.indexOf(QLatin1String(".orv"));
    if (at >= 0)
        cleaned.remove(at, 4);
    // The name becomes a folder inside the downloads folder, ours and the
    // helper's: it must not name another folder or lead out of it.
    cleaned.remove(QLatin1Char('/'));
    cleaned.remove(QLatin1Char('\\'));
    // Tested after the separators are gone, since removing them can leave bare dots: "../" turns
    // into ".." and ends up empty.
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        cleaned.clear();
    mShowDocumentName = cleaned;
}

void dlogSetupCameraHighSierra::ShowDialog()
{
    // A folder that cannot be made only brings a message; the dialog still opens.
    if (!modCameraControl::CreateCameraDownloadFolder(mShowDocumentName))
        Prompts::instance().MsgBox(QStringLiteral("Unable to create camera download folder."));
    mCkbxPreview->setChecked(modCameraControl::GetPreviewDownloadedImages());
    exec();
    // exec returns once OK has been pressed. Only then is the dialog released and unregistered, so
    // the server can reach it for as long as it is on screen.
    modCameraControl::ReleaseSetupDialog();
    if (CCameraControllerServer* server = CameraHelperLink::IPCController())
        server->RemoveSetupDialog();
}

void dlogSetupCameraHighSierra::UserActionDispatch(const QString& action, const QString& value)
{
    // Names are compared without regard to case, and an unknown one does nothing. The value
    // matters only for a change of the popup.
    if (is(action, "Connect"))
        Action_Connect();
    else if (is(action, "Disconnect"))
        Action_Disconnect();
    else if (is(action, "Connection Popup Changed"))
        Action_ConnectionChanged(value);
    else if (is(action, "Refresh"))
        UpdateDeviceList();
    else if (is(action, "OK"))
        Action_OK();
}

void dlogSetupCameraHighSierra::BuildConnectionPopup(const QStringList& kinds, const QString& current)
{
    // Cleared outside the blocker: if a kind was selected, this reports row -1, which has no
    // effect further down.
    mPopmCameraConnection->clear();
    {
        // Adding the first row would select it by itself; only the current kind is chosen.
        const QSignalBlocker quiet(mPopmCameraConnection);
        mPopmCameraConnection->addItems(kinds);
        // Set back to -1 while signals are still blocked, so that choosing the current kind below
        // is a real change and raises the signal. With kinds "A" and "B" and current "b", the
        // index goes from -1 to 1 and Action_ConnectionChanged receives "B", the spelling of the
        // list. Without a match the index stays at -1 and nothing is sent.
        mPopmCameraConnection->setCurrentIndex(-1);
    }
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (!current.isEmpty() && current.compare(kinds.at(i), Qt::CaseInsensitive) == 0)
            mPopmCameraConnection->setCurrentIndex(int(i));
    }
    mPopmCameraConnection->setEnabled(true);
}

void dlogSetupCameraHighSierra::Action_ConnectionChanged(const QString& kind)
{
    CCameraControllerServer* server = CameraHelperLink::IPCController();
    if (kind.isEmpty() || !server)
        return;
    // The folder request goes ahead of the framework request, so the helper is told where this
    // show's pictures belong before it is told to change framework.
    auto folder = std::make_shared<CCameraIPCPacket>();
    if (folder->CreateSetDownloadFolderRequestPacket(mShowDocumentName))
        server->SendPacket(folder);
    auto framework = std::make_shared<CCameraIPCPacket>();
    if (framework->CreateSetFrameworkRequestPacket(kind))
        server->SendPacket(framework);
}

void dlogSetupCameraHighSierra::UpdateDeviceList()
{
    // Rows and their devices are cleared together, as selectedDevice pairs them by index. The list
    // then stays empty until the helper's answer reaches UpdateDeviceList_Daemon.
    mListDevices->clear();
    mRowDevices.clear();
    CCameraControllerServer* server = CameraHelperLink::IPCController();
    auto packet = std::make_shared<CCameraIPCPacket>();
    if (server && packet->CreateMessagePacket(QStringLiteral("REQUEST_GET_DEVICE_LIST")))
        server->SendPacket(packet);
}

void dlogSetupCameraHighSierra::UpdateDeviceList_Daemon(const QList<CCameraDeviceItemPtr>& devices)
{
    mListDevices->clear();
    mRowDevices.clear();
    for (const CCameraDeviceItemPtr& device : devices) {
        if (!device)
            continue;
        // The tree given as parent owns the new row, and clear() deletes it. Row and device are
        // added as a pair and an absent entry adds neither, so entry n of mRowDevices belongs to
        // row n: camera, null, camera gives rows 0 and 1.
        new QTreeWidgetItem(mListDevices, {device->Port, device->Name, device->SessionOpen ? QStringLiteral("Open") : QString()});
        mRowDevices.append(device);
    }
}

CCameraDeviceItemPtr dlogSetupCameraHighSierra::selectedDevice() const
{
    // The second bound keeps at() inside mRowDevices should the two lists ever differ in length.
    // With several rows selected the topmost one counts.
    for (int row = 0; row < mListDevices->topLevelItemCount() && row < mRowDevices.size(); ++row) {
        if (mListDevices->topLevelItem(row)->isSelected())
            return mRowDevices.at(row);
    }
    return nullptr;
}

void dlogSetupCameraHighSierra::Action_Connect()
{
    RenameFailures("dlogSetupCameraHighSierra.Action_Connect", [&] {
        CCameraControllerServer* server = CameraHelperLink::IPCController();
        const CCameraDeviceItemPtr device = selectedDevice();
        auto packet = std::make_shared<CCameraIPCPacket>();
        // Tested from left to right, so no packet is built without a server and a selected camera.
        // The row itself is not changed here; its "Open" text follows the next list from the
        // helper.
        if (server && device && packet->CreateConnectRequestPacket(device))
            server->SendPacket(packet);
    });
}

void dlogSetupCameraHighSierra::Action_Disconnect()
{
    RenameFailures("dlogSetupCameraHighSierra.Action_Disconnect", [&] {
        CCameraControllerServer* server = CameraHelperLink::IPCController();
        const CCameraDeviceItemPtr device = selectedDevice();
        auto packet = std::make_shared<CCameraIPCPacket>();
        // As in Action_Connect, nothing is sent when no row is selected.
        if (server && device && packet->CreateDisconnectRequestPacket(device))
            server->SendPacket(packet);
    });
}

void dlogSetupCameraHighSierra::Action_OK()
{
    // Stored before accept, which ends the exec in ShowDialog. The check box has no handler of its
    // own, so a changed choice takes effect only here.
    modCameraControl::SetPreviewDownloadedImages(mCkbxPreview->isChecked());
    accept();
}
