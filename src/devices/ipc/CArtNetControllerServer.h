#pragma once

#include "devices/ipc/CIPCControllerServer.h"

#include <QString>

#include <memory>

// The cue-trigger server: tells the helper each time a timed cue has run.
// Events made while no helper is connected are lost, not queued.
class CArtNetControllerServer : public CIPCControllerServer {
public:
    using CIPCControllerServer::CIPCControllerServer;

    // The cue's number as the cue list shows it and its planned time in seconds;
    // an empty number sends a bare trigger.
    void SendCueTriggerEvent(const QString& cueNumber, double cueDuration);
};

// App.mArtNetIPCController: the program's one cue-trigger server. Nothing in
// the program makes one, so it stays empty and no cue-trigger event is sent;
// the cue timer and the program's close still ask it. Main thread only.
namespace CueTriggerLink {

CArtNetControllerServer* ArtNetIPCController();
// Takes the server as the program's one (tests; nothing else sets it).
void SetArtNetIPCController(std::unique_ptr<CArtNetControllerServer> server);
// A completed timed cue: its number and its planned time in seconds go to
// the server when there is one.
void CueTimerCompleted(const QString& cueNumber, double cueDuration);
// The program's close: a server there is closed, and kept.
void Close();

} // namespace CueTriggerLink
