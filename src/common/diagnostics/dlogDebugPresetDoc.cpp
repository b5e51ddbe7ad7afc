/*
 * Hands out one preset documentation command window at a time and forwards what it dispatches to
 * the current diagnostics host, dropping it when there is no host or no document.
 */
#include "common/diagnostics/dlogDebugPresetDoc.h"

#include "common/diagnostics/IDiagnosticsHost.h"

#include <QPointer>

dlogDebugPresetDoc::dlogDebugPresetDoc()
    : DebugCommandWindow(QStringLiteral("dlogDebugPresetDoc"), QStringLiteral("Preset Documentation Commands"))
{}

dlogDebugPresetDoc* dlogDebugPresetDoc::ImplicitInstance()
{
    static QPointer<dlogDebugPresetDoc> window;
    // A closed window waits for its deletion; it is no longer the open one.
    if (!window || !window->isVisible()) {
        // A closed window not yet destroyed leaves the pointer set; overwriting it here does not
        // delete that window.
        window = new dlogDebugPresetDoc();
        window->show();
    }
    return window;
}

void dlogDebugPresetDoc::Dispatch(const QString& action, const QString& parameter)
{
    IDiagnosticsHost* host = IDiagnosticsHost::Current();
    if (host && host->HasDocument())
        host->PresetDocumentationUserActionDispatch(action, parameter);
}
