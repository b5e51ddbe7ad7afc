#include "devices/ipc/CArtNetControllerServer.h"

void CArtNetControllerServer::SendCueTriggerEvent(const QString& cueNumber, double cueDuration)
{
    auto packet = std::make_shared<CIPCPacket>();
    if (packet->CreateCueTriggerEventPacket(cueNumber, cueDuration))
        SendPacket(packet);
}
