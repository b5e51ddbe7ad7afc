/*
 * Shows a number as the switch setting of a DIP bank, with the number itself and a caption below
 * it. The constructor builds the controls once, ImplicitInstance hands out one shared dialog, and
 * a DisplayDIPAddress call loads it afresh and blocks until it is closed.
 */
#include "rig/dlogDisplayAddressDIP.h"
#include "rig/DIPSwitchControl.h"
#include <QLabel>
#include <QPointer>
#include <QPushButton>

dlogDisplayAddressDIP::dlogDisplayAddressDIP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogDisplayAddressDIP"));
    setWindowTitle(QStringLiteral("Address DIP Setting"));
    setModal(true);
    setFixedSize(270, 150);
    dipControl = new DIPSwitchControl(this);
    dipControl->setObjectName(QStringLiteral("dipControl"));
    dipControl->setGeometry(10, 10, 250, 70);
    textAddress = new QLabel(this);
    textAddress->setObjectName(QStringLiteral("textAddress"));
    textAddress->setGeometry(10, 88, 60, 20);
    textMessage = new QLabel(this);
    textMessage->setObjectName(QStringLiteral("textMessage"));
    textMessage->setGeometry(76, 88, 184, 20);
    pushClose = new QPushButton(QStringLiteral("Close"), this);
    pushClose->setObjectName(QStringLiteral("pushClose"));
    pushClose->setGeometry(180, 116, 80, 26);
    pushClose->setDefault(true);
    connect(pushClose, &QPushButton::clicked, this, &QDialog::accept);
}

dlogDisplayAddressDIP* dlogDisplayAddressDIP::ImplicitInstance()
{
    static QPointer<dlogDisplayAddressDIP> instance;
    // QPointer turns null when the dialog is destroyed, so a later call builds a new one; merely
    // closing it keeps the same object.
    if (!instance)
        instance = new dlogDisplayAddressDIP();
    return instance;
}

void dlogDisplayAddressDIP::DisplayDIPAddress(int64_t number, bool allOffIsOne, bool offIsOn, int64_t numSwitches,
                                              int64_t numAddressSwitches, const QString& label)
{
    // The same control serves every call, so its rules and size are set again before the number
    // that is laid out on them.
    dipControl->SetAllOffIsOne(allOffIsOne);
    dipControl->SetOffIsOn(offIsOn);
    dipControl->ConfigureDIPSwitchControl(numSwitches, numAddressSwitches);
    dipControl->DisplayAddress(number);
    textAddress->setText(QString::number(number));
    textMessage->setText(label);
    exec();
}
