/*
 * Turns the text kind of each message on the camera helper link into a call of one virtual
 * handler. The base template compares a received packet's kind with the table of its own role, and
 * a match goes to RaiseEvent, whose switch calls the handler with that same packet. The base also
 * runs the polling, so subclasses learn whether the peer answers through Event_PollConnected and
 * Event_PollDisconnected. A new message needs an enumerator, a row in the table of the receiving
 * role, a handler and a case in the switch.
 */
#pragma once

#include "devices/ipc/CCameraIPCPacket.h"
#include "devices/ipc/CIPCCameraSocket.h"
#include "devices/ipc/IPCControllerT.h"

// Read at compile time by IPCControllerT. Packet must be the class that the socket's own traits
// name, because the controller passes its packets straight to the socket's Send and takes received
// ones from it.
struct CIPCCameraControllerTraits {
    using Socket = CIPCCameraSocket;
    using Packet = CCameraIPCPacket;
    // One enum serves both roles, and the tables decide which values a role can raise. Only the
    // text kinds travel over the link, so the order and numbers here can change without breaking
    // the peer.
    enum class Event {
        RequestDeviceConnect,
        RequestDeviceDisconnect,
        RequestGetFrameworkList,
        RequestGetDeviceList,
        RequestGetFramework,
        RequestPoll,
        RequestSetFramework,
        RequestTakePicture,
        ReplyGetDeviceList,
        ReplyGetFramework,
        ReplyGetFrameworkList,
        ReplyPoll,
        RequestQuit,
        RequestGetClientVersion,
        ReplyGetClientVersion,
        ReplySetFramework,
        RequestSetDownloadFolder,
        EventFileDownloaded,
        EventDeviceAdded,
        EventDeviceRemoved,
        EventDeviceConnected,
        EventDeviceDisconnected,
        EventCaptureFailed,
    };
    // Starts the log line when no socket could be made, together with kSocketName: "Failed to
    // create CIPCCameraSocket" for example.
    static constexpr const char* kControllerName = "CIPCCameraController";
    static constexpr const char* kSocketName = "CIPCCameraSocket";
    // The base appends the event to this, giving "CIPCCameraSocket Event - Connected", and uses
    // that same text as the name of the guard around the connected handler.
    static constexpr const char* kSocketEventPrefix = "CIPCCameraSocket Event";
    // Used for error codes other than 0, in a second line after the one with the socket prefix.
    // Code 102 gives " : LostConnection" after it, the others " - " and the socket's message.
    static constexpr const char* kErrorEventPrefix = "CIPCCameraController IPC Socket Error Event";
    // The camera server tells camera control at once when the helper goes.
    static constexpr bool kDisconnectRaisesPollDisconnected = true;
    // The replies and events the program (the server) takes from the helper.
    static constexpr IPCMessageEntry<Event> kServerMessages[] = {
        {"EVENT_DEVICE_ADDED", Event::EventDeviceAdded},
        {"EVENT_DEVICE_REMOVED", Event::EventDeviceRemoved},
        {"EVENT_FILE_DOWNLOADED", Event::EventFileDownloaded},
        {"EVENT_DEVICE_CONNECTED", Event::EventDeviceConnected},
        {"EVENT_DEVICE_DISCONNECTED", Event::EventDeviceDisconnected},
        {"EVENT_CAPTURE_FAILED", Event::EventCaptureFailed},
        {"REPLY_GET_DEVICE_LIST", Event::ReplyGetDeviceList},
        {"REPLY_GET_CLIENT_VERSION", Event::ReplyGetClientVersion},
        {"REPLY_GET_FRAMEWORK", Event::ReplyGetFramework},
        {"REPLY_GET_FRAMEWORK_LIST", Event::ReplyGetFrameworkList},
        {"REPLY_POLL", Event::ReplyPoll},
        {"REPLY_SET_FRAMEWORK", Event::ReplySetFramework},
    };
    // The requests the helper (the client) takes from the program; the
    // get-framework request is spelled so at both ends.
    static constexpr IPCMessageEntry<Event> kClientMessages[] = {
        {"REQUEST_DEVICE_CONNECT", Event::RequestDeviceConnect},
        {"REQUEST_DEVICE_DISCONNECT", Event::RequestDeviceDisconnect},
        {"REQUEST_GET_CLIENT_VERSION", Event::RequestGetClientVersion},
        {"REQUEST_GET_DEVICE_LIST", Event::RequestGetDeviceList},
        {"REQUEST_GET_FRAMESWORK", Event::RequestGetFramework},
        {"REQUEST_GET_FRAMEWORK_LIST", Event::RequestGetFrameworkList},
        {"REQUEST_POLL", Event::RequestPoll},
        {"REQUEST_SET_DOWNLOAD_FOLDER", Event::RequestSetDownloadFolder},
        {"REQUEST_SET_FRAMEWORK", Event::RequestSetFramework},
        {"REQUEST_TAKE_PICTURE", Event::RequestTakePicture},
        {"REQUEST_QUIT", Event::RequestQuit},
    };
};

