/*
 * Builds key events whose text fits the key and its modifiers and sends them straight to a widget,
 * bypassing the window system. Press and release go through one helper, so both carry the same
 * text and modifiers.
 */
#include "support/X11Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace X11Keys {

namespace {

QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Tested before Shift, so Control+Shift+C still types 3, from C - A + 1.
        if (modifiers.testFlag(Qt::ControlModifier))
            return QString(QChar(char16_t(key - Qt::Key_A + 1)));
        return QString(QChar(char16_t((shift ? 'A' : 'a') + (key - Qt::Key_A))));
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    default: break;
    }
    // Qt's codes for these keys equal their ASCII codes.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(char16_t(key)));
    return {};
}

void send(QWidget* widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    QKeyEvent event(type, key, modifiers, textOf(key, modifiers));
    QApplication::sendEvent(widget, &event);
}

} // namespace

void Click(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    send(widget, QEvent::KeyPress, key, modifiers);
    send(widget, QEvent::KeyRelease, key, modifiers);
}

void Type(QWidget* widget, const char* text)
{
    for (const char* c = text; *c; ++c) {
        // Qt has one code per letter, the upper-case one: 'b' is sent as Key_B alone and 'B' as
        // Key_B with Shift, and textOf restores the case.
        const char up = (*c >= 'a' && *c <= 'z') ? char(*c - 'a' + 'A') : *c;
        Click(widget, Qt::Key(up), (*c >= 'A' && *c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

} // namespace X11Keys
