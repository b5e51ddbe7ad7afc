#include "devices/osc/COSCSocket.h"

#include "devices/osc/OSCMessage.h"

#include "platform/DebugLog.h"
#include "platform/SocketErrors.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ORV_OSC {

namespace {

constexpr qsizetype kMaxDatagram = AduroOSC::kMaxUDPPacket;

// The whole-number part of the text's value; 0 for no number.
int64_t PortValue(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e12)
        return 0;
    return int64_t(value);
}

std::optional<QHostAddress> Resolve(const QString& host)
{
    const QHostAddress literal(host);
    if (!literal.isNull())
        return literal;
    if (host.isEmpty())
        return std::nullopt;
    const QHostInfo info = QHostInfo::fromName(host);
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
    EOS_StopDownload();
    CloseSocket();
}

int COSCSocket::ConnectToConsoleUDP(const QString& localAddress, const QString& localPort, const QString& consoleAddress,
                                    const QString& consolePort, const QString& consoleType)
{
    CloseSocket();
    mUseUDP = true;
    mClosed = false;
    mOSCUDPSocket = std::make_unique<QUdpSocket>();
    QObject::connect(mOSCUDPSocket.get(), &QUdpSocket::readyRead, [this] { ReadDatagrams(); });
    mConsoleType = consoleType;
    mConsoleAddress = consoleAddress;
    mConsolePort = PortValue(consolePort);
    const int64_t port = PortValue(localPort);

    int result = SocketErrors::kNoError;
    const std::optional<QHostAddress> console = Resolve(consoleAddress);
    if (console)
        mConsoleHost = std::make_unique<QHostAddress>(*console);
    else
        result = SocketErrors::kNameResolution;
    if (result == SocketErrors::kNoError && (!SocketErrors::IsValidPort(port) || !SocketErrors::IsValidPort(mConsolePort)))
        result = SocketErrors::kInvalidPort;
    if (result == SocketErrors::kNoError) {
        // The local address picks the interface; one no interface has falls
        // back to every interface, as the socket layer would.
        QHostAddress bindTo = QHostAddress::AnyIPv4;
        const QHostAddress wanted(localAddress);
        if (!wanted.isNull() && QNetworkInterface::allAddresses().contains(wanted))
            bindTo = wanted;
        // Not shared: a port another program holds is reported as in use
        // rather than silently split between the two.
        if (!mOSCUDPSocket->bind(bindTo, quint16(port), QAbstractSocket::DontShareAddress))
            result = SocketErrors::FrameworkCode(mOSCUDPSocket->error());
    }
    if (mOSCUDPSocket->state() == QAbstractSocket::BoundState) {
        mLocalAddress = mOSCUDPSocket->localAddress().toString();
        mLocalPort = mOSCUDPSocket->localPort();
    } else {
        mLocalAddress = localAddress;
        mLocalPort = port;
    }
    return result;
}

bool COSCSocket::IsConnected() const { return mUseUDP && mOSCUDPSocket && mOSCUDPSocket->state() == QAbstractSocket::BoundState; }

