/*
 * Links the application to a lighting console over OSC. ConnectToConsoleUDP() and
 * ConnectToConsoleTCP() drop the old link, resolve the console, make one codec socket and end in
 * InstallConsoleDelegates(), which routes incoming messages to an exact-address handler or to the
 * catch-all. On the way out, the send helpers build an OSCMessage and pass it to Send(), which
 * picks the socket by mUseUDP. The same flag steers ActiveSocket() and IsConnected(), so it has to
 * agree with the socket that exists.
 */
#include "devices/osc/COSCSocket.h"

#include "devices/osc/OSCMessage.h"

#include "common/modAppGlobals.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/network/SocketErrors.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <algorithm>
#include <optional>

namespace ORV_OSC {

namespace {

// The whole-number part of the text's leading number; 0 for no number.
int64_t PortValue(const QString& text) { return fw::ValInt(text); }

std::optional<QHostAddress> Resolve(const QString& host)
{
    // An address literal is taken as it stands, without a lookup; only a real name reaches
    // fromName(), which blocks the calling thread until the lookup ends.
    const QHostAddress literal(host);
    if (!literal.isNull())
        return literal;
    if (host.isEmpty())
        return std::nullopt;
    const QHostInfo info = QHostInfo::fromName(host);
    // IPv4 wins even when IPv6 is listed first, matching the AnyIPv4 address the UDP link binds by
    // default. A host with only IPv6 addresses falls through to its first one.
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a;
    }
    if (!info.addresses().isEmpty())
        return info.addresses().first();
    return std::nullopt;
}

using Arg = OSCMessage::Argument;

} // namespace

COSCSocket::COSCSocket() = default;

COSCSocket::~COSCSocket()
{
    // The download ends first, so its worker has been waited for before the sockets that carry its
    // questions and answers go away.
    EOS_StopDownload();
    CloseSocket();
}

namespace {

// Hands out a reference to the pointer itself, so the setter can assign through it. The list is
// not copied and must outlive its use.
const QStringList*& TestAddresses()
{
    static const QStringList* addresses = nullptr;
    return addresses;
}

// The interface address to leave from: the local address when an interface
// of the machine has it, else none (the socket layer's default).
QHostAddress InterfaceAddress(const QString& localAddress)
{
    // Empty text or a host name parses to a null address here, which callers read as no particular
    // interface.
    const QHostAddress wanted(localAddress.trimmed());
    if (wanted.isNull())
        return QHostAddress();
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isEqual(wanted))
            return a;
    }
    return QHostAddress();
}

} // namespace

void COSCSocket::SetLocalAddressesForTests(const QStringList* addresses) { TestAddresses() = addresses; }

QStringList COSCSocket::LocalIPv4Addresses()
{
    if (TestAddresses())
        return *TestAddresses();
    QStringList addresses;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress a = entry.ip();
            if (a.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            addresses << a.toString();
            // One address per interface: after its first IPv4 entry the rest are skipped, and an
            // interface with none adds nothing.
            break;
        }
    }
    return addresses;
}

int COSCSocket::ConnectToConsoleUDP(const QString& localAddress, const QString& localPort, const QString& consoleAddress,
                                    const QString& consolePort, const QString& consoleType)
{
    // Closing comes before mUseUDP changes, because RemoveORVDelegates() inside it looks up the
    // old transport's socket. It also sets mClosed, which therefore has to be cleared afterwards.
    CloseSocket();
    mUseUDP = true;
    mClosed = false;
    mOSCUDPSocket = std::make_unique<AduroOSC::OSCUDPSocket>();
    mConsoleType = consoleType;
    mConsoleAddress = consoleAddress;
    // "8000" gives 8000; text without a number gives 0, which the port check below turns into
    // kInvalidPort.
    mConsolePort = PortValue(consolePort);
    const int64_t port = PortValue(localPort);

    int result = SocketErrors::kNoError;
    const std::optional<QHostAddress> console = Resolve(consoleAddress);
    // An unresolved name outranks a bad port: an unknown host with port "0" reports
    // kNameResolution.
    if (!console)
        result = SocketErrors::kNameResolution;
    else if (!SocketErrors::IsValidPort(port) || !SocketErrors::IsValidPort(mConsolePort))
        result = SocketErrors::kInvalidPort;
    if (console) {
        // Replies count only from the console itself; see Handler_ForeignMethodUDP.
        mOSCUDPSocket->SetPeer(*console);
        if (SocketErrors::IsValidPort(mConsolePort))
            mOSCUDPSocket->SetDestination(*console, quint16(mConsolePort));
    }
    if (result == SocketErrors::kNoError) {
        const QHostAddress local = InterfaceAddress(localAddress);
        // The narrowing to quint16 loses nothing, since result is still kNoError only when both
        // ports passed the range check.
        result = mOSCUDPSocket->Bind(local.isNull() ? QHostAddress(QHostAddress::AnyIPv4) : local, quint16(port));
    }
    // A bound socket reports the address and port it really has; otherwise the requested values
    // are kept, so the settings survive a failed connect.
    if (mOSCUDPSocket->IsConnected()) {
        mLocalAddress = mOSCUDPSocket->LocalAddress().toString();
        mLocalPort = mOSCUDPSocket->Port();
    } else {
        mLocalAddress = localAddress;
        mLocalPort = port;
    }
    // Delegates belong to the socket object, so each new socket needs them again, and a failed
    // bind does not skip this.
    InstallConsoleDelegates(consoleType);
    return result;
}

