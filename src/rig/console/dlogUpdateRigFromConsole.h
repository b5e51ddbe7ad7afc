#pragma once

#include "rig/console/CRigUpdateFromPatch.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

// Asks which kinds of change a direct update of the rig from the grandMA1
// patch rows may make, and on OK runs it before closing. A new instance for
// every opening, all boxes clear. "Remove Channels" and "Update Location" are
// offered but read by nothing yet. Main thread only.
class dlogUpdateRigFromConsole : public QDialog {
public:
    // Runs the update with the options ticked; the window supplies it. False
    // when the update failed on the way: the dialog then stays open.
    using Update = std::function<bool(const CRigUpdateFromPatch::RowOptions&)>;

    explicit dlogUpdateRigFromConsole(Update update, QWidget* parent = nullptr);

    void ShowDialog();
    void UserActionDispatch(const QString& action);
    void pushOK_Action();
    void pushCancel_Action();

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ckbxAddChannels = nullptr;
    QCheckBox* ckbxRemoveChannels = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* ckbxUpdateFixtureTypes = nullptr;
    QCheckBox* ckbxUpdateDMXAddress = nullptr;
    QCheckBox* ckbxUpdateLocation = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

private:
    void Event_Open();
    bool DoUpdate();

    Update mUpdate;
};
