#pragma once

#include "devices/camera/modCameraControl.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The camera list both camera set-up dialogs show, in its place: port,
// device and session columns, one row chosen at a time.
QTreeWidget* MakeCameraDeviceList(QWidget* parent);

// The modal "Camera Setup" dialog: the connection kind, the devices that kind
// offers with their session state, connect and disconnect, the preview
// choice and the trigger script. While shown, the hub forwards device events
// to it. OK is the only way out. Main thread only.
class dlogCameraSetup : public QDialog, public modCameraControl::ISetupDialogSink {
public:
    explicit dlogCameraSetup(QWidget* parent = nullptr);
    ~dlogCameraSetup() override;

    // The show's name without its first ".orv": its download folder's name.
    void SetShowDocumentName(const QString& name);
    QString ShowDocumentName() const { return mShowDocumentName; }
    // Makes the download folder, registers with the hub, shows the dialog
    // modally and releases it again.
    void ShowDialog();

    void SystemActionDispatch(const QString& action, const QString& text) override;
    void UserActionDispatch(const QString& action, const QString& value);
    void UpdateControls();
    void UpdateDeviceList_None();
    void UpdateDeviceList_Canon();
    void UpdateDeviceList_DirectShow();
    void UpdateScriptList();
    void UpdateIPCStatus(const QString& text);
    void Action_Connect();
    void Action_Disconnect();
    void Action_OK();

    QTreeWidget* listDevices() const { return mListDevices; }
    QComboBox* popmCameraConnection() const { return mPopmCameraConnection; }
    QComboBox* popmScript() const { return mPopmScript; }
    QComboBox* popmVideoAspectRatio() const { return mPopmVideoAspectRatio; }
    QCheckBox* ckbxPreview() const { return mCkbxPreview; }
    QLabel* lablIPCStatus() const { return mLablIPCStatus; }

protected:
    // No close box and no Cancel: a close asked for from outside leaves it
    // open too, so the preview choice is never dropped unseen.
    void reject() override {}

private:
    void refreshDeviceArea(const QString& kind);
    QTreeWidgetItem* selectedRow() const;

    QString mShowDocumentName;
    QTreeWidget* mListDevices = nullptr;
    QPushButton* mBevlConnect = nullptr;
    QPushButton* mBevlDisconnect = nullptr;
    QCheckBox* mCkbxPreview = nullptr;
    QComboBox* mPopmCameraConnection = nullptr;
    QPushButton* mPushOK = nullptr;
    QCheckBox* mCkbxRenameDownloadedPhotos = nullptr;
    QPushButton* mBevlRefresh = nullptr;
    QCheckBox* mCkbxLivePreview = nullptr;
    QComboBox* mPopmVideoAspectRatio = nullptr;
    QLabel* mLablVideoAspectRatio = nullptr;
    QLabel* mLablIPCStatus = nullptr;
    QLabel* mLablScript = nullptr;
    QComboBox* mPopmScript = nullptr;
};
