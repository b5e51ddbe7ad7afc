#pragma once

#include <QDialog>
#include <cstdint>

class DIPSwitchControl;
class QLabel;
class QPushButton;

// Shows how a fixture's DIP switch bank must be set for a number.
class dlogDisplayAddressDIP : public QDialog {
public:
    explicit dlogDisplayAddressDIP(QWidget* parent = nullptr);
    static dlogDisplayAddressDIP* ImplicitInstance();

    // Sets the bank for the number and shows the dialog modally until closed.
    void DisplayDIPAddress(int64_t number, bool allOffIsOne, bool offIsOn, int64_t numSwitches, int64_t numAddressSwitches,
                           const QString& label);

    DIPSwitchControl* dipControl;
    QLabel* textAddress;
    QLabel* textMessage;
    QPushButton* pushClose;
};