int COSCSocket::ConnectToConsoleTCP(const QString& localAddress, const QString& consoleAddress, const QString& consolePort,
                                    const QString& consoleType, bool useSLIP)
{
    CloseSocket();
    mUseUDP = false;
    mUseTCPSLIP = useSLIP;
    mClosed = false;
    mOSCTCPSocket = std::make_unique<AduroOSC::OSCTCPSocket>();
    mOSCTCPSocket->SetUseSLIP(mUseTCPSLIP);
    modAppGlobals::WriteDebugLog(mUseTCPSLIP ? QStringLiteral("OSC v1.0 (TCP SLIP)") : QStringLiteral("OSC v1.0"), true);
    const int64_t port = PortValue(consolePort);

    int result = SocketErrors::kNoError;
    const std::optional<QHostAddress> console = Resolve(consoleAddress);
    if (!console)
        result = SocketErrors::kNameResolution;
    else if (!SocketErrors::IsValidPort(port))
        result = SocketErrors::kInvalidPort;
    // Looked up even when the console is unusable, because the local address is stored below in
    // either case.
    const QHostAddress local = InterfaceAddress(localAddress);
    if (result == SocketErrors::kNoError)
        result = mOSCTCPSocket->Connect(*console, quint16(port), local);
    mLocalAddress = local.isNull() ? localAddress : local.toString();
    mLocalPort = port;
    mConsoleType = consoleType;
    // Setting the callbacks after Connect() is early enough because the connection completes in
    // the event loop. An error that Connect() returns directly is logged at the end of this method
    // instead.
    mOSCTCPSocket->Connected = [this] { Handler_Connected(); };
    // Nothing shows a refused or lost connection to the user; the log keeps
    // its code.
    mOSCTCPSocket->ErrorOccurred
        = [](int code) { modAppGlobals::WriteDebugLog(QStringLiteral("OSC TCP error : ") + QString::number(code), true); };
    InstallConsoleDelegates(consoleType);
    if (result != SocketErrors::kNoError)
        modAppGlobals::WriteDebugLog(QStringLiteral("OSC TCP error : ") + QString::number(result), true);
    return result;
}

void COSCSocket::Handler_Connected()
{
    if (!mOSCTCPSocket)
        return;
    mConsoleAddress = mOSCTCPSocket->RemoteAddress().toString();
    mConsolePort = mOSCTCPSocket->Port();
}

namespace {

using Handler = void (COSCSocket::*)(const AduroOSC::OSCMethodDelegate&, const QList<AduroOSC::OSCParameter>&);

// One routing row: messages to this exact address, on a link of this console type, go to this
// member function.
struct ConsoleDelegate {
    const char* consoleType;
    const char* address;
    Handler handler;
};

// The exact addresses each console type's link takes directly; everything
// else goes through Handler_UnhandledMethod.
const ConsoleDelegate kConsoleDelegates[] = {
    {"ETC EOS Family", "/eos/out/cmd", &COSCSocket::EOS_DelegateCmd},
    {"ETC EOS Family", "/eos/out/get/version", &COSCSocket::EOS_DelegateGetVersion},
    {"ETC EOS Family", "/eos/out/active/chan", &COSCSocket::EOS_DelegateActiveChan},
    {"Highend Whole Hog 4", "/hog/status/commandline", &COSCSocket::HOG_DelegateCmd},
};

} // namespace

