#pragma once

#include "common/modAppGlobals.h"
#include "devices/ipc/IPCLink.h"
#include "platform/runtime/EventGuard.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

// One row of a role's message table: the kind received and the event it raises.
template <typename Event>
struct IPCMessageEntry {
    const char* message;
    Event event;
};

// Drives one helper link over its local socket, one template for both links;
// the traits give the socket and packet classes, the log texts and the two
// message tables (kind to event) of the server and the client role.
//
// The server listens, polls once a second while a peer is connected and tells
// its subclass when the peer stops or starts answering (PollDisconnected,
// PollConnected); the client connects and answers each poll. A lost peer
// (102) or an address in use (105) closes the socket and serves (or joins)
// anew at once; the socket reports a failed listen queued, so a restart never
// nests in the one before. Poll ages are taken from a monotonic clock.
//
// Events go to the subclass: the two poll events through Event_PollConnected
// and Event_PollDisconnected, every message of the tables through
// RaiseEvent, which the named classes turn into their Event_ handlers. The
// peer is another program: kinds are compared exactly, unknown kinds ignored.
//
// Main thread only. Failures are log lines; nothing raises of its own.
template <typename Traits>
class IPCControllerT : public QObject {
public:
    using Socket = typename Traits::Socket;
    using Packet = typename Traits::Packet;
    using PacketPtr = std::shared_ptr<Packet>;
    using Event = typename Traits::Event;

    static constexpr int kPollPeriodMs = 1000;
    static constexpr double ClassVersion = 1.0;

    ~IPCControllerT() override { Close(); }

    // Serves when mIsServer is set, else joins as the client.
    virtual void Initialise()
    {
        if (mIsServer)
            InitialiseAsServer();
        else
            InitialiseAsClient();
    }

    // Hands the packet to the socket while a peer is connected; otherwise the
    // packet is dropped (nothing is queued).
    virtual void SendPacket(const PacketPtr& packet)
    {
        if (mIPCSocket && mConnected)
            mIPCSocket->Send(packet);
    }

    // Ends the link for good: no restart follows.
    virtual void Close()
    {
        CloseIPCSocket();
        if (mIPCPollTimer) {
            mIPCPollTimer->stop();
            mIPCPollTimer->disconnect(this);
            mIPCPollTimer->deleteLater();
            mIPCPollTimer = nullptr;
        }
    }

    bool Connected() const { return mConnected; }
    // The link's socket while one is held (tests, status).
    Socket* IPCSocket() const { return mIPCSocket.data(); }
    bool IsPolling() const { return mIPCPollTimer && mIPCPollTimer->isActive(); }

protected:
    explicit IPCControllerT(QObject* parent = nullptr) : QObject(parent) {}

    virtual void Event_PollConnected() {}
    virtual void Event_PollDisconnected() {}
    // One received message of the role's table, with its packet.
    virtual void RaiseEvent(Event event, const PacketPtr& packet)
    {
        Q_UNUSED(event);
        Q_UNUSED(packet);
    }

    // One tick of the server's poll timer.
    void Handler_IPCPollTimer()
    {
        if (mLastPollReplyTime < mLastPollRequestTime) {
            if (mPollReplied) {
                mPollReplied = false;
                Event_PollDisconnected();
            }
        } else if (!mPollReplied) {
            mPollReplied = true;
            Event_PollConnected();
        }
        auto request = std::make_shared<Packet>();
        if (request->CreateMessagePacket(QStringLiteral("REQUEST_POLL"))) {
            SendPacket(request);
            mLastPollRequestTime = IPCLink::MonotonicNanoseconds();
        }
    }

