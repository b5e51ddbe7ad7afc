#include "devices/ipc/CArtNetControllerServer.h"

void CArtNetControllerServer::SendCueTriggerEvent(const QString& cueNumber, double cueDuration)
{
    auto packet = std::make_shared<CIPCPacket>();
    if (packet->CreateCueTriggerEventPacket(cueNumber, cueDuration))
        SendPacket(packet);
}

namespace CueTriggerLink {
namespace {

std::unique_ptr<CArtNetControllerServer>& held()
{
    static std::unique_ptr<CArtNetControllerServer> server;
    return server;
}

} // namespace

CArtNetControllerServer* ArtNetIPCController() { return held().get(); }

void SetArtNetIPCController(std::unique_ptr<CArtNetControllerServer> server) { held() = std::move(server); }

void CueTimerCompleted(const QString& cueNumber, double cueDuration)
{
    if (CArtNetControllerServer* server = ArtNetIPCController())
        server->SendCueTriggerEvent(cueNumber, cueDuration);
}

void Close()
{
    if (CArtNetControllerServer* server = ArtNetIPCController())
        server->Close();
}

} // namespace CueTriggerLink