// Type names match without regard to case, so "etc eos family" gets the three Eos rows. An
// unlisted type gets no exact handlers, and its messages all go to the catch-all. Call it after
// the socket is made; with none it does nothing.
void COSCSocket::InstallConsoleDelegates(const QString& consoleType)
{
    AduroOSC::OSCSocketBase* socket = ActiveSocket();
    if (!socket)
        return;
    for (const ConsoleDelegate& row : kConsoleDelegates) {
        if (consoleType.compare(QLatin1String(row.consoleType), Qt::CaseInsensitive) != 0)
            continue;
        const Handler handler = row.handler;
        socket->AddMethodDelegate(
            AduroOSC::OSCMethodDelegate{QString::fromLatin1(row.address)},
            [this, handler](const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters) {
                (this->*handler)(delegate, parameters);
            });
    }
    socket->MethodInvoked = [this](const QString& address, const QList<AduroOSC::OSCParameter>& parameters) {
        Handler_UnhandledMethod(address, parameters);
    };
    // Only UDP needs this route: any host can send to a bound UDP port, while a TCP stream has a
    // single peer.
    if (mUseUDP && mOSCUDPSocket) {
        mOSCUDPSocket->ForeignMethodInvoked
            = [this](const QString& address, const QList<AduroOSC::OSCParameter>& parameters, const QHostAddress& sender) {
                  Handler_ForeignMethodUDP(address, parameters, sender);
              };
    }
}

void COSCSocket::RemoveORVDelegates()
{
    if (AduroOSC::OSCSocketBase* socket = ActiveSocket())
        socket->RemoveMethodDelegate(QStringLiteral("/orv/*"));
}

void COSCSocket::Handler_ForeignMethodUDP(const QString& address, const QList<AduroOSC::OSCParameter>& parameters,
                                          const QHostAddress& sender)
{
    // Logged once per link, so a chatty stranger cannot fill the log; CloseSocket() rearms it.
    if (!mForeignSenderLogged) {
        mForeignSenderLogged = true;
        DebugLog::write(
            QStringLiteral("OSC: messages from %1 are not the console's; only \"/orv/\" ones are taken").arg(sender.toString()));
    }
    // The text may stand anywhere in the address and in any case, so "/a/ORV/b" passes too.
    if (mEnableORVOSC && address.contains(QLatin1String("/orv/"), Qt::CaseInsensitive))
        ORV_UnhandledMethod(address, parameters);
}

// The pointer stays owned by this object and dangles after CloseSocket() or a reconnect, so fetch
// it again rather than keep it.
AduroOSC::OSCSocketBase* COSCSocket::ActiveSocket() const
{
    if (mUseUDP)
        return mOSCUDPSocket.get();
    return mOSCTCPSocket.get();
}

bool COSCSocket::IsConnected() const
{
    if (mUseUDP)
        return mOSCUDPSocket && mOSCUDPSocket->IsConnected();
    return mOSCTCPSocket && mOSCTCPSocket->IsConnected();
}

void COSCSocket::OpenUDPSocket()
{
    mUseUDP = true;
    mOSCUDPSocket = std::make_unique<AduroOSC::OSCUDPSocket>();
    // No name lookup happens here: only a literal address with a valid port gives the socket a
    // destination. No delegates are installed either.
    const QHostAddress host(mConsoleAddress);
    if (!host.isNull() && SocketErrors::IsValidPort(mConsolePort))
        mOSCUDPSocket->SetDestination(host, quint16(mConsolePort));
    mClosed = false;
}

void COSCSocket::CloseSocket()
{
    // Needs the live socket, so it runs before the resets below.
    RemoveORVDelegates();
    mClosed = true;
    // Both connect methods pass through here, so SetVirtualConsole() has to be called after
    // connecting, not before.
    mVirtualConsole.reset();
    mForeignSenderLogged = false;
    // Destroying a socket inside one of its own handlers is safe: the codec
    // sockets close at once and free their Qt socket later.
    mOSCUDPSocket.reset();
    mOSCTCPSocket.reset();
}

