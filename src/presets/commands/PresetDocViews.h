#pragma once

#include <QString>

class IPresetDocumentationView;
class ISwapOutView;

// The preset documentation commands reach the views afresh at every step
// through the open show's window and keep no reference to either.
namespace PresetDocViews {

// The views of the open show's window; null when the window has none. No
// show open raises the nil-object exception naming `who`.
IPresetDocumentationView* Presets(const QString& who);
ISwapOutView* SwapOut(const QString& who);

} // namespace PresetDocViews