void COSCSocket::ReadDatagrams()
{
    while (mOSCUDPSocket && mOSCUDPSocket->hasPendingDatagrams()) {
        const qint64 size = mOSCUDPSocket->pendingDatagramSize();
        QByteArray packet(qsizetype(std::clamp<qint64>(size, 0, kMaxDatagram)), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = mOSCUDPSocket->readDatagram(packet.data(), packet.size(), &sender);
        if (read < 0 || size > kMaxDatagram)
            continue;
        packet.truncate(qsizetype(read));
        std::vector<AduroOSC::OSCMethod> methods;
        if (!AduroOSC::DecodePacket(packet, methods))
            continue;
        const bool fromConsole = mConsoleHost && sender.isEqual(*mConsoleHost, QHostAddress::TolerantConversion);
        if (!fromConsole && !mForeignSenderLogged) {
            mForeignSenderLogged = true;
            DebugLog::write(QStringLiteral("OSC: messages from %1 are not the console's; only \"/orv/\" ones are taken")
                                .arg(sender.toString()));
        }
        for (const AduroOSC::OSCMethod& method : methods) {
            // A handler may close the link; the rest of the packet goes with it.
            if (!mOSCUDPSocket)
                return;
            Route(method, fromConsole);
        }
    }
}

void COSCSocket::Route(const AduroOSC::OSCMethod& method, bool fromConsole)
{
    const AduroOSC::OSCMethodDelegate delegate{method.Address};
    if (!fromConsole) {
        if (mEnableORVOSC && method.Address.contains(QLatin1String("/orv/"), Qt::CaseInsensitive))
            ORV_UnhandledMethod(method.Address, method.Parameters);
        return;
    }
    if (mConsoleType == QLatin1String("ETC EOS Family")) {
        if (method.Address == QLatin1String("/eos/out/cmd"))
            return EOS_DelegateCmd(delegate, method.Parameters);
        if (method.Address == QLatin1String("/eos/out/active/chan"))
            return EOS_DelegateActiveChan(delegate, method.Parameters);
        if (method.Address == QLatin1String("/eos/out/get/version"))
            return EOS_DelegateGetVersion(delegate, method.Parameters);
    } else if (mConsoleType == QLatin1String("Highend Whole Hog 4")) {
        if (method.Address == QLatin1String("/hog/status/commandline"))
            return HOG_DelegateCmd(delegate, method.Parameters);
    }
    Handler_UnhandledMethod(method.Address, method.Parameters);
}

void COSCSocket::OpenUDPSocket()
{
    mOSCUDPSocket = std::make_unique<QUdpSocket>();
    mClosed = false;
}

void COSCSocket::CloseSocket()
{
    mClosed = true;
    mVirtualConsole.reset();
    mConsoleHost.reset();
    mForeignSenderLogged = false;
    mOSCUDPSocket.reset();
}

void COSCSocket::Send(const OSCMessage& message)
{
    if (!mUseUDP || !mOSCUDPSocket)
        return;
    const QByteArray packet = message.Encode();
    if (packet.size() > kMaxDatagram)
        return;
    const QHostAddress host(mConsoleAddress);
    if (host.isNull() || mConsolePort <= 0 || mConsolePort > 65535)
        return;
    mOSCUDPSocket->writeDatagram(packet, host, quint16(mConsolePort));
}

void COSCSocket::EOS_SendCommandLine(const QString& text) { Send(OSCMessage(QStringLiteral("/eos/cmd"), {Arg::String(text)})); }

void COSCSocket::EOS_SendNewCommandLine(const QString& text)
{
    Send(OSCMessage(QStringLiteral("/eos/newcmd"), {Arg::String(text)}));
}

void COSCSocket::EOS_SendKey(const QString& key)
{
    EOS_SendKeyDown(key);
    EOS_SendKeyUp(key);
}

void COSCSocket::EOS_SendKeyDown(const QString& key) { Send(OSCMessage(QStringLiteral("/eos/key/") + key, {Arg::Float(1.0f)})); }

void COSCSocket::EOS_SendKeyUp(const QString& key) { Send(OSCMessage(QStringLiteral("/eos/key/") + key, {Arg::Float(0.0f)})); }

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

void COSCSocket::SendFloat(const QString& address, double value) { Send(OSCMessage(address, {Arg::Float(float(value))})); }

void COSCSocket::SendInt32(const QString& address, int64_t value)
{
    Send(OSCMessage(address, {Arg::Int32(int32_t(uint32_t(uint64_t(value))))}));
}

void COSCSocket::SendInt64(const QString& address, int64_t value) { Send(OSCMessage(address, {Arg::Int64(value)})); }

void COSCSocket::SendNilParameter(const QString& address) { Send(OSCMessage(address, {Arg::Nil()})); }

void COSCSocket::SendBoolean(const QString& address, bool value) { Send(OSCMessage(address, {Arg::Boolean(value)})); }

void COSCSocket::SendMethod(const QString& address, const QList<OSCMessage::Argument>& arguments)
{
    if (address.isEmpty() || arguments.isEmpty())
        return;
    Send(OSCMessage(address, arguments));
}

} // namespace ORV_OSC
