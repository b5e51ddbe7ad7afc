/*
 * Fits the shared socket template to the camera link by supplying its packet class, socket file
 * name and log texts.
 */
#pragma once

#include "devices/ipc/CCameraIPCPacket.h"
#include "devices/ipc/IPCSocketT.h"

struct CIPCCameraSocketTraits {
    using Packet = CCameraIPCPacket;
    // Differs from the cue-trigger link's name, keeping the two links apart.
    static constexpr const char* kFileName = "com.kelm.orvane.camerahelper.socket";
    static constexpr const char* kClassName = "CIPCCameraSocket";
    static constexpr const char* kFailedFileText = "CIPC_Camera.Constructor - Failed to create socket file.";
};

// The socket of the camera helper link (see IPCSocketT).
class CIPCCameraSocket : public IPCSocketT<CIPCCameraSocketTraits> {
public:
    using IPCSocketT::IPCSocketT;
};
