/*
 * Shows a message with a one-line input and returns the text typed. ShowDialog sets the message
 * and blocks in exec, and pushOK_Action copies the input into the reply before it closes the
 * dialog.
 */
#include "scripting/dlogScriptPromptInput.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogScriptPromptInput::dlogScriptPromptInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogScriptPromptInput"));
    setWindowTitle(QStringLiteral("Script Prompt for Input"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(422, 148));

    lablMessage = new QLabel(this);
    lablMessage->setObjectName(QStringLiteral("lablMessage"));
    lablMessage->setGeometry(20, 14, 382, 48);
    lablMessage->setAlignment(Qt::AlignCenter);
    lablMessage->setWordWrap(true);
    textInput = new QLineEdit(this);
    textInput->setObjectName(QStringLiteral("textInput"));
    textInput->setGeometry(20, 74, 382, 22);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(322, 108, 80, 20);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    // No Cancel: Escape leaves the prompt open; only OK and the close box end it.
    DialogKeys::Set(this, pushOK, nullptr);
    setTabOrder(textInput, pushOK);
    // Puts the cursor in the input, so the user can type at once.
    textInput->setFocus();
}

QString dlogScriptPromptInput::ShowDialog(const QString& message)
{
    lablMessage->setText(message);
    exec();
    return mReplyString;
}

// The reply is taken here and not after exec, because ShowDialog cannot tell there how the dialog
// was closed.
void dlogScriptPromptInput::pushOK_Action()
{
    mReplyString = textInput->text();
    accept();
}
