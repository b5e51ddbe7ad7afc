/*
 * Keeps one process-wide window pointer, which Current returns even when null and Require turns
 * into an exception when null.
 */
#include "commands/IDocumentWindow.h"

#include "platform/runtime/OrvException.h"

namespace {
// Not owned; whoever registers a window must reset this before destroying it.
IDocumentWindow* gCurrent = nullptr;
}

IDocumentWindow* IDocumentWindow::Current() { return gCurrent; }
void IDocumentWindow::SetCurrent(IDocumentWindow* window) { gCurrent = window; }

IDocumentWindow& IDocumentWindow::Require(const QString& who)
{
    if (!gCurrent)
        throw NilObjectException(who + QStringLiteral(" - no show is open"));
    return *gCurrent;
}
