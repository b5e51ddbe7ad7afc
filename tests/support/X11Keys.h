#pragma once

#include <Qt>

class QWidget;

// Key presses as the X11 window system delivers them, text included: with
// Control held a letter types its control character (Control+C is "\x03",
// Control+A "\x01", Control+V "\x16", Control+M "\r"), Return and the keypad's
// Enter both type "\r", Backspace "\b", Tab "\t", Escape "\x1b", Delete "\x7f",
// the arrows, Home, End and the function keys type nothing. QTest's own key
// clicks give a Control chord the plain letter, which hides a handler that
// reads the chord's text.
namespace X11Keys {

// Sends the press and the release of the key to the widget, as the
// application delivers them (event filters of the widget see both).
// `Qt::Key_Enter` gets the keypad modifier of its own.
void Click(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of the text as a plain key press (digits, letters, ".", " ").
void Type(QWidget* widget, const char* text);

} // namespace X11Keys
