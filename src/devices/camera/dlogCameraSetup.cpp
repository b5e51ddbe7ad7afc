/*
 * Runs the camera setup dialog, which lists the devices of the chosen connection kind, connects or
 * disconnects the selected one and takes over the preview option on OK. Buttons and popup choices
 * become action strings for UserActionDispatch; device and status news enters through
 * SystemActionDispatch. The connection kind is kept in modCameraControl and read again for each
 * action, not stored here. After a connect or disconnect the list is rebuilt from the device
 * modules, so its Session column shows what they report rather than what was asked for.
 */
#include "devices/camera/dlogCameraSetup.h"

#include "common/modAppGlobals.h"
#include "common/preferences/modPreferences.h"
#include "devices/camera/modCameraScriptTrigger.h"
#include "devices/camera/modCanon.h"
#include "devices/camera/modDirectShow.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"
#include "platform/camera/IVideoCapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The row data: a Canon camera's handle, or a video device's name and its
// component index apart, so that a name with a comma stays whole.
constexpr int kCameraRole = Qt::UserRole;
constexpr int kDeviceNameRole = Qt::UserRole + 1;
// Counted from 1; a device without components uses 1 as well.
constexpr int kDeviceIndexRole = Qt::UserRole + 2;

// Action names and connection kinds are compared without regard to case.
bool is(const QString& text, const QString& name) { return text.compare(name, Qt::CaseInsensitive) == 0; }

void log(const QString& text) { modAppGlobals::WriteDebugLog(text, true); }

} // namespace

// The list belongs to the given parent. The column order, port, device and session, is the order
// in which the update methods below fill their rows.
QTreeWidget* MakeCameraDeviceList(QWidget* parent)
{
    auto* list = Placed(new QTreeWidget(parent), "listDevices", 20, 45, 302, 99);
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("Port"), QStringLiteral("Device"), QStringLiteral("Session")});
    list->setColumnWidth(0, 70);
    list->setColumnWidth(1, 150);
    list->setColumnWidth(2, 80);
    list->setRootIsDecorated(false);
    // One row at most can be selected, which is why selectedRow may simply take the first.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

