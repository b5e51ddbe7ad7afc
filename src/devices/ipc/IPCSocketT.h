#pragma once

#include "common/modAppGlobals.h"
#include "devices/ipc/IPCLink.h"
#include "platform/runtime/EventGuard.h"
#include "platform/network/IPCSocket.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// The local-socket end of a helper link, one template for both links; the
// traits give the socket file's name, the packet class and the log texts.
// It adds to the platform socket a fixed path in the user's application-data
// folder, line framing (one packet is its JSON text and one 0x0A, both ways),
// the error texts in LastErrorMessage and three events for the owner:
// OnDisconnected (before OnError when the peer closed), OnError and
// OnPacketReceived. The owner binds the platform's Connected signal itself.
//
// The peer is another program: bytes are buffered and cut at each 0x0A, each
// line is decoded as UTF-8 on its own, a line over IPCLink::kMaxLineBytes is
// dropped with a log line, and only a line that reads as a valid packet is
// handed on. Qt delivers socket events from the event loop, so no poll timer
// is needed.
//
// Main thread only. Owners end a link with CloseIPCSocket and let the object
// go with deleteLater, since they usually do it inside one of its events.
template <typename Traits>
class IPCSocketT : public IPCSocket {
public:
    using Packet = typename Traits::Packet;
    using PacketPtr = std::shared_ptr<Packet>;

    explicit IPCSocketT(QObject* parent = nullptr) : IPCSocket(parent)
    {
        mSocketFilePath = IPCLink::SocketPath(QString::fromLatin1(Traits::kFileName));
        if (mSocketFilePath.isEmpty()) {
            modAppGlobals::WriteDebugLog(QString::fromLatin1(Traits::kFailedFileText), true);
            return;
        }
        SetPath(mSocketFilePath);
        connect(this, &IPCSocket::DataAvailable, this,
                EventGuard::Guarded(QString::fromLatin1(Traits::kClassName) + QStringLiteral(".Event_DataAvailable"),
                                    [this] { Event_DataAvailable(); }));
        connect(this, &IPCSocket::Error, this,
                EventGuard::Guarded(QString::fromLatin1(Traits::kClassName) + QStringLiteral(".Event_Error"),
                                    [this] { Event_Error(); }));
    }

    static constexpr double ClassVersion = 1.0;
    QString LastErrorMessage() const { return mLastErrorMessage; }

    // Writes a valid packet's JSON text as UTF-8 and one line feed; anything
    // else writes nothing.
    void Send(const PacketPtr& packet)
    {
        if (!packet || !packet->IsValidJSON())
            return;
        Write(packet->GetJSONText().toUtf8() + '\n');
        Flush();
    }

    // Ends the link for good (a new link needs a new socket); the platform's
    // Close removes the socket file when this end listened.
    void CloseIPCSocket()
    {
        mClosed = true;
        Close();
        SetPath(QString());
    }

    std::function<void()> OnDisconnected;
    std::function<void()> OnError;
    std::function<void(const PacketPtr&)> OnPacketReceived;

private:
    void Event_DataAvailable()
    {
        if (BytesAvailable() > 0)
            mReceiveBuffer += ReadAll();
        // A handler that runs an event loop (a message box) lets more bytes in;
        // the scan already running reaches them.
        if (mScanning)
            return;
        // Lines are cut behind a cursor and the buffer shortened once, also when
        // a handler raises: a read of many short lines costs no more than one copy.
        qsizetype start = 0;
        const Consumed consumed{mReceiveBuffer, start, mScanning};
        while (!mClosed) {
            const qsizetype end = mReceiveBuffer.indexOf('\n', start);
            // Qt raises no second DataAvailable while a handler of the first
            // runs, so what came in meanwhile is fetched here.
            if (end < 0 && BytesAvailable() > 0) {
                mReceiveBuffer += ReadAll();
                continue;
            }
            if (mDiscardingLine) {
                // The rest of a line already dropped for its length.
                if (end < 0) {
                    start = mReceiveBuffer.size();
                    return;
                }
                start = end + 1;
                mDiscardingLine = false;
                continue;
            }
            if (end < 0) {
                if (mReceiveBuffer.size() - start > IPCLink::kMaxLineBytes) {
                    dropLongLine();
                    start = mReceiveBuffer.size();
                    mDiscardingLine = true;
                }
                return;
            }
            const qsizetype length = end - start;
            const qsizetype lineStart = start;
            start = end + 1;
            if (length > IPCLink::kMaxLineBytes) {
                dropLongLine();
                continue;
            }
            const auto packet = std::make_shared<Packet>(QString::fromUtf8(mReceiveBuffer.constData() + lineStart, length));
            if (packet->IsValidJSON() && OnPacketReceived)
                OnPacketReceived(packet);
        }
    }

    struct Consumed {
        QByteArray& buffer;
        const qsizetype& start;
        bool& scanning;
        Consumed(QByteArray& b, const qsizetype& s, bool& scan) : buffer(b), start(s), scanning(scan) { scanning = true; }
        ~Consumed()
        {
            buffer.remove(0, start);
            scanning = false;
        }
    };

    void Event_Error()
    {
        mLastErrorMessage = IPCLink::ErrorMessage(LastErrorCode(), Path());
        if (LastErrorCode() == 102 && OnDisconnected)
            OnDisconnected();
        if (OnError)
            OnError();
    }

    void dropLongLine()
    {
        modAppGlobals::WriteDebugLog(
            QString::fromLatin1(Traits::kClassName)
                + QStringLiteral(".Event_DataAvailable - Dropped a line over %1 bytes").arg(IPCLink::kMaxLineBytes),
            true);
    }

private:
    QString mSocketFilePath;
    QString mLastErrorMessage;
    QByteArray mReceiveBuffer;
    bool mDiscardingLine = false;
    bool mScanning = false;
    bool mClosed = false;
};