    bool mIsServer = false;
    // Tests drive the poll check themselves and set a period that never fires.
    int mPollPeriodMs = kPollPeriodMs;

private:
    static void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }
    QString socketEvent() const { return QString::fromLatin1(Traits::kSocketEventPrefix); }
    QString errorEvent() const { return QString::fromLatin1(Traits::kErrorEventPrefix); }

    bool makeSocket()
    {
        CloseIPCSocket();
        auto* socket = new Socket(this);
        if (socket->Path().isEmpty()) {
            socket->deleteLater();
            return false;
        }
        mIPCSocket = socket;
        connect(socket, &Socket::Connected, this,
                EventGuard::Guarded(socketEvent() + QStringLiteral(" - Connected"), [this] { Handler_IPCSocket_Connected(); }));
        socket->OnDisconnected = [this] { Handler_IPCSocket_Disconnected(); };
        socket->OnPacketReceived = [this](const PacketPtr& packet) { ProcessPacket(packet); };
        socket->OnError = [this, socket] { Handler_IPCSocket_Error(socket); };
        return true;
    }

    void InitialiseAsServer()
    {
        if (!makeSocket()) {
            log(QString::fromLatin1(Traits::kControllerName) + QStringLiteral(".InitliseAsServer - Failed to create ")
                + QString::fromLatin1(Traits::kSocketName));
        } else {
            mIPCSocket->Listen();
            mIsServer = true;
            if (mIPCSocket->LastErrorCode() == 0)
                log(QStringLiteral("Listening"));
        }
        if (mIPCPollTimer)
            mIPCPollTimer->deleteLater();
        mIPCPollTimer = new QTimer(this);
        mIPCPollTimer->setInterval(mPollPeriodMs);
        connect(mIPCPollTimer, &QTimer::timeout, this,
                EventGuard::Guarded(QString::fromLatin1(Traits::kControllerName) + QStringLiteral(".Handler_IPCPollTimer"),
                                    [this] { Handler_IPCPollTimer(); }));
        mLastPollRequestTime = IPCLink::MonotonicNanoseconds();
        mLastPollReplyTime = IPCLink::MonotonicNanoseconds();
    }

    void InitialiseAsClient()
    {
        if (!makeSocket()) {
            log(QString::fromLatin1(Traits::kControllerName) + QStringLiteral(".InitliseAsClient - Failed to create ")
                + QString::fromLatin1(Traits::kSocketName));
        } else {
            mIPCSocket->Connect();
            if (mIPCSocket->LastErrorCode() == 0)
                log(QStringLiteral("Connecting..."));
        }
        mLastPollRequestTime = IPCLink::MonotonicNanoseconds();
        mLastPollReplyTime = IPCLink::MonotonicNanoseconds();
    }

    void CloseIPCSocket()
    {
        if (!mIPCSocket)
            return;
        Socket* socket = mIPCSocket;
        mIPCSocket = nullptr;
        socket->OnDisconnected = nullptr;
        socket->OnPacketReceived = nullptr;
        socket->OnError = nullptr;
        socket->disconnect(this);
        socket->CloseIPCSocket();
        // Usually called inside one of the socket's own events.
        socket->deleteLater();
    }

    void Handler_IPCSocket_Connected()
    {
        log(socketEvent() + QStringLiteral(" - Connected"));
        mConnected = true;
        if (mIPCPollTimer)
            mIPCPollTimer->start();
    }

    void Handler_IPCSocket_Disconnected()
    {
        log(socketEvent() + QStringLiteral(" - Disconnected"));
        mConnected = false;
        if (!mIPCPollTimer)
            return;
        mIPCPollTimer->stop();
        if (Traits::kDisconnectRaisesPollDisconnected) {
            // A restarted helper is asked for everything again at its first poll check.
            mPollReplied = false;
            Event_PollDisconnected();
        }
    }

    void Handler_IPCSocket_Error(Socket* socket)
    {
        const int code = socket->LastErrorCode();
        if (code == 102) {
            mConnected = false;
            log(socketEvent() + QStringLiteral(" Error : LostConnection"));
        } else {
            log(socketEvent() + QStringLiteral(" - ") + socket->LastErrorMessage());
        }
        if (code == 0)
            return;
        if (code == 102) {
            mConnected = false;
            log(errorEvent() + QStringLiteral(" : LostConnection"));
            if (!mIsServer && mPollReceived) {
                mPollReceived = false;
                Event_PollDisconnected();
            }
            CloseIPCSocket();
            Initialise();
            return;
        }
        log(errorEvent() + QStringLiteral(" - ") + socket->LastErrorMessage());
        if (code != 105)
            return;
        CloseIPCSocket();
        Initialise();
    }

    void ProcessPacket(const PacketPtr& packet)
    {
        if (!packet)
            return;
        if (mIsServer)
            ProcessPacketServer(packet);
        else
            ProcessPacketClient(packet);
    }

    void ProcessPacketServer(const PacketPtr& packet)
    {
        const QString message = packet->GetMessage();
        for (const auto& entry : Traits::kServerMessages) {
            if (message != QLatin1String(entry.message))
                continue;
            if (message == QLatin1String("REPLY_POLL"))
                mLastPollReplyTime = IPCLink::MonotonicNanoseconds();
            RaiseEvent(entry.event, packet);
            return;
        }
    }

    void ProcessPacketClient(const PacketPtr& packet)
    {
        const QString message = packet->GetMessage();
        for (const auto& entry : Traits::kClientMessages) {
            if (message != QLatin1String(entry.message))
                continue;
            if (message == QLatin1String("REQUEST_POLL")) {
                if (!mPollReceived) {
                    mPollReceived = true;
                    Event_PollConnected();
                }
                auto reply = std::make_shared<Packet>();
                if (reply->CreateMessagePacket(QStringLiteral("REPLY_POLL"))) {
                    SendPacket(reply);
                    mLastPollReplyTime = IPCLink::MonotonicNanoseconds();
                }
            }
            RaiseEvent(entry.event, packet);
            return;
        }
    }

    QPointer<Socket> mIPCSocket;
    QTimer* mIPCPollTimer = nullptr;
    bool mConnected = false;
    int64_t mLastPollRequestTime = 0;
    int64_t mLastPollReplyTime = 0;
    bool mPollReceived = false;
    bool mPollReplied = false;
};
