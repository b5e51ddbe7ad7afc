#pragma once

#include <QString>
#include <cstdint>

class QKeyEvent;

// The key text a key press delivers to key triggers, one form for the main
// window's trigger and the trigger capture: function keys give character 16,
// Backspace 8, Return and Enter 13, the arrows 28 to 31, and a letter held
// with Control the letter itself (modifiers are no part of a trigger).
// Empty for a press that delivers no character (a modifier key alone).
QString ScriptKeyText(const QKeyEvent& event);
// The code of the key text's first character; 0 when it is empty.
int64_t ScriptKeyCode(const QKeyEvent& event);
