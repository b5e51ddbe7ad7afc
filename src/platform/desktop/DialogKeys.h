#pragma once

class QAbstractButton;
class QWidget;

// Return and Escape as the framework's windows take them: Return presses the
// window's default button and Escape its cancel button, each as a click would
// (its clicked handlers run); a window with no such button, or with the button
// disabled or hidden, ignores the key. A QDialog would otherwise reject itself on
// Escape, and a focused push button would take Return for itself. Keys that a
// control uses (Return in a multi-line field, Escape in an open popup) never
// reach the window and stay the control's. Main thread only.
namespace DialogKeys {

// Either button may be null: that key then does nothing. Turns off every push
// button's auto-default, so only `defaultButton` answers Return, and marks it
// as the default button.
void Set(QWidget* window, QAbstractButton* defaultButton, QAbstractButton* cancelButton);

} // namespace DialogKeys
