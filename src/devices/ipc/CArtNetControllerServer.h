#pragma once

#include "devices/ipc/CIPCControllerServer.h"

#include <QString>

// The cue-trigger server: tells the helper each time a timed cue has run.
// Events made while no helper is connected are lost, not queued.
class CArtNetControllerServer : public CIPCControllerServer {
public:
    using CIPCControllerServer::CIPCControllerServer;

    // The cue's number as the cue list shows it and its planned time in seconds;
    // an empty number sends a bare trigger.
    void SendCueTriggerEvent(const QString& cueNumber, double cueDuration);
};
