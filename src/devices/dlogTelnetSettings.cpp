#include "devices/dlogTelnetSettings.h"

#include "common/modMessages.h"
#include "common/preferences/modPreferences.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/widgets/PlacedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>

namespace {

const QStringList*& testAddresses()
{
    static const QStringList* addresses = nullptr;
    return addresses;
}

QStringList interfaceAddresses()
{
    if (testAddresses())
        return *testAddresses();
    QStringList list;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        list << a.toString();
    return list;
}

} // namespace

void dlogTelnetSettings::SetInterfaceAddressesForTests(const QStringList* addresses) { testAddresses() = addresses; }

dlogTelnetSettings::dlogTelnetSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogTelnetSettings"));
    setWindowTitle(QStringLiteral("Telnet Settings"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(642, 317));

    PlacedLabel(this, "lablTitle", QStringLiteral("grandMA2 Telnet Settings"), Qt::AlignHCenter, QRect(20, 14, 602, 20));
    QGroupBox* network = Placed(new QGroupBox(QStringLiteral("Network"), this), "GroupBox1", QRect(20, 46, 380, 128));
    PlacedLabel(network, "lablConsoleAddress", QStringLiteral("Console IP Address :"), Qt::AlignLeft, QRect(10, 26, 150, 20));
    textConsoleAddress = Placed(new QLineEdit(network), "textConsoleAddress", QRect(170, 25, 196, 22));
    PlacedLabel(network, "lablConsolePort", QStringLiteral("Console Port :"), Qt::AlignRight, QRect(10, 60, 150, 20));
    textConsolePort = Placed(new QLineEdit(network), "textConsolePort", QRect(170, 59, 98, 22));
    PlacedLabel(network, "lablLocalAddress", QStringLiteral("Local IP Address :"), Qt::AlignRight, QRect(10, 94, 150, 20));
    popmLocalAddress = new QComboBox(network);
    popmLocalAddress->setObjectName(QStringLiteral("popmLocalAddress"));
    popmLocalAddress->setGeometry(170, 94, 196, 20);

    QGroupBox* login = Placed(new QGroupBox(QStringLiteral("Login"), this), "gboxLogin", QRect(20, 182, 380, 86));
    PlacedLabel(login, "lablLoginName", QStringLiteral("Login Name :"), Qt::AlignRight, QRect(10, 24, 150, 20));
    textLoginName = Placed(new QLineEdit(login), "textLoginName", QRect(170, 23, 196, 22));
    PlacedLabel(login, "lablLoginPassword", QStringLiteral("Login Password :"), Qt::AlignRight, QRect(10, 54, 150, 20));
    textLoginPassword = Placed(new QLineEdit(login), "textLoginPassword", QRect(170, 53, 196, 22));
    textLoginPassword->setEchoMode(QLineEdit::Password);

    QGroupBox* actions = Placed(new QGroupBox(QStringLiteral("Actions"), this), "gboxActions", QRect(412, 46, 210, 222));
    ckbxPatchCollision = new QCheckBox(QStringLiteral("Confirm on Patch Collision"), actions);
    ckbxPatchCollision->setObjectName(QStringLiteral("ckbxPatchCollision"));
    ckbxPatchCollision->setGeometry(10, 26, 190, 20);
    ckbxPatchCollision->setToolTip(
        QStringLiteral("When patching, if there is a patch collision, when this option is enabled the patch command "
                       "will be confirmed to overwrite."));

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(450, 277, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(542, 277, 80, 20);

    connect(pushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogTelnetSettings.pushOK_Action"), [this] { Dialog_Confirmed(); }));
    connect(pushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogTelnetSettings.pushCancel_Action"), [this] { Dialog_Cancelled(); }));
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

void dlogTelnetSettings::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

void dlogTelnetSettings::Fill()
{
    textConsoleAddress->setText(modPreferences::pTelnet_ConsoleAddress);
    textConsolePort->setText(QString::number(modPreferences::pTelnet_ConsolePort));
    BuildNetworkInterfacePopupMenu(modPreferences::pTelnet_LocalAddress);
    textLoginName->setText(modPreferences::pTelnet_LoginName);
    textLoginPassword->setText(modPreferences::pTelnet_LoginPassword);
    ckbxPatchCollision->setChecked(modPreferences::pTelnet_Action_PatchCollision);
}

bool dlogTelnetSettings::ShowDialog(QWidget* parent)
{
    if (!parent)
        return mConfirmed;
    Fill();
    setParent(parent, windowFlags());
    exec();
    return mConfirmed;
}

void dlogTelnetSettings::BuildNetworkInterfacePopupMenu(const QString& selectedAddress)
{
    popmLocalAddress->clear();
    for (const QString& address : interfaceAddresses()) {
        popmLocalAddress->addItem(address);
        if (!selectedAddress.isEmpty() && selectedAddress == address)
            popmLocalAddress->setCurrentIndex(popmLocalAddress->count() - 1);
    }
    if (selectedAddress.isEmpty() || popmLocalAddress->findText(selectedAddress, Qt::MatchExactly) < 0)
        popmLocalAddress->setCurrentIndex(-1);
}

void dlogTelnetSettings::Dialog_Confirmed()
{
    modPreferences::pTelnet_ConsoleAddress = textConsoleAddress->text();
    modPreferences::pTelnet_ConsolePort = fw::ValInt(textConsolePort->text());
    modPreferences::pTelnet_LocalAddress = popmLocalAddress->currentIndex() < 0 ? QString() : popmLocalAddress->currentText();
    modPreferences::pTelnet_LoginName = textLoginName->text();
    modPreferences::pTelnet_LoginPassword = textLoginPassword->text();
    modPreferences::pTelnet_Action_PatchCollision = ckbxPatchCollision->isChecked();
    mConfirmed = true;
    accept();
}

void dlogTelnetSettings::Dialog_Cancelled()
{
    mConfirmed = false;
    reject();
}
