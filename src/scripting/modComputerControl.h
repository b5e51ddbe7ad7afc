#pragma once

#include <QString>
#include <cstdint>

// What scripts do to other programs: raise a program's windows, type a key.
// Works on ComputerControl::Current(); main thread only; reports nothing.
namespace modComputerControl {

// Raises the visible windows of the first running process of that name
// (letter case ignored); nothing when none runs.
void ApplicationWindowToFront(const QString& processName);
// Raises every visible window of the process in window-list order, so the
// last one ends on top.
void ProcessWindowsToFront(int64_t processID);
// Types the first character of the text with the modifiers it needs:
// Shift, Control, Alt down in that order, the key, then up in the same order.
void PressKey(const QString& keyText);

} // namespace modComputerControl
