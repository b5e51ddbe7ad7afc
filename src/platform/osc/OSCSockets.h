#pragma once

#include "platform/osc/OSCCodec.h"

#include <QHostAddress>
#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;
class QUdpSocket;

// The OSC sockets under the console link: a UDP one and a TCP one, each with
// its table of method delegates and a catch-all for what no delegate takes.
// Received packets are decoded whole (OSCCodec), so nothing malformed reaches
// a handler. Main thread only; a handler may close or destroy the socket that
// called it, and the rest of that packet is then dropped.
namespace AduroOSC {

// Whether an OSC address pattern matches an address: the same number of
// "/"-separated fields, each matched on its own ("*" any run, "?" any one
// character, "[a-z]" or "[!a]" a set, "{a,b}" alternatives).
bool PatternMatches(const QString& pattern, const QString& address);

// A registered delegate is called with itself: its Name is the pattern it was
// registered under, not the incoming address.
using OSCMethodHandler = std::function<void(const OSCMethodDelegate& delegate, const QList<OSCParameter>& parameters)>;
using OSCUnhandledHandler = std::function<void(const QString& address, const QList<OSCParameter>& parameters)>;

class OSCSocketBase {
public:
    OSCSocketBase();
    virtual ~OSCSocketBase();
    OSCSocketBase(const OSCSocketBase&) = delete;
    OSCSocketBase& operator=(const OSCSocketBase&) = delete;

    void AddMethodDelegate(const OSCMethodDelegate& delegate, OSCMethodHandler handler);
    // Removes every delegate whose pattern matches the text taken as an
    // address; returns how many went.
    int RemoveMethodDelegate(const QString& address);
    qsizetype MethodDelegateCount() const { return qsizetype(mDelegates.size()); }

    // A received message that matches no delegate.
    OSCUnhandledHandler MethodInvoked;

    // Delivers the messages as if they had been received (every matching
    // delegate in the order added, else MethodInvoked).
    void Deliver(const std::vector<OSCMethod>& methods);

protected:
    // Expires when the socket is destroyed; a receive loop checks it after
    // each handler.
    std::weak_ptr<char> AliveToken() const { return mAlive; }

private:
    struct Entry {
        OSCMethodDelegate delegate;
        OSCMethodHandler handler;
    };
    std::vector<Entry> mDelegates;
    std::shared_ptr<char> mAlive;
};

class OSCUDPSocket : public OSCSocketBase {
public:
    OSCUDPSocket();
    ~OSCUDPSocket() override;

    // Binds the local end without sharing the port; 0 or the framework code
    // (SocketErrors).
    int Bind(const QHostAddress& address, quint16 port);
    void SetDestination(const QHostAddress& host, quint16 port);
    QHostAddress DestinationIP() const { return mDestination; }
    quint16 DestinationPort() const { return mDestinationPort; }
    QHostAddress LocalAddress() const;
    quint16 Port() const;
    // Bound.
    bool IsConnected() const;

    // With a peer set, packets from any other sender skip the delegates and go
    // to ForeignMethodInvoked (dropped without one).
    void SetPeer(const QHostAddress& peer) { mPeer = peer; }
    std::function<void(const QString& address, const QList<OSCParameter>& parameters, const QHostAddress& sender)>
        ForeignMethodInvoked;

    // One datagram to the destination; false, with nothing sent, without a
    // destination or for a packet larger than a datagram can carry.
    bool SendPacket(const QByteArray& packet);
    bool Send(const OSCMethod& method) { return SendPacket(method.Encode()); }

private:
    void ReadDatagrams();

    QUdpSocket* mSocket;
    QHostAddress mDestination;
    quint16 mDestinationPort = 0;
    QHostAddress mPeer;
};

class OSCTCPSocket : public OSCSocketBase {
public:
    OSCTCPSocket();
    ~OSCTCPSocket() override;

    // SLIP (OSC 1.1) instead of 4-byte length prefixes (OSC 1.0); set before
    // Connect.
    void SetUseSLIP(bool on) { mUseSLIP = on; }
    bool UseSLIP() const { return mUseSLIP; }

    // Starts connecting, leaving from the local address when one is given.
    // 0, or the framework code of what fails at once; a refusal arrives later
    // through ErrorOccurred.
    int Connect(const QHostAddress& host, quint16 port, const QHostAddress& local = QHostAddress());
    bool IsConnected() const;
    QHostAddress RemoteAddress() const;
    // The peer's port.
    quint16 Port() const;

    std::function<void()> Connected;
    // The framework code (SocketErrors) of an error the connection reported.
    std::function<void(int code)> ErrorOccurred;

    // One packet in the link's framing; false, with nothing sent, while not
    // connected or for a packet above the stream frame cap.
    bool SendPacket(const QByteArray& packet);
    bool Send(const OSCMethod& method) { return SendPacket(method.Encode()); }
    void Flush();
    void Close();
    // Bytes of an unfinished frame held (never above the frame cap).
    qsizetype Buffered() const;

private:
    void ReadStream();

    QTcpSocket* mSocket;
    bool mUseSLIP = false;
    OSCLengthFramer mLengthFramer;
    OSCSLIPFramer mSLIPFramer;
};

} // namespace AduroOSC
