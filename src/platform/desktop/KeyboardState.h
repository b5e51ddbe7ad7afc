#pragma once

#include <optional>

// The live state of the modifier keys, as the framework's asynchronous key
// test answers it. Tests set the answer; the real one asks the window system.
// Main thread only.
namespace KeyboardState {

bool IsShiftDown();
// Replaces the answer (tests); none asks the window system again.
void SetShiftDown(std::optional<bool> down);

} // namespace KeyboardState
