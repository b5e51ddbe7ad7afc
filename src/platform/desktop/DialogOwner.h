#pragma once

#include <functional>

class QWidget;

// The window a dialog or box stands over when the code that opens it holds no
// window of its own. While a modal dialog or a file chooser closes, no window of
// ours is active (with no window manager, until the user clicks one), so the
// active window alone would leave the next box in the middle of the screen; the
// window the user worked in before is the one it belongs to. Main thread only.
namespace DialogOwner {

// The active window, or the window the user has pressed the mouse in since it
// became active (one whose menu bar was used); else the modal window in use; else
// the window that was active last and is still shown (the one that opened a
// dialog that has just closed); else the show's main window; else none.
QWidget* Current();

// The window of `wanted` while it is shown; else the nearest shown window it
// belongs to (a dialog that asks before it is on screen); else Current().
QWidget* Shown(QWidget* wanted);

// The show's main window while one is shown, else Current(): for the dialogs
// that stand over the main window whichever window opened them.
QWidget* MainWindow();

// Has `dialog`, which has no parent, stand over `owner` (Current() when none is
// named): its window is transient for the owner's, so it stays above it, and it
// opens centred on the owner. A dialog with a parent is left to Qt, which centres
// it on that parent, and so is one already on screen. Call right before the
// dialog shows.
void StandOver(QWidget* dialog, QWidget* owner = nullptr);

// Where the show's main window is found; the program registers it at start-up.
// An empty provider: no main window.
void SetMainWindowProvider(std::function<QWidget*()> provider);

// A window the user is to work in next, one that has just come up (a new show
// window): it counts as the window last worked in, and it is made active when
// no window of ours is and no modal window is up. With no window manager
// nothing else gives it the keyboard.
void WorkIn(QWidget* window);

// Starts following which window the user works in, so that Current() knows the
// window that opened a dialog after the dialog has closed, and so that once a
// modal window of ours has closed with no window of ours active, that window
// is made active again: with no window manager nothing else gives the
// keyboard back, and the shortcuts would do nothing until the user clicks.
// Called at start-up; calling it again does nothing.
void Install();

} // namespace DialogOwner
