/*
 * Keeps at most one visible cue list command window and passes a dispatched action and its
 * parameter on to the current diagnostics host if that host has a document.
 */
#include "common/diagnostics/dlogDebugCueList.h"

#include "common/diagnostics/IDiagnosticsHost.h"

#include <QPointer>

dlogDebugCueList::dlogDebugCueList() : DebugCommandWindow(QStringLiteral("dlogDebugCueList"), QStringLiteral("Cue List Commands"))
{}

dlogDebugCueList* dlogDebugCueList::ImplicitInstance()
{
    // QPointer becomes null once Qt destroys the window, so this static never dangles.
    static QPointer<dlogDebugCueList> window;
    // A closed window waits for its deletion; it is no longer the open one.
    if (!window || !window->isVisible()) {
        window = new dlogDebugCueList();
        window->show();
    }
    return window;
}

void dlogDebugCueList::Dispatch(const QString& action, const QString& parameter)
{
    IDiagnosticsHost* host = IDiagnosticsHost::Current();
    if (host && host->HasDocument())
        host->CueListUserActionDispatch(action, parameter);
}
