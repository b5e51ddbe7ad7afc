/*
 * Reads the console back from the show and gives the same pair to the run's context and the
 * window.
 */
#include "imports/IConsoleDataHost.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"

void IConsoleDataHost::TakeShowsConsole(DocContext& ctx)
{
    const auto console = ConsoleDataOps::ReadShowConsole(ctx);
    if (!console)
        return;
    ctx.consoleDataFormat = console->first;
    ctx.consoleControlType = console->second;
    KeepConsole({console->first, console->second});
}
