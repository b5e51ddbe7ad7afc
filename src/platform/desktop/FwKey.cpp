/*
 * Turns a key press into the framework's text and its numeric code. Text tries the named keys
 * first, then the key itself while Control is held, then the text Qt supplies; Code is the first
 * code point of that result, or 0 when it is empty.
 */
#include "platform/desktop/FwKey.h"

#include <QKeyEvent>

namespace FwKey {

namespace {

QString character(int code) { return QString(QChar(char16_t(code))); }

// The framework's code of a key that names no character of its own, or 0.
int namedKey(int key)
{
    switch (key) {
    case Qt::Key_Return: return 13;
    case Qt::Key_Enter: return 3;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Delete: return 127;
    case Qt::Key_Home: return 1;
    case Qt::Key_End: return 4;
    case Qt::Key_PageUp: return 11;
    case Qt::Key_PageDown: return 12;
    // All function keys share the one code 16, so the result cannot tell F1 from F2.
    default: return key >= Qt::Key_F1 && key <= Qt::Key_F35 ? 16 : 0;
    }
}

bool isControlCharacter(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

} // namespace

QString Text(const QKeyEvent& event)
{
    const int key = event.key();
    if (const int named = namedKey(key))
        return character(named);
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // With Control held Qt's text can be a control character, so the key is used: Ctrl+Shift+C
    // gives 'A' + 2, which is 'C'.
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return character((modifiers.testFlag(Qt::ShiftModifier) ? u'A' : u'a') + (key - Qt::Key_A));
        if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
            return character(key);
    }
    const QString text = event.text();
    for (QChar c : text)
        if (isControlCharacter(c))
            return {};
    return text;
}

int64_t Code(const QKeyEvent& event)
{
    // Two UTF-16 units are enough for a surrogate pair, so a character above U+FFFF yields its
    // full code point.
    const QList<uint> codes = Text(event).left(2).toUcs4();
    return codes.isEmpty() ? 0 : int64_t(codes.first());
}

} // namespace FwKey
