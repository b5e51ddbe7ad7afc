#pragma once

class windMain;

// The show window's import log as the current IImportLogSource: registered
// while the window is the current document, detached when it stops being
// one, so a caller still holding the source (a worker mid-append, a log
// window's weak reference) never reaches a window that has gone.
namespace WindMainImportLog {

void Register(windMain& window);
// Takes the window's source away, when it is the registered one.
void Unregister(windMain& window);

} // namespace WindMainImportLog
