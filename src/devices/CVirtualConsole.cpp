#include "devices/CVirtualConsole.h"

namespace VirtualConsole {

CVirtualConsole::CVirtualConsole(int64_t consoleType) : mConsoleType(consoleType) {}

void CVirtualConsole::Reset()
{
    mSelectedChannels.clear();
    mSelectedChannelPointer = -1;
}

void CVirtualConsole::ProcessCommandLine(const QString& line)
{
    (void)line;
    ++mCommandLinesSeen;
}

} // namespace VirtualConsole
