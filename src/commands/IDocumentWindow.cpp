#include "commands/IDocumentWindow.h"

namespace {
IDocumentWindow* gCurrent = nullptr;
}

IDocumentWindow* IDocumentWindow::Current() { return gCurrent; }
void IDocumentWindow::SetCurrent(IDocumentWindow* window) { gCurrent = window; }