dlogCameraSetup::dlogCameraSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogCameraSetup"));
    setWindowTitle(QStringLiteral("Camera Setup"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(342, 365));

    mListDevices = MakeCameraDeviceList(this);
    mBevlConnect = Placed(new QPushButton(QStringLiteral("Connect"), this), "bevlConnect", 20, 156, 80, 22);
    mBevlDisconnect = Placed(new QPushButton(QStringLiteral("Disconnect"), this), "bevlDisconnect", 112, 156, 80, 22);
    mCkbxPreview = Placed(new QCheckBox(QStringLiteral("Preview Capture"), this), "ckbxPreview", 20, 196, 137, 20);
    Placed(new QLabel(QStringLiteral("Camera Control :"), this), "lablCameraControl", 20, 14, 113, 20);
    mPopmCameraConnection = Placed(new QComboBox(this), "popmCameraConnection", 139, 13, 183, 20);
    mPushOK = Placed(new QPushButton(QStringLiteral("OK"), this), "pushOK", 242, 325, 80, 20);
    mCkbxRenameDownloadedPhotos
        = Placed(new QCheckBox(QStringLiteral("Rename Downloaded Photo"), this), "ckbxRenameDownloadedPhotos", 20, 293, 302, 20);
    // Hidden and disabled, but still in use: ShowDialog loads the rename setting into it and
    // Action_OK writes it back, so the setting passes through the dialog unchanged. The IPC status
    // label sits at the same place.
    mCkbxRenameDownloadedPhotos->setVisible(false);
    mCkbxRenameDownloadedPhotos->setEnabled(false);
    mBevlRefresh = Placed(new QPushButton(QStringLiteral("Refresh"), this), "bevlRefresh", 262, 156, 60, 22);
    mCkbxLivePreview = Placed(new QCheckBox(QStringLiteral("Live Preview"), this), "ckbxLivePreview", 169, 196, 153, 20);
    mCkbxLivePreview->setEnabled(false);
    mPopmVideoAspectRatio = Placed(new QComboBox(this), "popmVideoAspectRatio", 167, 228, 107, 20);
    // The order matters: UpdateControls and Action_Connect rely on row 0 being native, 1 HD and 2
    // SD.
    mPopmVideoAspectRatio->addItems({QStringLiteral("Native"), QStringLiteral("HD (16:9)"), QStringLiteral("SD (4:3)")});
    mPopmVideoAspectRatio->setEnabled(false);
    mLablVideoAspectRatio
        = Placed(new QLabel(QStringLiteral("Video Aspect Ratio :"), this), "lablVideoAspectRatio", 20, 229, 135, 20);
    mLablVideoAspectRatio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLablVideoAspectRatio->setEnabled(false);
    mLablIPCStatus = Placed(new QLabel(this), "lablIPCStatus", 20, 293, 210, 20);
    mLablScript = Placed(new QLabel(QStringLiteral("Script :"), this), "lablScript", 20, 260, 50, 20);
    mLablScript->setEnabled(false);
    mPopmScript = Placed(new QComboBox(this), "popmScript", 82, 259, 240, 20);
    mPopmScript->setEnabled(false);

    // Builds the slot for a button. Only the pointer to the name is captured, so the name must
    // outlive the dialog; the string literals passed below do.
    const auto action = [this](const char* name) {
        return [this, name] {
            EventGuard::Run(QStringLiteral("dlogCameraSetup"), [&] { UserActionDispatch(QLatin1String(name), QString()); });
        };
    };
    connect(mBevlConnect, &QPushButton::clicked, this, action("Connect"));
    connect(mBevlDisconnect, &QPushButton::clicked, this, action("Disconnect"));
    connect(mBevlRefresh, &QPushButton::clicked, this, action("REFRESH LIST"));
    connect(mPushOK, &QPushButton::clicked, this, action("OK"));
    // OK is the only way out: no Cancel for Escape.
    DialogKeys::Set(this, mPushOK, nullptr);
    // Only the user's choice counts: filling a popup from code must not
    // switch the kind or re-enable the script.
    connect(mPopmCameraConnection, &QComboBox::activated, this, [this](int row) {
        EventGuard::Run(QStringLiteral("dlogCameraSetup"), [&] {
            UserActionDispatch(QStringLiteral("Connection Popup Changed"), mPopmCameraConnection->itemText(row));
        });
    });
    connect(mPopmScript, &QComboBox::activated, this, [this](int row) {
        EventGuard::Run(QStringLiteral("dlogCameraSetup"),
                        [&] { UserActionDispatch(QStringLiteral("Script Popup Changed"), mPopmScript->itemText(row)); });
    });

    // Fills the popup before the first refresh. The popup slots listen to activated, which only
    // the user's choice sends, so this does not count as a change of kind.
    modCameraControl::BuildConnectionPopUp(mPopmCameraConnection);
    // Takes the same path as a later refresh, so the first list and the enabled state of the
    // controls follow the current kind before the dialog is shown.
    SystemActionDispatch(QStringLiteral("REFRESH_CAMERA_LIST"), modCameraControl::GetConnectionType());
}

dlogCameraSetup::~dlogCameraSetup() = default;

// Keeps the name without its ending, "Tour.orv" as "Tour", for the download folder. Set it before
// ShowDialog, which creates that folder. The search is case-sensitive.
void dlogCameraSetup::SetShowDocumentName(const QString& name)
{
    mShowDocumentName = name;
    // The 4 removed below is the length of this text; change both together.
    const qsizetype at = mShowDocumentName.indexOf(QLatin1String(".orv"));
    if (at >= 0)
        mShowDocumentName.remove(at, 4);
}

