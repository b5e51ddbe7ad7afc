#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ORV_OSC {
class COSCSocket;
}
namespace VirtualConsole {
class CVirtualConsole;
}

// "OSC Setup": the protocol, local interface and port, console address, port
// and type of the application's OSC link, and whether "/orv/" messages may
// drive the window. Connect opens the link and, once it is open, keeps the
// settings in the preferences; Disconnect closes it; Cancel changes nothing.
// The dialog only refers to the socket. Main thread only; failures are shown
// through the prompt service and leave the dialog open.
class dlogOSCSetup : public QDialog {
    Q_OBJECT
public:
    explicit dlogOSCSetup(QWidget* parent = nullptr);

    // The open show's virtual console, asked once a connect has succeeded;
    // none feeds no console.
    std::function<std::shared_ptr<VirtualConsole::CVirtualConsole>()> ConsoleSource;

    // Fills the dialog from the socket and runs it modally within the owner;
    // nothing without either.
    void ShowDialog(QWidget* owner, ORV_OSC::COSCSocket* socket);
    // The filling alone, for ShowDialog and tests.
    void Fill(ORV_OSC::COSCSocket* socket);
    void BuildLocalAddressPopup(const QString& address);
    void BuildConsoleTypePopup(const QString& consoleType);
    // Connects from the dialog's contents; true when the link opened (the
    // dialog then closes).
    bool Action_Connect();
    void Action_Disconnect();

    QComboBox* popmSocketType = nullptr;
    QComboBox* popmLocalAddress = nullptr;
    QLabel* lablLocalPort = nullptr;
    QLineEdit* textLocalPort = nullptr;
    QLineEdit* textConsoleAddress = nullptr;
    QLabel* lablConsolePort = nullptr;
    QLineEdit* textConsolePort = nullptr;
    QComboBox* popmConsoleType = nullptr;
    QCheckBox* ckbxEnableORVOSC = nullptr;
    QPushButton* pushDisconnect = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushConnect = nullptr;

private:
    void popmSocketType_Change();
    void popmConsoleType_Change();
    void EnablePortControls(bool localPort);

    ORV_OSC::COSCSocket* mSocket = nullptr;
};
