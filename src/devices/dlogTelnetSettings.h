#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Telnet Settings": the console's address and port, the local interface to
// leave from, the login and the patch-collision answer. It edits the six
// telnet preferences in memory at OK and nothing else; the password stays in
// the credential store the preferences keep it in.
class dlogTelnetSettings : public QDialog {
    Q_OBJECT
public:
    explicit dlogTelnetSettings(QWidget* parent = nullptr);

    // Fills the controls, shows the dialog modally within `parent` and
    // answers whether it was confirmed; a null parent shows nothing.
    bool ShowDialog(QWidget* parent);
    // The controls from the preferences (ShowDialog's first step).
    void Fill();
    void BuildNetworkInterfacePopupMenu(const QString& selectedAddress);
    void Dialog_Confirmed();
    void Dialog_Cancelled();
    bool Confirmed() const { return mConfirmed; }

    // The machine's interface addresses in the order the system reports them;
    // tests replace the list.
    static void SetInterfaceAddressesForTests(const QStringList* addresses);

    QLineEdit* textConsoleAddress = nullptr;
    QLineEdit* textConsolePort = nullptr;
    QComboBox* popmLocalAddress = nullptr;
    QLineEdit* textLoginName = nullptr;
    QLineEdit* textLoginPassword = nullptr;
    QCheckBox* ckbxPatchCollision = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

private:
    void Event_Open();
    bool mConfirmed = false;
};
