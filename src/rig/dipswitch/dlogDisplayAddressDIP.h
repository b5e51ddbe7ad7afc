#pragma once

#include <QDialog>
#include <cstdint>

class DIPSwitchControl;
class QLabel;
class QPushButton;

// "Address DIP Setting": one number of a patched fixture (its DMX address or
// fixture number) shown on a display-only bank configured as the fixture's
// profile describes it, with the number in figures and an optional message.
// Modal, changes nothing; closing discards it. Main thread only.
class dlogDisplayAddressDIP : public QDialog {
public:
    explicit dlogDisplayAddressDIP(QWidget* parent = nullptr);
    // The open dialog, or a new hidden one with its controls.
    static dlogDisplayAddressDIP* ImplicitInstance();

    // Sets the bank's conventions and counts, shows the number on it, writes
    // the number as passed and the message, and shows the dialog modally until
    // it is closed.
    void DisplayDIPAddress(int64_t number, bool allOffIsOne, bool offIsOn, int64_t numSwitches, int64_t numAddressSwitches,
                           const QString& message);
    void pushClose_Action();

    DIPSwitchControl* dipControl;
    QPushButton* pushClose;
    QLabel* textAddress;
    QLabel* textMessage;
};
