/*
 * Builds key events by hand and checks the text and the numeric code that FwKey derives from each.
 * Key, modifiers and typed text are all inputs, because the text alone does not settle the result:
 * different keys can type the same one. The table runs in one loop, and a text mismatch prints the
 * key and modifiers that caused it.
 */
#include "platform/desktop/FwKey.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Each press with the text X11 gives it, and the key a handler gets.
TEST(FwKey, GivesTheKeyFromTheKeyCodeWhereTheTextSaysMore)
{
    // Ctrl+M and Return both type \r, yet must give m and \r. Ctrl+A types \x01 with or without
    // Shift, so the case of the letter comes from the modifier.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text; // as X11 delivers it
        // Navigation and function keys bring no text and get a control character: Left gives \x1c,
        // and F5 and F12 share \x10. A modifier pressed alone gives an empty text.
        const char* expected;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_A, Qt::AltModifier, "a", "a"},
        // Control chords type control characters; the handler wants the letter.
        {Qt::Key_A, Qt::ControlModifier, "\x01", "a"},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "\x01", "A"},
        {Qt::Key_C, Qt::ControlModifier, "\x03", "c"},
        {Qt::Key_V, Qt::ControlModifier, "\x16", "v"},
        {Qt::Key_M, Qt::ControlModifier, "\r", "m"},
        {Qt::Key_H, Qt::ControlModifier, "\b", "h"},
        {Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b", "["},
        {Qt::Key_Space, Qt::ControlModifier, "", " "},
        {Qt::Key_2, Qt::ControlModifier, "2", "2"},
        // Return and Enter by the key, never by the text they share.
        {Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
        {Qt::Key_Return, Qt::ControlModifier, "\r", "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\x03"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "\b"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "\t"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "\t"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1b"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", "\x7f"},
        {Qt::Key_Left, Qt::NoModifier, "", "\x1c"},
        {Qt::Key_Right, Qt::NoModifier, "", "\x1d"},
        {Qt::Key_Up, Qt::ShiftModifier, "", "\x1e"},
        {Qt::Key_Down, Qt::NoModifier, "", "\x1f"},
        {Qt::Key_Home, Qt::NoModifier, "", "\x01"},
        {Qt::Key_End, Qt::NoModifier, "", "\x04"},
        {Qt::Key_PageUp, Qt::NoModifier, "", "\x0b"},
        {Qt::Key_PageDown, Qt::NoModifier, "", "\x0c"},
        {Qt::Key_F5, Qt::NoModifier, "", "\x10"},
        {Qt::Key_F12, Qt::ShiftModifier, "", "\x10"},
        {Qt::Key_5, Qt::KeypadModifier, "5", "5"},
        {Qt::Key_Eacute, Qt::NoModifier, "\xc3\xa9", "\xc3\xa9"},
        {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
        {Qt::Key_Control, Qt::ControlModifier, "", ""},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(FwKey::Text(event), expected) << std::hex << c.key << " " << c.modifiers.toInt();
        // The code is the first code point, not the first byte: \xc3\xa9 is one character, 0xE9.
        // Empty text gives 0 and must not reach first().
        EXPECT_EQ(FwKey::Code(event), expected.isEmpty() ? 0 : int64_t(expected.toUcs4().first())) << std::hex << c.key;
    }
}

} // namespace
