#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks a running script's question for one line of text. One instance per
// prompt; only OK takes the typed text, so the close box answers "". Main
// thread only.
class dlogScriptPromptInput : public QDialog {
public:
    explicit dlogScriptPromptInput(QWidget* parent = nullptr);

    // Shows the message modally; the reply once the dialog has closed.
    QString ShowDialog(const QString& message);
    void pushOK_Action();

    QLabel* lablMessage = nullptr;
    QLineEdit* textInput = nullptr;
    QPushButton* pushOK = nullptr;

private:
    QString mReplyString;
};
