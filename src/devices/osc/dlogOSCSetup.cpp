/*
 * Builds a form of fixed size for the OSC link, fills it from a socket and hands its contents back
 * to that socket on Connect. ShowDialog runs Fill and then the modal loop; a change of protocol or
 * console type goes through two handlers that enable, clear or preset the port fields. Row
 * positions in the two popups serve as the protocol and console codes, so the order of the rows
 * matters. The preferences are written only after the socket has reported a successful connect.
 */
#include "devices/osc/dlogOSCSetup.h"

#include "common/preferences/modPreferences.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/prompts/Prompts.h"
#include "platform/network/SocketErrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Row positions in popmSocketType; they must follow the order of the addItems call in the
// constructor.
constexpr int kUDP = 0;
constexpr int kTCP = 1;
constexpr int kTCPSLIP = 2;
// Row positions in the list of BuildConsoleTypePopup, where "None" is 0. A console inserted before
// either of these rows shifts its number.
constexpr int kEOS = 1;
constexpr int kMA3 = 3;

// The tops of the dialog's rows.
constexpr int kRows[] = {20, 52, 85, 117, 149, 181, 214, 246, 278};

// Right-aligned labels end at x = 20 + 156 = 176, 12 pixels before the fields, which start at 188.
QRect LabelAt(int row) { return QRect(20, kRows[row], 156, 20); }

QString InvalidPortMessage()
{
    return QStringLiteral("Invalid Port Error.") + fw::EndOfLine() + QStringLiteral("Invalid port number.");
}

// Codes without wording of their own still reach the user as a number, so a failure is never shown
// as an empty message.
QString ConnectErrorMessage(int code)
{
    switch (code) {
    case SocketErrors::kAddressInUse: return QStringLiteral("Port is already in use, probably by another application.");
    case SocketErrors::kNameResolution:
        return QStringLiteral("Name Resolution Error.") + fw::EndOfLine() + QStringLiteral("Invalid/unreachable address.");
    case SocketErrors::kInvalidPort: return InvalidPortMessage();
    default: return QStringLiteral("Connect error : ") + QString::number(code);
    }
}

} // namespace

