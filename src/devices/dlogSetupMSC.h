#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Configure MIDI Show Control": where show control comes from (a MIDI input
// port, none, or the UDP input "Ethernet GrandMA" with its port), this
// program's device ID, an optional group and the accepted command format. OK
// stores the four MSC preferences the event timer reads and switches the
// inputs to match. Main thread only; failures are shown to the user.
class dlogSetupMSC : public QDialog {
    Q_OBJECT
public:
    explicit dlogSetupMSC(QWidget* parent = nullptr);

    static QString kEthernetGrandMA() { return QStringLiteral("Ethernet GrandMA"); }
    static QString kCOMMAND_FORMAT_LIGHTING() { return QStringLiteral("Lighting"); }
    static QString kCOMMAND_FORMAT_MOVING_LIGHTS() { return QStringLiteral("Moving Lights"); }
    static QString kCOMMAND_FORMAT_ALL_CALL() { return QStringLiteral("All Call"); }

    // Fills the controls from the preferences, then shows the dialog modally.
    void ShowDialog();
    void Fill();
    void PopulateMIDIPortMenu();
    void PopulateCommandFormatMenu();
    void EnableEthernetControls(bool show);
    // Stores the choices and switches the inputs; a device ID outside 0-111
    // is refused with a message and the dialog stays open (the group and the
    // format are stored all the same).
    void Action_Confirm();

    QComboBox* popmMIDIPort = nullptr;
    QLineEdit* textDeviceID = nullptr;
    QComboBox* popmGroupID = nullptr;
    QComboBox* popmCommandFormat = nullptr;
    QLabel* lablEtherPort = nullptr;
    QLineEdit* textEtherPort = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushOK = nullptr;

private:
    void Event_Open();
};
