/*
 * Forwards one fixed command string to the current document's console patch view, if there is one.
 */
#include "commands/ConsolePatchViewRefresh.h"

#include "commands/IDocumentWindow.h"

namespace ConsolePatchViewRefresh {

void Send()
{
    if (IDocumentWindow* document = IDocumentWindow::Current())
        document->ConsolePatchViewDispatch(QStringLiteral("Command Display Console Profile List"));
}

} // namespace ConsolePatchViewRefresh
