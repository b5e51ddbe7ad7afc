/*
 * Cuts a received message after its fourth character; "ABCD" alone leaves the data empty.
 */
#include "common/CIPCCommand.h"

CIPCCommand::CIPCCommand(const QString& message)
{
    if (message.size() > 3) {
        Command = message.left(4);
        Data = message.mid(4);
    }
}

CIPCCommand::CIPCCommand(const QString& command, const QString& data) : Command(command), Data(data) {}
