#include "imports/IConsoleDataHost.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"

void IConsoleDataHost::SetConsoleDataFormat(DocContext& ctx, int64_t format)
{
    ConsoleDataOps::SetConsoleDataFormat(ctx, format);
}

void IConsoleDataHost::SetConsoleControlType(DocContext& ctx, const QString& controlType)
{
    ConsoleDataOps::SetConsoleControlType(ctx, controlType);
}

void IConsoleDataHost::PutConsoleBack(DocContext& ctx, const Console& console)
{
    if (GetConsoleDataFormat() != console.format)
        SetConsoleDataFormat(ctx, console.format);
    if (GetConsoleControlType() != console.controlType)
        SetConsoleControlType(ctx, console.controlType);
}

void IConsoleDataHost::SetProductionInfoLastImportedFileName(DocContext& ctx, const QString& fileName)
{
    ConsoleDataOps::SetProductionInfoLastImportedFileName(ctx, fileName);
}
