#include "devices/dlogTelnetSettings.h"

#include "common/modMessages.h"
#include "common/preferences/modPreferences.h"
#include "platform/EventGuard.h"
#include "platform/FwText.h"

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

QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment align, const QRect& at)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(at);
    return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& at)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(at);
    return f;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title, const QRect& at)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(at);
    return g;
}

} // namespace

void dlogTelnetSettings::SetInterfaceAddressesForTests(const QStringList* addresses) { testAddresses() = addresses; }

dlogTelnetSettings::dlogTelnetSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogTelnetSettings"));
    setWindowTitle(QStringLiteral("Telnet Settings"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(642, 317);

    label(this, "lablTitle", QStringLiteral("grandMA2 Telnet Settings"), Qt::AlignHCenter, QRect(20, 14, 602, 20));
    QGroupBox* network = group(this, "GroupBox1", QStringLiteral("Network"), QRect(20, 46, 380, 128));
    label(network, "lablConsoleAddress", QStringLiteral("Console IP Address :"), Qt::AlignLeft, QRect(10, 26, 150, 20));
    textConsoleAddress = field(network, "textConsoleAddress", QRect(170, 25, 196, 22));
    label(network, "lablConsolePort", QStringLiteral("Console Port :"), Qt::AlignRight, QRect(10, 60, 150, 20));
    textConsolePort = field(network, "textConsolePort", QRect(170, 59, 98, 22));
    label(network, "lablLocalAddress", QStringLiteral("Local IP Address :"), Qt::AlignRight, QRect(10, 94, 150, 20));
    popmLocalAddress = new QComboBox(network);
    popmLocalAddress->setObjectName(QStringLiteral("popmLocalAddress"));
    popmLocalAddress->setGeometry(170, 94, 196, 20);

    QGroupBox* login = group(this, "gboxLogin", QStringLiteral("Login"), QRect(20, 182, 380, 86));
    label(login, "lablLoginName", QStringLiteral("Login Name :"), Qt::AlignRight, QRect(10, 24, 150, 20));
    textLoginName = field(login, "textLoginName", QRect(170, 23, 196, 22));
    label(login, "lablLoginPassword", QStringLiteral("Login Password :"), Qt::AlignRight, QRect(10, 54, 150, 20));
    textLoginPassword = field(login, "textLoginPassword", QRect(170, 53, 196, 22));
    textLoginPassword->setEchoMode(QLineEdit::Password);

    QGroupBox* actions = group(this, "gboxActions", QStringLiteral("Actions"), QRect(412, 46, 210, 222));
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
    pushOK->setDefault(true);

    connect(pushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogTelnetSettings.pushOK_Action"), [this] { Dialog_Confirmed(); }));
    connect(pushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogTelnetSettings.pushCancel_Action"), [this] { Dialog_Cancelled(); }));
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
