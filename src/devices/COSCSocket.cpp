/*
 * Turns console commands and typed values into OSC messages and sends each as one UDP datagram.
 * The named senders build an address and its arguments, and all of them end in Send, which encodes
 * the message and quietly drops what cannot go out. OpenUDPSocket must come before the first send.
 * The console address and port are read anew at each send, so a change takes effect with the next
 * message.
 */
#include "devices/COSCSocket.h"

#include "devices/OSCMessage.h"

#include <QHostAddress>
#include <QUdpSocket>

namespace ORV_OSC {

namespace {

// The largest payload one UDP datagram can carry.
constexpr qsizetype kMaxDatagram = 65507;

using Arg = OSCMessage::Argument;

} // namespace

COSCSocket::COSCSocket() = default;

// Defined here because the header only forward-declares QUdpSocket, and the unique_ptr needs the
// full type to delete it.
COSCSocket::~COSCSocket() = default;

void COSCSocket::OpenUDPSocket()
{
    mOSCUDPSocket = std::make_unique<QUdpSocket>();
    mClosed = false;
}

void COSCSocket::CloseSocket()
{
    // IsClosed reports only this call: it is also false before the first OpenUDPSocket.
    mClosed = true;
    mOSCUDPSocket.reset();
}

void COSCSocket::Send(const OSCMessage& message)
{
    if (!mUseUDP || !mOSCUDPSocket)
        return;
    const QByteArray packet = message.Encode();
    if (packet.size() > kMaxDatagram)
        return;
    // QHostAddress parses a numeric address and does no name lookup, so a host name gives a null
    // address and nothing is sent.
    const QHostAddress host(mConsoleAddress);
    // The port is checked before the narrowing below, where 65536 would turn into 0.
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
    // Going through unsigned types keeps the low 32 bits: 4294967297 is sent as 1, and 4294967295
    // as -1.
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
