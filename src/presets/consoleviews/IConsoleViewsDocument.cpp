/*
 * Gives null also when the current window doesn't implement this interface.
 */
#include "presets/consoleviews/IConsoleViewsDocument.h"

#include "commands/IDocumentWindow.h"

IConsoleViewsDocument* IConsoleViewsDocument::Current()
{
    return dynamic_cast<IConsoleViewsDocument*>(IDocumentWindow::Current());
}
