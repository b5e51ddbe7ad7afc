/*
 * Shows one number on a bank that ignores the mouse. The constructor builds the controls with
 * placeholder contents; DisplayDIPAddress fills them and runs the dialog until it is closed. A
 * dialog serves one showing and is then deleted, so it must be made with new, and ImplicitInstance
 * makes another next time.
 */
#include "rig/dipswitch/dlogDisplayAddressDIP.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "rig/dipswitch/DIPSwitchControl.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

dlogDisplayAddressDIP::dlogDisplayAddressDIP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogDisplayAddressDIP"));
    setWindowTitle(QStringLiteral("Address DIP Setting"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Fixed(this, QSize(587, 212));
    dipControl = new DIPSwitchControl(this);
    dipControl->setObjectName(QStringLiteral("dipControl"));
    dipControl->setGeometry(20, 14, 547, 146);
    dipControl->Interactive(false);
    pushClose = new QPushButton(QStringLiteral("Close"), this);
    pushClose->setObjectName(QStringLiteral("pushClose"));
    pushClose->setGeometry(487, 172, 80, 20);
    // "Close" is the default button and no button is pressed by Escape.
    DialogKeys::Set(this, pushClose, nullptr);
    textAddress = label(this, "textAddress", QStringLiteral("..."), QRect(20, 172, 100, 20));
    textMessage = label(this, "textMessage", QString(), QRect(132, 172, 323, 20));
    connect(pushClose, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogDisplayAddressDIP.pushClose_Action"), [this] { pushClose_Action(); }));
}

dlogDisplayAddressDIP* dlogDisplayAddressDIP::ImplicitInstance()
{
    // QPointer turns null when the dialog is deleted, so the next call makes a new one instead of
    // returning a dangling pointer.
    static QPointer<dlogDisplayAddressDIP> instance;
    if (!instance)
        instance = new dlogDisplayAddressDIP();
    return instance;
}

void dlogDisplayAddressDIP::DisplayDIPAddress(int64_t number, bool allOffIsOne, bool offIsOn, int64_t numSwitches,
                                              int64_t numAddressSwitches, const QString& message)
{
    // The conventions decide which switches the number sets, so they come first.
    dipControl->SetAllOffIsOne(allOffIsOne);
    dipControl->SetOffIsOn(offIsOn);
    dipControl->ConfigureDIPSwitchControl(numSwitches, numAddressSwitches);
    // Needs the counts set above: without all-off-is-one, 300 on nine address switches is 256 + 32
    // + 8 + 4, while eight would all go ON and give 255.
    dipControl->DisplayAddress(number);
    // The number as passed, not read back from the bank: 600 still reads 600 beside nine address
    // switches that give 511.
    textAddress->setText(QString::number(number));
    textMessage->setText(message);
    DialogOwner::StandOver(this);
    // Runs its own event loop. With WA_DeleteOnClose set, QDialog deletes the dialog before exec
    // returns, so no member may be used after this line.
    exec();
}

void dlogDisplayAddressDIP::pushClose_Action() { accept(); }
