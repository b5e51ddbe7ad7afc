#include "scripting/ScriptKeys.h"

#include "platform/widgets/FwListBox.h"

#include <QKeyEvent>

QString ScriptKeyText(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QString(QChar(16));
    // Control turns a letter's text into a control character: the trigger
    // wants the letter, as without Control.
    if (key >= Qt::Key_A && key <= Qt::Key_Z && (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const QChar letter(char16_t(u'a' + (key - Qt::Key_A)));
        return QString(event.modifiers() & Qt::ShiftModifier ? letter.toUpper() : letter);
    }
    return FwListBox::KeyText(event);
}

int64_t ScriptKeyCode(const QKeyEvent& event)
{
    const QList<uint> codes = ScriptKeyText(event).left(2).toUcs4();
    return codes.isEmpty() ? 0 : int64_t(codes.first());
}
