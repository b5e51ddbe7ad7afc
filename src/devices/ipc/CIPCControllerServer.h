#pragma once

#include "devices/ipc/CIPCController.h"

// The cue-trigger link's controller fixed to the serving role: Initialise
// always listens. The poll events change nothing here, whatever the state.
class CIPCControllerServer : public CIPCController {
public:
    explicit CIPCControllerServer(QObject* parent = nullptr);

    static constexpr double ServerClassVersion = 1.0;

protected:
    void Event_PollConnected() override {}
    void Event_PollDisconnected() override {}
};