void dlogCameraSetup::ShowDialog()
{
    // A folder that cannot be made is only reported; the dialog opens all the same.
    if (!modCameraControl::CreateCameraDownloadFolder(mShowDocumentName))
        Prompts::instance().MsgBox(QStringLiteral("Unable to create camera download folder."));
    // Registered just for the time the dialog runs. exec returns only when the dialog closes, and
    // the release after it keeps camera control from holding on to a closed dialog.
    modCameraControl::RegisterSetupDialog(this);
    mCkbxPreview->setChecked(modCameraControl::GetPreviewDownloadedImages());
    mCkbxRenameDownloadedPhotos->setChecked(modCameraControl::GetRenameDownloadedPhotos());
    exec();
    modCameraControl::ReleaseSetupDialog();
}

// The value is the chosen text of a popup; the buttons pass an empty one and their branches don't
// read it. An unknown action is ignored.
void dlogCameraSetup::UserActionDispatch(const QString& action, const QString& value)
{
    if (is(action, QStringLiteral("Connection Popup Changed")))
        modCameraControl::UserActionDispatch(QStringLiteral("Connection Popup Changed"), value);
    else if (is(action, QStringLiteral("Script Popup Changed")))
        modCameraScriptTrigger::ScriptTrigger_Connect(value);
    else if (is(action, QStringLiteral("Connect")))
        Action_Connect();
    else if (is(action, QStringLiteral("Disconnect")))
        Action_Disconnect();
    else if (is(action, QStringLiteral("REFRESH LIST")))
        refreshDeviceArea(modCameraControl::GetConnectionType());
    else if (is(action, QStringLiteral("OK")))
        Action_OK();
}

// What the text means depends on the action: a connection kind for REFRESH_CAMERA_LIST, the status
// line for IPC_STATUS. The device events ignore it and choose their list by the event's name,
// without asking for the current kind.
void dlogCameraSetup::SystemActionDispatch(const QString& action, const QString& text)
{
    if (is(action, QStringLiteral("CANON_CAMERA_ADDED")) || is(action, QStringLiteral("CANON_CAMERA_SHUTDOWN")))
        UpdateDeviceList_Canon();
    else if (is(action, QStringLiteral("IC_DEVICE_ADDED")) || is(action, QStringLiteral("IC_DEVICE_REMOVED"))
             || is(action, QStringLiteral("IC_CAMERA_CONNECTED")))
        UpdateDeviceList_None();
    else if (is(action, QStringLiteral("REFRESH_CAMERA_LIST")))
        refreshDeviceArea(text);
    else if (is(action, QStringLiteral("IPC_STATUS")))
        UpdateIPCStatus(text);
}

// The given kind picks the list to rebuild, but each update method ends up in UpdateControls,
// which asks modCameraControl for the kind itself. Callers should therefore pass the current one.
void dlogCameraSetup::refreshDeviceArea(const QString& kind)
{
    if (is(kind, modCameraControl::kCONNECTION_NONE) || is(kind, modCameraControl::kCONNECTION_IMAGE_CAPTURE))
        UpdateDeviceList_None();
    else if (is(kind, modCameraControl::kCONNECTION_CANON_SDK))
        UpdateDeviceList_Canon();
    else if (is(kind, modCameraControl::kCONNECTION_DIRECT_SHOW))
        UpdateDeviceList_DirectShow();
    else if (is(kind, modCameraControl::kCONNECTION_SCRIPT_TRIGGER))
        UpdateScriptList();
}

