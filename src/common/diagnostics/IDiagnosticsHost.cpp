/*
 * Keeps a plain pointer without owning it, so a host must be unregistered before it is destroyed.
 */
#include "common/diagnostics/IDiagnosticsHost.h"

namespace {

IDiagnosticsHost*& registered()
{
    static IDiagnosticsHost* host = nullptr;
    return host;
}

} // namespace

IDiagnosticsHost* IDiagnosticsHost::Current() { return registered(); }

void IDiagnosticsHost::SetCurrent(IDiagnosticsHost* host) { registered() = host; }