void COSCSocket::Send(const OSCMessage& message)
{
    const QByteArray packet = message.Encode();
    // Both branches test the flag as well as the pointer, so a socket left from the other
    // transport is not used by mistake.
    if (mUseUDP && mOSCUDPSocket)
        mOSCUDPSocket->SendPacket(packet);
    else if (!mUseUDP && mOSCTCPSocket)
        mOSCTCPSocket->SendPacket(packet);
}

void COSCSocket::EOS_SendCommandLine(const QString& text) { Send(OSCMessage(QStringLiteral("/eos/cmd"), {Arg::String(text)})); }

void COSCSocket::EOS_SendNewCommandLine(const QString& text)
{
    Send(OSCMessage(QStringLiteral("/eos/newcmd"), {Arg::String(text)}));
    // Pushes the command out at once on TCP, whose stream is buffered; a UDP datagram needs no
    // such step.
    if (!mUseUDP && mOSCTCPSocket)
        mOSCTCPSocket->Flush();
}

void COSCSocket::EOS_SendKey(const QString& key)
{
    EOS_SendKeyDown(key);
    EOS_SendKeyUp(key);
}

// The key name is appended unchanged, so "go" yields "/eos/key/go" and a slash in it would add an
// address level.
void COSCSocket::EOS_SendKeyDown(const QString& key) { Send(OSCMessage(QStringLiteral("/eos/key/") + key, {Arg::Float(1.0f)})); }

void COSCSocket::EOS_SendKeyUp(const QString& key) { Send(OSCMessage(QStringLiteral("/eos/key/") + key, {Arg::Float(0.0f)})); }

void COSCSocket::EOS_SendMacroFire(const QString& macro)
{
    Send(OSCMessage(QStringLiteral("/eos/macro/fire"), {Arg::String(macro)}));
}

void COSCSocket::EOS_FireMacro(double macro)
{
    Send(OSCMessage(QStringLiteral("/eos/macro/fire"), {Arg::String(fw::Str(macro))}));
}

void COSCSocket::EOS_SendEvent(const QString& text) { Send(OSCMessage(QStringLiteral("/eos/event"), {Arg::String(text)})); }

void COSCSocket::EOS_SendNewEvent(const QString& text) { Send(OSCMessage(QStringLiteral("/eos/newevent"), {Arg::String(text)})); }

void COSCSocket::EOS_SendOSCReset() { Send(OSCMessage(QStringLiteral("/eos/reset"), {Arg::Nil()})); }

void COSCSocket::HOG_SendKey(const QString& key)
{
    HOG_SendKeyDown(key);
    HOG_SendKeyUp(key);
}

void COSCSocket::HOG_SendKeyDown(const QString& key)
{
    Send(OSCMessage(QStringLiteral("/hog/hardware/") + key, {Arg::Float(1.0f)}));
}

void COSCSocket::HOG_SendKeyUp(const QString& key)
{
    Send(OSCMessage(QStringLiteral("/hog/hardware/") + key, {Arg::Float(0.0f)}));
}

void COSCSocket::SendString(const QString& address, const QString& value) { Send(OSCMessage(address, {Arg::String(value)})); }

// Narrowed to 32 bits, so large whole numbers lose precision: 16777217 goes out as 16777216.
void COSCSocket::SendFloat(const QString& address, double value) { Send(OSCMessage(address, {Arg::Float(float(value))})); }

void COSCSocket::SendInt32(const QString& address, int64_t value)
{
    // Going through unsigned types makes the cut a plain wrap: 4294967297 is sent as 1, and
    // 3000000000 as -1294967296.
    Send(OSCMessage(address, {Arg::Int32(int32_t(uint32_t(uint64_t(value))))}));
}

void COSCSocket::SendInt64(const QString& address, int64_t value) { Send(OSCMessage(address, {Arg::Int64(value)})); }

void COSCSocket::SendNilParameter(const QString& address) { Send(OSCMessage(address, {Arg::Nil()})); }

void COSCSocket::SendBoolean(const QString& address, bool value) { Send(OSCMessage(address, {Arg::Boolean(value)})); }

void COSCSocket::SendMethod(const QString& address, const QList<OSCMessage::Argument>& arguments)
{
    // A message without arguments is dropped here; SendNilParameter() is the way to send an
    // address with no value.
    if (address.isEmpty() || arguments.isEmpty())
        return;
    Send(OSCMessage(address, arguments));
}

} // namespace ORV_OSC
