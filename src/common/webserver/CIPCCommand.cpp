#include "common/webserver/CIPCCommand.h"

CIPCCommand::CIPCCommand(const QString& message)
{
    // QString counts UTF-16 units: walk code points, so a surrogate pair is
    // never cut in two.
    qsizetype split = 0;
    int characters = 0;
    while (split < message.size() && characters < 4) {
        const bool pair
            = message.at(split).isHighSurrogate() && split + 1 < message.size() && message.at(split + 1).isLowSurrogate();
        split += pair ? 2 : 1;
        ++characters;
    }
    if (characters < 4)
        return;
    Command = message.left(split);
    Data = message.mid(split);
}

CIPCCommand::CIPCCommand(const QString& command, const QString& data) : Command(command), Data(data) {}
