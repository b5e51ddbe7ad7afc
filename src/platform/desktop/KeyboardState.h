#pragma once

#include <Qt>
#include <optional>

// The modifier keys a handler acts on. A handler of an input event (a menu
// choice, a click, a drag step, a key press) reads the keys that came with
// that event, as the window system reported them when it happened: a poll of
// the keyboard when the handler gets round to it can already see the key
// released (a busy moment, a remote or scripted session), and the user's
// Alt-click would then do the plain click's work. Only a reader that runs
// outside any input event (a timer) polls the keys held down now. Alt is the
// Option key where the platform has one. Main thread only.
namespace KeyboardState {

// The keys of the input event being delivered; between events, those of the
// last one (the framework's synchronous key state).
Qt::KeyboardModifiers OfEvent();
bool IsShiftDown();
bool IsAltDown();

// The keys held down at this moment, asked of the window system.
Qt::KeyboardModifiers Live();

// Replace the answers (tests); none goes back to the window system.
void SetEventKeys(std::optional<Qt::KeyboardModifiers> keys);
void SetShiftDown(std::optional<bool> down);
void SetLiveKeys(std::optional<Qt::KeyboardModifiers> keys);

} // namespace KeyboardState
