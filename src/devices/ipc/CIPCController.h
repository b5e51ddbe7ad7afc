#pragma once

#include "devices/ipc/CIPCPacket.h"
#include "devices/ipc/CIPCSocket.h"
#include "devices/ipc/IPCControllerT.h"

struct CIPCControllerTraits {
    using Socket = CIPCSocket;
    using Packet = CIPCPacket;
    enum class Event { ReplyPoll, RequestPoll, RequestQuit };
    static constexpr const char* kControllerName = "CIPCController";
    static constexpr const char* kSocketName = "CIPCSocket";
    static constexpr const char* kSocketEventPrefix = "CIPCController Event";
    static constexpr const char* kErrorEventPrefix = "CIPCController IPC Socket Error Event";
    static constexpr bool kDisconnectRaisesPollDisconnected = false;
    static constexpr IPCMessageEntry<Event> kServerMessages[] = {{"REPLY_POLL", Event::ReplyPoll}};
    static constexpr IPCMessageEntry<Event> kClientMessages[]
        = {{"REQUEST_POLL", Event::RequestPoll}, {"REQUEST_QUIT", Event::RequestQuit}};
};

// The controller of the cue-trigger helper link (see IPCControllerT). Made
// as it is, it is the client end; the server subclasses fix the role in their
// constructors. Subclasses override the Event_ handlers they need.
class CIPCController : public IPCControllerT<CIPCControllerTraits> {
public:
    using Event = CIPCControllerTraits::Event;
    using IPCControllerT::IPCControllerT;

protected:
    virtual void Event_ReplyPoll(const CIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestPoll(const CIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestQuit(const CIPCPacketPtr& packet) { Q_UNUSED(packet); }

    void RaiseEvent(Event event, const CIPCPacketPtr& packet) override
    {
        switch (event) {
        case Event::ReplyPoll: Event_ReplyPoll(packet); break;
        case Event::RequestPoll: Event_RequestPoll(packet); break;
        case Event::RequestQuit: Event_RequestQuit(packet); break;
        }
    }
};
