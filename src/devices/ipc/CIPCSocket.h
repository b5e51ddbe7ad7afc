/*
 * Fits the shared socket template to the cue-trigger link by supplying its packet class, socket
 * file name and log texts.
 */
#pragma once

#include "devices/ipc/CIPCPacket.h"
#include "devices/ipc/IPCSocketT.h"

struct CIPCSocketTraits {
    using Packet = CIPCPacket;
    // Must not equal the camera link's name, or the links would collide.
    static constexpr const char* kFileName = "com.kelm.orvane.ipc.socket";
    static constexpr const char* kClassName = "CIPCSocket";
    static constexpr const char* kFailedFileText = "CIPCSocket.Constructor - Failed to create socket file.";
};

// The socket of the cue-trigger helper link (see IPCSocketT).
class CIPCSocket : public IPCSocketT<CIPCSocketTraits> {
public:
    using IPCSocketT::IPCSocketT;
};
