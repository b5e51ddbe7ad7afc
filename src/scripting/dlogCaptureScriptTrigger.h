#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Waits for one key press and answers its character code in decimal, the
// value of a key trigger. Backspace, Return and function keys are refused
// with a message and the window waits on; Cancel, Escape and the close box
// answer "". One instance per capture. Main thread only.
class dlogCaptureScriptTrigger : public QDialog {
public:
    explicit dlogCaptureScriptTrigger(QWidget* parent = nullptr);

    // Shows the window modally; the captured value once it has closed.
    QString CaptureKeyboard();
    // Always false: the key is never reported as handled.
    bool Event_KeyDown(const QString& key);
    void pushCancel_Action();

    QLabel* lablTitle = nullptr;
    QLabel* lablCaptureType = nullptr;
    QLabel* lablMessage = nullptr;
    QPushButton* pushCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Action_Cancel();
    QString mCapturedKey;
    // Of the press being handled: the modifiers held and the platform code.
    Qt::KeyboardModifiers mModifiers;
    quint32 mNativeKey = 0;
};