void dlogCameraSetup::UpdateControls()
{
    // Shows the stored aspect ratio again, so a choice in the popup that was not yet taken over by
    // Action_Connect is lost at the next refresh.
    mPopmVideoAspectRatio->setCurrentIndex(modCameraControl::IsVideoAspectRatioHD()   ? 1
                                           : modCameraControl::IsVideoAspectRatioSD() ? 2
                                                                                      : 0);
    const QString kind = modCameraControl::GetConnectionType();
    const bool script = is(kind, modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
    const bool known = script
                       || QStringList{modCameraControl::kCONNECTION_NONE,          modCameraControl::kCONNECTION_CANON_SDK,
                                      modCameraControl::kCONNECTION_IMAGE_CAPTURE, modCameraControl::kCONNECTION_WIA,
                                      modCameraControl::kCONNECTION_AV_FOUNDATION, modCameraControl::kCONNECTION_DIRECT_SHOW}
                              .contains(kind, Qt::CaseInsensitive);
    // A kind not listed above leaves the controls enabled or disabled as they were; the aspect
    // ratio has been set by then.
    if (!known)
        return;
    // The video controls are off for every known kind; only the script label and popup depend on
    // which one it is.
    mLablVideoAspectRatio->setEnabled(false);
    mPopmVideoAspectRatio->setEnabled(false);
    mCkbxLivePreview->setEnabled(false);
    mLablScript->setEnabled(script);
    mPopmScript->setEnabled(script);
}

// Serves both no connection and Image Capture: the list is left empty and only the controls are
// brought up to date.
void dlogCameraSetup::UpdateDeviceList_None()
{
    mListDevices->clear();
    UpdateControls();
}

void dlogCameraSetup::UpdateDeviceList_Canon()
{
    // Cleared before the checks, so the early returns below leave an empty list and not the
    // cameras of an earlier refresh.
    mListDevices->clear();
    UpdateControls();
    if (!modCanon::Canon_IsInitialised()) {
        log(QStringLiteral("dlogCameraSetup.UpdateDeviceList_Canon - Canon Module not initlised."));
        return;
    }
    const QList<ICanonSdk::CameraInfo> cameras = modCanon::Canon_Cameras();
    if (cameras.isEmpty()) {
        log(QStringLiteral("dlogCameraSetup.UpdateDeviceList_Canon - count = 0"));
        return;
    }
    for (const ICanonSdk::CameraInfo& camera : cameras) {
        // Giving the list as parent appends the row and makes the list its owner, so clear also
        // deletes it. The last column says "Open" for the connected camera and is blank for the
        // others.
        auto* row = new QTreeWidgetItem(mListDevices,
                                        {camera.Port, camera.Description,
                                         modCanon::Canon_IsConnectedCamera(camera.Handle) ? QStringLiteral("Open") : QString()});
        // Stored as qulonglong; Action_Connect and Action_Disconnect must read it back as the same
        // type.
        row->setData(0, kCameraRole, QVariant::fromValue<qulonglong>(camera.Handle));
    }
}

void dlogCameraSetup::UpdateDeviceList_DirectShow()
{
    mListDevices->clear();
    UpdateControls();
    // Name and index together identify a device here, so both go to the connection test and into
    // the row data, where connecting and disconnecting find them again.
    const auto addRow = [this](const QString& port, const QString& name, int index) {
        auto* row = new QTreeWidgetItem(
            mListDevices, {port, name, modDirectShow::IsDeviceConnected(name, index) ? QStringLiteral("Open") : QString()});
        row->setData(0, kDeviceNameRole, name);
        row->setData(0, kDeviceIndexRole, index);
    };
    for (const IVideoCapture::Device& device : VideoCapture::Current().Devices()) {
        if (device.ComponentNames.isEmpty()) {
            // A device without components still gets one row, with a blank port and index 1.
            addRow(QString(), device.Name, 1);
            continue;
        }
        for (qsizetype i = 0; i < device.ComponentNames.size(); ++i)
            addRow(device.ComponentNames.at(i), device.Name, static_cast<int>(i + 1));
    }
}

void dlogCameraSetup::UpdateScriptList()
{
    // Only fills the popup; UpdateControls then enables it if the script trigger is the current
    // kind.
    modCameraScriptTrigger::ScriptTrigger_BuildScriptPopup(mPopmScript);
    UpdateControls();
}

void dlogCameraSetup::UpdateIPCStatus(const QString& text) { mLablIPCStatus->setText(text); }

// Null when nothing is selected. The row is valid only until the next list update, which deletes
// every row.
QTreeWidgetItem* dlogCameraSetup::selectedRow() const
{
    const QList<QTreeWidgetItem*> rows = mListDevices->selectedItems();
    return rows.isEmpty() ? nullptr : rows.first();
}

void dlogCameraSetup::Action_Connect()
{
    // The aspect ratio is stored for every kind and even with no row selected. It has to come
    // first, because the list updates below reset the popup to the stored value.
    switch (mPopmVideoAspectRatio->currentIndex()) {
    case 1: modCameraControl::SetVideoAspectRatioHD(); break;
    case 2: modCameraControl::SetVideoAspectRatioSD(); break;
    default: modCameraControl::SetVideoAspectRatioNative(); break;
    }
    const QString kind = modCameraControl::GetConnectionType();
    QTreeWidgetItem* row = selectedRow();
    if (is(kind, modCameraControl::kCONNECTION_CANON_SDK)) {
        if (row) {
            const auto camera = row->data(0, kCameraRole).value<qulonglong>();
            // The camera connected so far is let go before the new one is opened. Choosing the
            // camera that is already open therefore closes and reopens it.
            modCanon::Canon_DisconnectConnectedCamera();
            modCanon::Canon_Connect(camera);
        }
        // Runs with no row selected too, so Connect then works as a refresh. The row pointer is
        // dead after this call.
        UpdateDeviceList_Canon();
    } else if (is(kind, modCameraControl::kCONNECTION_IMAGE_CAPTURE)) {
        UpdateDeviceList_None();
    } else if (is(kind, modCameraControl::kCONNECTION_DIRECT_SHOW)) {
        if (row) {
            modDirectShow::DirectShow_Connect(row->data(0, kDeviceNameRole).toString(), row->data(0, kDeviceIndexRole).toInt());
            // The format kept in the preferences is selected after the connect, once there is a
            // device to apply it to.
            modDirectShow::SelectVideoFormat(modPreferences::pCameraDirectShowVideoFormat);
        }
        UpdateDeviceList_DirectShow();
    }
}

void dlogCameraSetup::Action_Disconnect()
{
    RenameFailures("dlogCameraSetup.Action_Disconnect", [&] {
        const QString kind = modCameraControl::GetConnectionType();
        QTreeWidgetItem* row = selectedRow();
        if (is(kind, modCameraControl::kCONNECTION_CANON_SDK)) {
            if (row) {
                // The check timer is stopped before the camera is disconnected, and only when a
                // row is selected.
                modCameraControl::StopCameraCheckTimer();
                modCanon::Canon_Disconnect(row->data(0, kCameraRole).value<qulonglong>());
            }
            UpdateDeviceList_Canon();
        } else if (is(kind, modCameraControl::kCONNECTION_IMAGE_CAPTURE)) {
            UpdateDeviceList_None();
        } else if (is(kind, modCameraControl::kCONNECTION_DIRECT_SHOW)) {
            // With no row selected nothing is disconnected, but the list is still rebuilt.
            if (row)
                modDirectShow::DirectShow_Disconnect(row->data(0, kDeviceNameRole).toString(),
                                                     row->data(0, kDeviceIndexRole).toInt());
            UpdateDeviceList_DirectShow();
        }
    });
}

void dlogCameraSetup::Action_OK()
{
    // The two check boxes take effect only here. A changed connection kind, script or device was
    // already applied when it was chosen, so OK does not confirm those.
    modCameraControl::SetPreviewDownloadedImages(mCkbxPreview->isChecked());
    modCameraControl::SetRenameDownloadedPhotos(mCkbxRenameDownloadedPhotos->isChecked());
    accept();
}
