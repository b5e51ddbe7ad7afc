/*
 * Runs a modal window that turns one key press into a decimal character code. A press comes in
 * through event or keyPressEvent, which stores its modifiers and platform code and passes its text
 * to Event_KeyDown. That method either shows a refusal and leaves the window open, or stores the
 * code and accepts the dialog, which ends the exec call in CaptureKeyboard. Cancelling ends the
 * same call with an empty result.
 */
#include "scripting/dlogCaptureScriptTrigger.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/desktop/FwKey.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

dlogCaptureScriptTrigger::dlogCaptureScriptTrigger(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogCaptureScriptTrigger"));
    setWindowTitle(QStringLiteral("Script Capture Trigger"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(322, 150));

    auto label = [this](const char* name, const char* text, int top) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(20, top, 282, 20);
        return l;
    };
    lablTitle = label("lablTitle", "Capturing Script Trigger", 14);
    lablCaptureType = label("lablCaptureType", "Awaiting key push", 46);
    lablMessage = label("lablMessage", "Message", 78);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(222, 110, 80, 20);
    // Every key goes to the window: a focused button would take Return or
    // Space as a click.
    pushCancel->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let this one
    // become the dialog's default button.
    pushCancel->setAutoDefault(false);
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    setFocusPolicy(Qt::StrongFocus);
}

// Blocks in exec until the window closes. The close box does not pass through Action_Cancel, so
// its empty answer relies on mCapturedKey still being empty, as it is in a new instance.
QString dlogCaptureScriptTrigger::CaptureKeyboard()
{
    lablCaptureType->setText(QStringLiteral("Waiting for a key push."));
    lablMessage->clear();
    exec();
    return mCapturedKey;
}

bool dlogCaptureScriptTrigger::event(QEvent* e)
{
    // Tab would only move the focus: it is captured like any other key.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Shift+Tab arrives as Key_Backtab, so both codes are needed. Returning true keeps
        // QDialog::event from using the press to move the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::event(e);
}

void dlogCaptureScriptTrigger::keyPressEvent(QKeyEvent* e)
{
    // Escape presses the cancel button. The window keeps its own key handling
    // because every other key, Return too, is a trigger to capture or refuse.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Going through click gives Escape the same path as the mouse. Escape with a modifier held
        // does not match and is treated as a key to capture.
        pushCancel->click();
        return;
    }
    const QString key = FwKey::Text(*e);
    // A press that yields no text leaves the window waiting.
    if (key.isEmpty())
        return;
    // Both members must be set before Event_KeyDown, which receives just the text and reads the
    // rest of the press from them.
    mModifiers = e->modifiers();
    mNativeKey = e->nativeVirtualKey();
    Event_KeyDown(key);
    e->accept();
}

bool dlogCaptureScriptTrigger::Event_KeyDown(const QString& key)
{
    // Two UTF-16 units are enough for one character outside the basic plane: "A" gives 65, and a
    // surrogate pair such as that of U+1F600 gives 128512 rather than half a character.
    const QList<uint> codes = key.left(2).toUcs4();
    const int64_t code = codes.isEmpty() ? 0 : int64_t(codes.first());
    const QString asc = QStringLiteral(" Asc: ") + QString::number(code);
    lablMessage->setText(QStringLiteral("Key: ") + key + asc + QStringLiteral(" Keycode: ") + QString::number(mNativeKey));
    const struct {
        int64_t code;
        const char* message;
    } refusals[] = {
        {8, "Unable to assign back space key."},
        {16, "Unable to assign function key."},
        {13, "Unable to assign return key."},
    };
    for (const auto& r : refusals)
        if (code == r.code) {
            // Replaces the key description set above. Returning before accept keeps the window
            // open for another press, with mCapturedKey untouched.
            lablMessage->setText(QString::fromLatin1(r.message));
            return false;
        }
    // The modifiers change the message alone, and the first match in the order Meta, Alt, Control
    // decides it. They are not part of the captured value.
    if (mModifiers & Qt::MetaModifier)
        lablMessage->setText(QStringLiteral("Cmd+ ") + key + asc);
    else if (mModifiers & Qt::AltModifier)
        lablMessage->setText(QStringLiteral("Alt+ ") + key + asc);
    else if (mModifiers & Qt::ControlModifier)
        lablMessage->setText(QStringLiteral("Ctrl+ ") + key + asc);
    // Lower case "a" is stored as "97" and "A" as "65", so the two are different triggers.
    mCapturedKey = QString::number(code);
    accept();
    return false;
}

void dlogCaptureScriptTrigger::pushCancel_Action() { Action_Cancel(); }

void dlogCaptureScriptTrigger::Action_Cancel()
{
    mCapturedKey.clear();
    reject();
}