dlogOSCSetup::dlogOSCSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogOSCSetup"));
    setWindowTitle(QStringLiteral("OSC Setup"));
    // This desktop has no sheets: a movable modal dialog within the owner stands in.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox, WindowFrame::Within::Parent);
    // The children sit at absolute coordinates without a layout, so another window size would not
    // move them.
    WindowFrame::Fixed(this, QSize(406, 318));

    PlacedLabel(this, "lablTitle", QStringLiteral("OSC Setup"), Qt::AlignHCenter, QRect(20, kRows[0], 366, 20));
    PlacedLabel(this, "lablSocketType", QStringLiteral("Protocol :"), Qt::AlignRight, LabelAt(1));
    popmSocketType = Placed(new QComboBox(this), "popmSocketType", QRect(188, kRows[1], 198, 22));
    popmSocketType->addItems({QStringLiteral("UDP"), QStringLiteral("TCP (OSC 1.0)"), QStringLiteral("TCP (OSC 1.1) SLIP")});
    PlacedLabel(this, "lablLocalAddress", QStringLiteral("Local IP Address :"), Qt::AlignRight, LabelAt(2));
    popmLocalAddress = Placed(new QComboBox(this), "popmLocalAddress", QRect(188, kRows[2], 198, 22));
    lablLocalPort = PlacedLabel(this, "lablLocalPort", QStringLiteral("Local Port (Incoming) : "), Qt::AlignRight, LabelAt(3));
    textLocalPort = Placed(new QLineEdit(QStringLiteral("9000"), this), "textLocalPort", QRect(188, kRows[3], 103, 22));
    PlacedLabel(this, "lablConsoleAddress", QStringLiteral("Console IP Address :"), Qt::AlignRight, LabelAt(4));
    textConsoleAddress
        = Placed(new QLineEdit(QStringLiteral("192.168.1.100"), this), "textConsoleAddress", QRect(188, kRows[4], 198, 22));
    lablConsolePort
        = PlacedLabel(this, "lablConsolePort", QStringLiteral("Console Port (Outgoing) : "), Qt::AlignRight, LabelAt(5));
    textConsolePort = Placed(new QLineEdit(QStringLiteral("8000"), this), "textConsolePort", QRect(188, kRows[5], 103, 22));
    PlacedLabel(this, "lablConsoleType", QStringLiteral("Console Type :"), Qt::AlignRight, LabelAt(6));
    popmConsoleType = Placed(new QComboBox(this), "popmConsoleType", QRect(188, kRows[6], 198, 22));
    ckbxEnableORVOSC = Placed(new QCheckBox(QStringLiteral("Enable OSC control of ORV user interface"), this), "ckbxEnableORVOSC",
                              QRect(20, kRows[7], 366, 20));
    pushDisconnect = Placed(new QPushButton(QStringLiteral("Disconnect"), this), "pushDisconnect", QRect(20, kRows[8], 100, 22));
    // Stays disabled until Fill meets a socket that is connected.
    pushDisconnect->setEnabled(false);
    pushCancel = Placed(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", QRect(214, kRows[8], 80, 22));
    pushConnect = Placed(new QPushButton(QStringLiteral("Connect"), this), "pushConnect", QRect(306, kRows[8], 80, 22));

    // Each call puts its second widget right after its first, so the calls form a chain and must
    // stay in this order. The check box comes last in it, although it sits above the buttons.
    setTabOrder(popmSocketType, popmLocalAddress);
    setTabOrder(popmLocalAddress, textLocalPort);
    setTabOrder(textLocalPort, textConsoleAddress);
    setTabOrder(textConsoleAddress, textConsolePort);
    setTabOrder(textConsolePort, popmConsoleType);
    setTabOrder(popmConsoleType, pushConnect);
    setTabOrder(pushConnect, pushCancel);
    setTabOrder(pushCancel, pushDisconnect);
    setTabOrder(pushDisconnect, ckbxEnableORVOSC);

    // Runs popmConsoleType_Change, which uses the port labels and fields, so those must exist by
    // now. The protocol popup already shows its first row, UDP, so the default ports stay in
    // place.
    BuildConsoleTypePopup(QString());
    connect(popmSocketType, &QComboBox::currentIndexChanged, this, [this] { popmSocketType_Change(); });
    connect(popmConsoleType, &QComboBox::currentIndexChanged, this, [this] { popmConsoleType_Change(); });
    connect(pushConnect, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogOSCSetup.pushConnect_Action"), [this] { Action_Connect(); }));
    connect(pushDisconnect, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogOSCSetup.pushDisconnect_Action"), [this] { Action_Disconnect(); }));
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogKeys::Set(this, pushConnect, pushCancel);
}

void dlogOSCSetup::ShowDialog(QWidget* owner, ORV_OSC::COSCSocket* socket)
{
    if (!owner || !socket)
        return;
    // The one-argument setParent would drop the window type and embed the dialog in its owner;
    // passing the present flags keeps it a window of its own.
    setParent(owner, windowFlags());
    Fill(socket);
    exec();
}

void dlogOSCSetup::Fill(ORV_OSC::COSCSocket* socket)
{
    // Stored before the null check, so after Fill(nullptr) a Connect only rejects the dialog
    // instead of using an earlier socket.
    mSocket = socket;
    BuildLocalAddressPopup(QString());
    BuildConsoleTypePopup(QString());
    if (!socket)
        return;
    pushDisconnect->setEnabled(socket->IsConnected());
    const QString localAddress = socket->GetLocalAddress();
    const int64_t localPort = socket->GetLocalPort();
    const QString consoleAddress = socket->GetConsoleAddress();
    const int64_t consolePort = socket->GetConsolePort();
    const QString consoleType = socket->GetConsoleType();
    if (!localAddress.isEmpty())
        BuildLocalAddressPopup(localAddress);
    // A port of 0 or less leaves the text as it is at this step, which is "9000" in a fresh
    // dialog.
    if (localPort > 0)
        textLocalPort->setText(QString::number(localPort));
    if (!consoleAddress.isEmpty())
        textConsoleAddress->setText(consoleAddress);
    if (consolePort > 0)
        textConsolePort->setText(QString::number(consolePort));
    if (!consoleType.isEmpty())
        BuildConsoleTypePopup(consoleType);
    // UDP takes precedence: the SLIP flag is looked at only when UDP is off, so with both set the
    // popup shows UDP.
    const int protocol = socket->GetUseUDP() ? kUDP : (socket->GetUseTCPSLIP() ? kTCPSLIP : kTCP);
    // Selecting the row the popup already shows raises no change, yet the
    // port rules must have run for it last.
    if (popmSocketType->currentIndex() == protocol)
        popmSocketType_Change();
    else
        popmSocketType->setCurrentIndex(protocol);
    ckbxEnableORVOSC->setChecked(socket->GetEnableORVOSC());
}

// Lists the machine's addresses afresh on each call and selects the wanted one. An address that is
// no longer among them falls back to the first row; with no addresses at all the popup stays
// empty, and Action_Connect then passes an empty string.
void dlogOSCSetup::BuildLocalAddressPopup(const QString& address)
{
    popmLocalAddress->clear();
    const QStringList rows = ORV_OSC::COSCSocket::LocalIPv4Addresses();
    int selected = -1;
    for (const QString& row : rows) {
        popmLocalAddress->addItem(row);
        if (!address.isEmpty() && row == address)
            selected = popmLocalAddress->count() - 1;
    }
    if (popmLocalAddress->count() > 0)
        popmLocalAddress->setCurrentIndex(selected >= 0 ? selected : 0);
}

void dlogOSCSetup::BuildConsoleTypePopup(const QString& consoleType)
{
    // Clearing moves the index to -1 and the first addItem moves it to 0, and each of these would
    // run the change handler on a half-built list. With the signals blocked the handler runs once,
    // by the direct call at the end.
    const QSignalBlocker quiet(popmConsoleType);
    popmConsoleType->clear();
    int selected = 0;
    for (const char* type : {"None", "ETC EOS Family", "Highend Whole Hog 4", "grandMA3"}) {
        popmConsoleType->addItem(QString::fromLatin1(type));
        // The match ignores letter case, so "GRANDMA3" selects row 3. An empty or unknown type
        // leaves row 0, "None".
        if (!consoleType.isEmpty() && consoleType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            selected = popmConsoleType->count() - 1;
    }
    popmConsoleType->setCurrentIndex(selected);
    popmConsoleType_Change();
}

// The local port is used for UDP only. Turning it off also erases its text, and turning it on
// again does not bring the text back. The console port is enabled for both protocols.
void dlogOSCSetup::EnablePortControls(bool localPort)
{
    lablLocalPort->setEnabled(localPort);
    textLocalPort->setEnabled(localPort);
    if (!localPort)
        textLocalPort->clear();
    lablConsolePort->setEnabled(true);
    textConsolePort->setEnabled(true);
}

void dlogOSCSetup::popmSocketType_Change()
{
    if (popmSocketType->currentIndex() == kUDP) {
        EnablePortControls(true);
        return;
    }
    // Over TCP, EOS and grandMA3 each get a preset console port, which replaces what was typed;
    // the other console types keep the text.
    EnablePortControls(false);
    if (popmConsoleType->currentIndex() == kEOS)
        textConsolePort->setText(QStringLiteral("3032"));
    else if (popmConsoleType->currentIndex() == kMA3)
        textConsolePort->setText(QStringLiteral("8000"));
}

void dlogOSCSetup::popmConsoleType_Change()
{
    const int type = popmConsoleType->currentIndex();
    // "None" and the Hog impose no port, so only the console port is enabled. The local port keeps
    // the state the protocol gave it: under TCP it remains disabled.
    if (type != kEOS && type != kMA3) {
        lablConsolePort->setEnabled(true);
        textConsolePort->setEnabled(true);
        return;
    }
    // Over UDP the console type presets nothing, and both port texts stay as typed.
    if (popmSocketType->currentIndex() == kUDP) {
        EnablePortControls(true);
        return;
    }
    EnablePortControls(false);
    textConsolePort->setText(type == kEOS ? QStringLiteral("3032") : QStringLiteral("8000"));
}

bool dlogOSCSetup::Action_Connect()
{
    if (!mSocket) {
        reject();
        return false;
    }
    // The ports travel as text, so the socket sees exactly what was typed. The same local copies
    // later supply the preferences.
    const QString localPort = textLocalPort->text();
    const QString localAddress = popmLocalAddress->count() > 0 ? popmLocalAddress->currentText() : QString();
    const QString consolePort = textConsolePort->text();
    const QString consoleAddress = textConsoleAddress->text();
    const bool enableORV = ckbxEnableORVOSC->isChecked();
    const int protocol = popmSocketType->currentIndex();
    const QString consoleType = popmConsoleType->currentText();
    // The connect closes the working link first and judges the ports itself.
    const int result
        = protocol == kUDP
              ? mSocket->ConnectToConsoleUDP(localAddress, localPort, consoleAddress, consolePort, consoleType)
              : mSocket->ConnectToConsoleTCP(localAddress, consoleAddress, consolePort, consoleType, protocol == kTCPSLIP);
    // Returning here leaves the preferences and the "/orv/" switch untouched and the dialog open
    // with its contents, so the user can correct an entry and try again.
    if (result != SocketErrors::kNoError) {
        Prompts::instance().MsgBox(ConnectErrorMessage(result));
        return false;
    }
    if (enableORV)
        mSocket->EnableORVOSC();
    else
        mSocket->DisableORVOSC();
    // Calling an empty std::function throws, hence the test; without a source the socket is given
    // a null console.
    mSocket->SetVirtualConsole(ConsoleSource ? ConsoleSource() : nullptr);
    // The console address and port are stored from the fields, while the console type and the
    // local address and port are read back from the socket and so hold what it reports after
    // connecting.
    modPreferences::pOSC_ConsoleAddress = consoleAddress;
    modPreferences::pOSC_ConsolePort = fw::ValInt(consolePort);
    modPreferences::pOSC_ConsoleType = mSocket->GetConsoleType();
    modPreferences::pOSC_LocalAddress = mSocket->GetLocalAddress();
    modPreferences::pOSC_LocalPort = mSocket->GetLocalPort();
    modPreferences::pOSC_UseUDP = protocol == kUDP;
    modPreferences::pOSC_UseTCPSLIP = protocol == kTCPSLIP;
    modPreferences::pOSC_EnableORVOSC = enableORV;
    accept();
    return true;
}

// Closes the dialog even when there is no socket. The preferences are not touched, so the last
// stored settings remain.
void dlogOSCSetup::Action_Disconnect()
{
    if (mSocket)
        mSocket->CloseSocket();
    accept();
}
