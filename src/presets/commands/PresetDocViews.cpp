/*
 * Asks the open window for the view on each call, so no pointer is cached here between steps.
 */
#include "presets/commands/PresetDocViews.h"

#include "commands/IDocumentWindow.h"

namespace PresetDocViews {

IPresetDocumentationView* Presets(const QString& who) { return IDocumentWindow::Require(who).viewPresetDocumentation(); }

ISwapOutView* SwapOut(const QString& who) { return IDocumentWindow::Require(who).viewSwapOut(); }

} // namespace PresetDocViews
