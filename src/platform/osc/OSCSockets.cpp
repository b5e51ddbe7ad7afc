/*
 * Matches OSC address patterns, dispatches decoded messages to delegates, and wraps Qt's UDP and
 * TCP sockets as the source of those messages. A read signal leads to ReadDatagrams or ReadStream,
 * then through DecodePacket to Deliver, which runs the handlers synchronously. Since a handler may
 * destroy the object that is calling it, these loops hold a weak pointer to the object's alive
 * token and test it before touching a member again. The Qt sockets have no parent: each destructor
 * disconnects its socket, closes it and leaves the deletion to the event loop.
 */
#include "platform/osc/OSCSockets.h"

#include "platform/network/SocketErrors.h"

#include <QStringList>
#include <QTcpSocket>
#include <QUdpSocket>
#include <algorithm>

namespace AduroOSC {

namespace {

// The set opening at pattern[0] ("[a-z]", "[!abc]"): whether c is in it,
// and how long the set is; 0 for an unterminated set, which matches nothing.
qsizetype SetLength(QStringView pattern, QChar c, bool& matched)
{
    qsizetype i = 1;
    bool negate = false;
    if (i < pattern.size() && pattern[i] == QLatin1Char('!')) {
        negate = true;
        ++i;
    }
    bool hit = false;
    while (i < pattern.size() && pattern[i] != QLatin1Char(']')) {
        // Needs a character on both sides: in "[a-]" the dash is an ordinary member. A reversed
        // range such as "z-a" holds nothing.
        if (i + 2 < pattern.size() && pattern[i + 1] == QLatin1Char('-') && pattern[i + 2] != QLatin1Char(']')) {
            hit = hit || (c >= pattern[i] && c <= pattern[i + 2]);
            i += 3;
        } else {
            hit = hit || c == pattern[i];
            ++i;
        }
    }
    if (i >= pattern.size())
        return 0;
    // Flips the result for "[!...]". The returned length includes both brackets: "[a-c]x" gives 5,
    // which puts the caller on the "x".
    matched = hit != negate;
    return i + 1;
}

// "{a,b}" alternatives written out: one brace-free pattern per choice. An
// unterminated "{" gives none, so it matches nothing.
QStringList ExpandAlternatives(const QString& pattern)
{
    const qsizetype open = pattern.indexOf(QLatin1Char('{'));
    if (open < 0)
        return {pattern};
    const qsizetype close = pattern.indexOf(QLatin1Char('}'), open);
    if (close < 0)
        return {};
    QStringList out;
    const QString head = pattern.left(open);
    // The rest is expanded first and combined with each choice: "{a,b}c{d,e}" gives acd, ace, bcd
    // and bce. An unterminated brace further on leaves no tails, and so no patterns at all.
    const QStringList tails = ExpandAlternatives(pattern.mid(close + 1));
    for (const QString& choice : pattern.mid(open + 1, close - open - 1).split(QLatin1Char(','))) {
        for (const QString& tail : tails)
            out << head + choice + tail;
    }
    return out;
}

// One field against one brace-free pattern field: "*" keeps a single
// backtrack point, so any address costs at most pattern times text steps.
bool GlobMatches(QStringView pattern, QStringView text)
{
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const QChar pc = pattern[p];
            if (pc == QLatin1Char('*')) {
                // Remembers the star and first lets it stand for nothing. A later star replaces an
                // earlier one, since it can take up whatever the earlier one would have.
                starP = p++;
                starT = t;
                continue;
            }
            if (pc == QLatin1Char('[')) {
                bool matched = false;
                const qsizetype length = SetLength(pattern.mid(p), text[t], matched);
                if (length == 0)
                    return false;
                if (matched) {
                    p += length;
                    ++t;
                    continue;
                }
            } else if (pc == QLatin1Char('?') || pc == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        // Retries from just behind the star with one more character given to it. For "*ab" against
        // "aab", the second "a" fails on "b", the star takes the first "a", and the rest matches.
        p = starP + 1;
        t = ++starT;
    }
    // The text is used up, so only stars, which can match nothing, may remain: "a*" matches "a".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool FieldMatches(QStringView pattern, QStringView text)
{
    // Spares the common brace-free field the string copies that expansion makes.
    if (!pattern.contains(QLatin1Char('{')))
        return GlobMatches(pattern, text);
    for (const QString& each : ExpandAlternatives(pattern.toString())) {
        if (GlobMatches(each, text))
            return true;
    }
    return false;
}

} // namespace

bool PatternMatches(const QString& pattern, const QString& address)
{
    const QList<QStringView> patternFields = QStringView(pattern).split(QLatin1Char('/'));
    const QList<QStringView> addressFields = QStringView(address).split(QLatin1Char('/'));
    if (patternFields.size() != addressFields.size())
        return false;
    for (qsizetype i = 0; i < patternFields.size(); ++i) {
        if (!FieldMatches(patternFields[i], addressFields[i]))
            return false;
    }
    return true;
}

// ===================================================================
// Delegates
// ===================================================================

OSCSocketBase::OSCSocketBase() : mAlive(std::make_shared<char>(0)) {}

OSCSocketBase::~OSCSocketBase() = default;

void OSCSocketBase::AddMethodDelegate(const OSCMethodDelegate& delegate, OSCMethodHandler handler)
{
    // An empty handler is ignored, as calling it in Deliver would throw. The same pattern may be
    // added twice; both handlers then run.
    if (handler)
        mDelegates.push_back({delegate, std::move(handler)});
}

int OSCSocketBase::RemoveMethodDelegate(const QString& address)
{
    const auto before = mDelegates.size();
    std::erase_if(mDelegates, [&](const Entry& e) { return PatternMatches(e.delegate.Name, address); });
    return int(before - mDelegates.size());
}

void OSCSocketBase::Deliver(const std::vector<OSCMethod>& methods)
{
    const std::weak_ptr<char> alive = mAlive;
    for (const OSCMethod& method : methods) {
        // Copies: a handler may change the table or destroy the socket.
        std::vector<Entry> matching;
        // Matched anew for each message: a delegate that a handler adds or removes changes the
        // next message, not the one being delivered.
        for (const Entry& e : mDelegates) {
            if (PatternMatches(e.delegate.Name, method.Address))
                matching.push_back(e);
        }
        if (matching.empty()) {
            // Copied before the call, so the handler may replace this member or destroy the socket
            // while it runs.
            if (const OSCUnhandledHandler unhandled = MethodInvoked)
                unhandled(method.Address, method.Parameters);
        }
        for (const Entry& e : matching) {
            // Tested before each handler, because the earlier one may have destroyed the object
            // the next one belongs with.
            if (alive.expired())
                return;
            e.handler(e.delegate, method.Parameters);
        }
        if (alive.expired())
            return;
    }
}

// ===================================================================
// UDP
// ===================================================================

OSCUDPSocket::OSCUDPSocket() : mSocket(new QUdpSocket)
{
    // Connected without a context object, so Qt would keep calling into this object after its end
    // if the destructor did not disconnect.
    QObject::connect(mSocket, &QUdpSocket::readyRead, [this] { ReadDatagrams(); });
}

OSCUDPSocket::~OSCUDPSocket()
{
    // Closed now so the port is free at once; deleted later, since this may
    // run inside the socket's own read signal.
    QObject::disconnect(mSocket, nullptr, nullptr, nullptr);
    mSocket->close();
    mSocket->deleteLater();
}

int OSCUDPSocket::Bind(const QHostAddress& address, quint16 port)
{
    // Not shared: a port another program holds is reported as in use rather
    // than silently split between the two.
    if (mSocket->bind(address, port, QAbstractSocket::DontShareAddress))
        return SocketErrors::kNoError;
    return SocketErrors::FrameworkCode(mSocket->error());
}

void OSCUDPSocket::SetDestination(const QHostAddress& host, quint16 port)
{
    mDestination = host;
    mDestinationPort = port;
}

QHostAddress OSCUDPSocket::LocalAddress() const { return mSocket->localAddress(); }

quint16 OSCUDPSocket::Port() const { return mSocket->localPort(); }

bool OSCUDPSocket::IsConnected() const { return mSocket->state() == QAbstractSocket::BoundState; }

bool OSCUDPSocket::SendPacket(const QByteArray& packet)
{
    // Port 0 is the unset state of the destination.
    if (mDestination.isNull() || mDestinationPort == 0 || packet.isEmpty() || packet.size() > kMaxUDPPacket)
        return false;
    return mSocket->writeDatagram(packet, mDestination, mDestinationPort) == packet.size();
}

void OSCUDPSocket::ReadDatagrams()
{
    const std::weak_ptr<char> alive = AliveToken();
    QUdpSocket* socket = mSocket;
    // Reads until nothing is pending, because QUdpSocket does not signal again for datagrams left
    // unread. The token is tested first; the local pointer avoids reading a member of a destroyed
    // object.
    while (!alive.expired() && socket->hasPendingDatagrams()) {
        const qint64 size = socket->pendingDatagramSize();
        // A size of -1 becomes an empty buffer instead of a negative length.
        QByteArray packet(qsizetype(std::clamp<qint64>(size, 0, kMaxUDPPacket)), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = socket->readDatagram(packet.data(), packet.size(), &sender);
        if (read < 0 || size > kMaxUDPPacket)
            continue;
        packet.truncate(qsizetype(read));
        std::vector<OSCMethod> methods;
        if (!DecodePacket(packet, methods))
            continue;
        // Only the address is compared, not the port. The tolerant comparison lets an IPv4 peer
        // match when its address arrives in IPv4-mapped IPv6 form.
        if (mPeer.isNull() || sender.isEqual(mPeer, QHostAddress::TolerantConversion)) {
            Deliver(methods);
            continue;
        }
        for (const OSCMethod& method : methods) {
            // Tested for each message, as the handler may have destroyed the socket or cleared
            // this callback. The order matters: the member may be read only while the object
            // lives.
            if (alive.expired() || !ForeignMethodInvoked)
                break;
            const auto foreign = ForeignMethodInvoked;
            foreign(method.Address, method.Parameters, sender);
        }
    }
}

// ===================================================================
// TCP
// ===================================================================

OSCTCPSocket::OSCTCPSocket() : mSocket(new QTcpSocket)
{
    QObject::connect(mSocket, &QTcpSocket::readyRead, [this] { ReadStream(); });
    QObject::connect(mSocket, &QTcpSocket::connected, [this] {
        if (const auto connected = Connected)
            connected();
    });
    QObject::connect(mSocket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        if (const auto report = ErrorOccurred)
            report(SocketErrors::FrameworkCode(error));
    });
}

OSCTCPSocket::~OSCTCPSocket()
{
    QObject::disconnect(mSocket, nullptr, nullptr, nullptr);
    // Comes after the disconnect, so closing cannot call back into an object being destroyed.
    mSocket->abort();
    mSocket->deleteLater();
}

int OSCTCPSocket::Connect(const QHostAddress& host, quint16 port, const QHostAddress& local)
{
    // Port 0 lets the system pick the local port; only the address is fixed.
    if (!local.isNull() && !mSocket->bind(local, 0))
        return SocketErrors::FrameworkCode(mSocket->error());
    mSocket->connectToHost(host, port);
    // Only a failure the socket knows at once counts here; connecting itself
    // goes on in the event loop.
    if (mSocket->state() == QAbstractSocket::UnconnectedState)
        return SocketErrors::FrameworkCode(mSocket->error());
    return SocketErrors::kNoError;
}

bool OSCTCPSocket::IsConnected() const { return mSocket->state() == QAbstractSocket::ConnectedState; }

QHostAddress OSCTCPSocket::RemoteAddress() const { return mSocket->peerAddress(); }

quint16 OSCTCPSocket::Port() const { return mSocket->peerPort(); }

bool OSCTCPSocket::SendPacket(const QByteArray& packet)
{
    // The cap is the one the framers apply on receipt, where SLIP too counts unescaped bytes.
    if (!IsConnected() || packet.isEmpty() || packet.size() > kMaxStreamFrame)
        return false;
    const QByteArray frame = mUseSLIP ? OSCSLIPFramer::Frame(packet) : OSCLengthFramer::Frame(packet);
    // True means the frame was queued in the socket, not that the peer has it.
    return mSocket->write(frame) == frame.size();
}

void OSCTCPSocket::Flush() { mSocket->flush(); }

// Discards what is still queued for sending; Flush beforehand pushes out what the system will take
// without blocking.
void OSCTCPSocket::Close() { mSocket->abort(); }

qsizetype OSCTCPSocket::Buffered() const { return mUseSLIP ? mSLIPFramer.Buffered() : mLengthFramer.Buffered(); }

void OSCTCPSocket::ReadStream()
{
    // In slices, so a flood is framed (and dropped) as it comes instead of
    // being held whole first.
    constexpr qint64 kSlice = 64 * 1024;
    const std::weak_ptr<char> alive = AliveToken();
    QTcpSocket* socket = mSocket;
    while (!alive.expired() && socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->read(kSlice);
        // Without this, a read that yields nothing while bytes are reported would loop forever.
        if (bytes.isEmpty())
            break;
        // One slice may finish several packets or none; the framer keeps the remainder for the
        // next slice or signal.
        const QList<QByteArray> packets = mUseSLIP ? mSLIPFramer.Feed(bytes) : mLengthFramer.Feed(bytes);
        for (const QByteArray& packet : packets) {
            std::vector<OSCMethod> methods;
            // A packet that does not decode is skipped alone; the framing is intact, so the stream
            // goes on.
            if (DecodePacket(packet, methods))
                Deliver(methods);
            if (alive.expired())
                return;
        }
    }
}

} // namespace AduroOSC