// The controller of the camera helper link (see IPCControllerT). Made as it
// is, it is the client end (the helper's side); the program's camera server
// subclass sets mIsServer in its constructor. Subclasses override the Event_
// handlers they need; every other message raises nothing.
class CIPCCameraController : public IPCControllerT<CIPCCameraControllerTraits> {
public:
    using Event = CIPCCameraControllerTraits::Event;
    using IPCControllerT::IPCControllerT;

protected:
    // The packet's device may be null here, since a request built without a device has no "device"
    // key.
    virtual void Event_RequestDeviceConnect(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestDeviceDisconnect(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestGetFrameworkList(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestGetDeviceList(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestGetFramework(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    // The base has already tried to send REPLY_POLL when this runs, so an override must not answer
    // again. On the first poll Event_PollConnected also comes before it.
    virtual void Event_RequestPoll(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestSetFramework(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestTakePicture(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    // A list of the wrong type reads as missing, so an empty device list does not prove that the
    // helper sent an empty one.
    virtual void Event_ReplyGetDeviceList(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_ReplyGetFramework(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_ReplyGetFrameworkList(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    // The base stamps the reply time before this call, so polling works without an override.
    // Event_PollConnected does not come from here but from the next timer tick: with a request at
    // 1000 ms and its reply at 1003 ms, the tick near 2000 ms finds the reply newer and raises it.
    virtual void Event_ReplyPoll(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    // The base does nothing for this request beyond raising it. The link stays open and the
    // program keeps running unless an override acts.
    virtual void Event_RequestQuit(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestGetClientVersion(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_ReplyGetClientVersion(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_ReplySetFramework(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_RequestSetDownloadFolder(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_EventFileDownloaded(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_EventDeviceAdded(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_EventDeviceRemoved(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_EventDeviceConnected(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    // Sent by a helper that is still connected. The loss of the helper itself arrives through
    // Event_PollDisconnected instead.
    virtual void Event_EventDeviceDisconnected(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }
    virtual void Event_EventCaptureFailed(const CCameraIPCPacketPtr& packet) { Q_UNUSED(packet); }

    // Called by the base once a kind has matched. The packet is not null, because ProcessPacket
    // drops null ones first. The role is not checked again here: a server gets no request events
    // only because its table has no rows for them.
    void RaiseEvent(Event event, const CCameraIPCPacketPtr& packet) override
    {
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point out a missing case. At run time such an event would be dropped without a log line.
        switch (event) {
        case Event::RequestDeviceConnect: Event_RequestDeviceConnect(packet); break;
        case Event::RequestDeviceDisconnect: Event_RequestDeviceDisconnect(packet); break;
        case Event::RequestGetFrameworkList: Event_RequestGetFrameworkList(packet); break;
        case Event::RequestGetDeviceList: Event_RequestGetDeviceList(packet); break;
        case Event::RequestGetFramework: Event_RequestGetFramework(packet); break;
        case Event::RequestPoll: Event_RequestPoll(packet); break;
        case Event::RequestSetFramework: Event_RequestSetFramework(packet); break;
        case Event::RequestTakePicture: Event_RequestTakePicture(packet); break;
        case Event::ReplyGetDeviceList: Event_ReplyGetDeviceList(packet); break;
        case Event::ReplyGetFramework: Event_ReplyGetFramework(packet); break;
        case Event::ReplyGetFrameworkList: Event_ReplyGetFrameworkList(packet); break;
        case Event::ReplyPoll: Event_ReplyPoll(packet); break;
        case Event::RequestQuit: Event_RequestQuit(packet); break;
        case Event::RequestGetClientVersion: Event_RequestGetClientVersion(packet); break;
        case Event::ReplyGetClientVersion: Event_ReplyGetClientVersion(packet); break;
        case Event::ReplySetFramework: Event_ReplySetFramework(packet); break;
        case Event::RequestSetDownloadFolder: Event_RequestSetDownloadFolder(packet); break;
        case Event::EventFileDownloaded: Event_EventFileDownloaded(packet); break;
        case Event::EventDeviceAdded: Event_EventDeviceAdded(packet); break;
        case Event::EventDeviceRemoved: Event_EventDeviceRemoved(packet); break;
        case Event::EventDeviceConnected: Event_EventDeviceConnected(packet); break;
        case Event::EventDeviceDisconnected: Event_EventDeviceDisconnected(packet); break;
        case Event::EventCaptureFailed: Event_EventCaptureFailed(packet); break;
        }
    }
};
