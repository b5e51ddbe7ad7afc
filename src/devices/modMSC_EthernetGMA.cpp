/*
 * Receives MIDI show control over UDP and passes the MIDI part of each accepted datagram to the
 * decoder in modMSC_MIDI. Open binds the one socket all functions here share; its readyRead signal
 * drains the waiting datagrams through ProcessDatagram, which checks header and length before
 * calling FeedBlock. Close empties the shared slot, so a later Open starts afresh.
 */
#include "devices/modMSC_EthernetGMA.h"

#include "devices/modMSC_MIDI.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/network/SocketErrors.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <memory>

namespace modMSC_EthernetGMA {

namespace {

const QByteArray& header()
{
    static const QByteArray kHeader = QByteArray::fromHex("474D41004D5343");
    return kHeader;
}

std::unique_ptr<QUdpSocket>& socket()
{
    static std::unique_ptr<QUdpSocket> s;
    return s;
}

void dataAvailable()
{
    QUdpSocket* s = socket().get();
    while (s && s->hasPendingDatagrams()) {
        ProcessDatagram(s->receiveDatagram().data());
        // Fetched again each round: if handling a datagram closed the input, the loop ends instead
        // of using the old pointer.
        s = socket().get();
    }
}

void socketError()
{
    if (QUdpSocket* s = socket().get())
        DebugLog::write(QStringLiteral("modMSC_EthernetGMA Error: ") + QString::number(SocketErrors::FrameworkCode(s->error())));
}

} // namespace

bool Open(const QString& portText)
{
    if (socket())
        Close();
    // Kept as 64 bits until the range check, since narrowing first would turn 70000 into port
    // 4464.
    const int64_t port = fw::ValInt(portText);
    auto made = std::make_unique<QUdpSocket>();
    int code = SocketErrors::kNoError;
    if (!SocketErrors::IsValidPort(port))
        code = SocketErrors::kInvalidPort;
    else if (!made->bind(QHostAddress::AnyIPv4, quint16(port)))
        code = SocketErrors::FrameworkCode(made->error());
    if (code != SocketErrors::kNoError) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to bind ethernet port.") + fw::EndOfLine() + QStringLiteral("Error : ")
                                   + QString::number(code));
        return false;
    }
    QObject::connect(made.get(), &QUdpSocket::readyRead,
                     EventGuard::Guarded(QStringLiteral("modMSC_EthernetGMA.Socket_DataAvailable"), [] { dataAvailable(); }));
    QObject::connect(made.get(), &QUdpSocket::errorOccurred,
                     EventGuard::Guarded(QStringLiteral("modMSC_EthernetGMA.Socket_Error"), [] { socketError(); }));
    // Stored only once bound and connected; on the failure path the local pointer deletes the
    // socket and IsOpen stays false.
    socket() = std::move(made);
    return true;
}

void Close()
{
    std::unique_ptr<QUdpSocket>& s = socket();
    if (!s)
        return;
    // Disconnected first, so neither closing nor the delayed deletion can call the handlers again.
    s->disconnect();
    s->close();
    // A handler of this socket may be on the stack: let the loop delete it.
    s.release()->deleteLater();
}

bool IsOpen() { return bool(socket()); }
QUdpSocket* Socket() { return socket().get(); }

void ProcessDatagram(const QByteArray& datagram)
{
    const qsizetype n = datagram.size();
    // A datagram that is not ours is ignored without a trace: the port is
    // open to any sender, and a log line per stray packet would let one
    // flood the log.
    if (n < kHeaderSize || !datagram.startsWith(header()))
        return;
    // Low byte first: 1E 00 gives 30, so the datagram must hold 12 header bytes and 18 MIDI bytes.
    // The value is signed, so 8000 hex and above turns negative and matches no size.
    const int16_t length = int16_t(uint16_t(uint8_t(datagram.at(8))) | uint16_t(uint8_t(datagram.at(9))) << 8);
    if (length != n)
        return;
    modMSC_MIDI::FeedBlock(datagram.mid(kHeaderSize), modMSC_MIDI::Feeder::Ethernet);
}

} // namespace modMSC_EthernetGMA
