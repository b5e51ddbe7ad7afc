#include "scripting/dlogScriptPromptInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogScriptPromptInput::dlogScriptPromptInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogScriptPromptInput"));
    setWindowTitle(QStringLiteral("Script Prompt for Input"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(422, 148);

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
    pushOK->setDefault(true);
    pushOK->setAutoDefault(true);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    setTabOrder(textInput, pushOK);
    textInput->setFocus();
}

QString dlogScriptPromptInput::ShowDialog(const QString& message)
{
    lablMessage->setText(message);
    exec();
    return mReplyString;
}

void dlogScriptPromptInput::pushOK_Action()
{
    mReplyString = textInput->text();
    accept();
}
