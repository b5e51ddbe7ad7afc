/*
 * Holds a console's channel selection, which Reset empties, moving the pointer back to -1, and
 * counts the command lines it is given.
 */
#include "devices/CVirtualConsole.h"

namespace VirtualConsole {

CVirtualConsole::CVirtualConsole(int64_t consoleType)
    : CMessageSubject(QStringLiteral("VirtualConsole.CVirtualConsole")), mConsoleType(consoleType)
{}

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
