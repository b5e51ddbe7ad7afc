#pragma once

#include "devices/ipc/CCameraDeviceItem.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The modal "Setup Camera (High Sierra)" dialog of the camera helper link:
// the helper's frameworks in a popup, its cameras in a list, connect and
// disconnect, a fresh list, and the preview choice. Everything it lists
// comes from the helper through the camera controller server, which calls in
// while the dialog is registered with it; everything it asks goes out through
// that server. OK is the only way out. Main thread only.
class dlogSetupCameraHighSierra : public QDialog {
public:
    explicit dlogSetupCameraHighSierra(QWidget* parent = nullptr);
    ~dlogSetupCameraHighSierra() override;

    // The show's name without its first ".orv", cleaned to one plain folder name.
    void SetShowDocumentName(const QString& name);
    QString ShowDocumentName() const { return mShowDocumentName; }
    void ShowDialog();
    void UserActionDispatch(const QString& action, const QString& value);
    // Fills the popup and selects the current kind, which counts as a choice.
    void BuildConnectionPopup(const QStringList& kinds, const QString& current);
    // One row per camera the helper listed, in its order; absent entries skipped.
    void UpdateDeviceList_Daemon(const QList<CCameraDeviceItemPtr>& devices);

    QComboBox* popmCameraConnection() const { return mPopmCameraConnection; }
    QTreeWidget* listDevices() const { return mListDevices; }
    QCheckBox* ckbxPreview() const { return mCkbxPreview; }

protected:
    // No close box and no Cancel: only OK closes the dialog, whatever else
    // asks it to close.
    void reject() override {}

private:
    void Initilise64Bit();
    void Action_ConnectionChanged(const QString& kind);
    void Action_Connect();
    void Action_Disconnect();
    void Action_OK();
    void UpdateDeviceList();
    // The camera of the first selected row; none without one.
    CCameraDeviceItemPtr selectedDevice() const;

    QString mShowDocumentName;
    // The rows' tags: the very items the helper's list carried, by row.
    QList<CCameraDeviceItemPtr> mRowDevices;
    QLabel* mLablCameraControl = nullptr;
    QComboBox* mPopmCameraConnection = nullptr;
    QTreeWidget* mListDevices = nullptr;
    QPushButton* mBevlConnect = nullptr;
    QPushButton* mBevlDisconnect = nullptr;
    QPushButton* mBevlRefresh = nullptr;
    QCheckBox* mCkbxPreview = nullptr;
    QPushButton* mPushOK = nullptr;
};
