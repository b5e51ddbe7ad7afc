#pragma once

#include <QString>
#include <cstdint>

class QKeyEvent;

// The key of a key press as the framework's key handlers take it: one
// character, from the key code wherever the platform's text says more than
// the key. Return is character 13 and Enter (the keypad key) 3, Backspace 8,
// Tab and Shift+Tab 9, Escape 27, the arrows 28 left to 31 down, Delete 127,
// Home 1, End 4, Page Up 11, Page Down 12, and every function key 16. A key
// pressed with the menu-shortcut modifier (Control, the Command key where the
// platform has one) is the character on the key, a letter in lower case or,
// with Shift, upper case: the window system turns Control+C into character 3
// and Control+M into 13, and a handler would take them for Enter and Return.
// The handler tells the chord from the plain key by the event's modifiers.
// Every other key is the text it typed. Empty for a key that types nothing
// (a modifier alone). Any thread.
namespace FwKey {

QString Text(const QKeyEvent& event);
// The code of the first character of Text; 0 when it is empty.
int64_t Code(const QKeyEvent& event);

} // namespace FwKey
