#include "scripting/dlogScriptPromptChoice.h"

#include "common/modMessages.h"

#include <QLabel>
#include <QPushButton>

dlogScriptPromptChoice::dlogScriptPromptChoice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogScriptPromptChoice"));
    setWindowTitle(QStringLiteral("Script Prompt Choice"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(400, 200);

    lablQuestion = new QLabel(QStringLiteral("Question"), this);
    lablQuestion->setObjectName(QStringLiteral("lablQuestion"));
    lablQuestion->setGeometry(20, 20, 360, 128);
    lablQuestion->setAlignment(Qt::AlignCenter);
    lablQuestion->setWordWrap(true);
    pushDefault = new QPushButton(QStringLiteral("Default"), this);
    pushDefault->setObjectName(QStringLiteral("pushDefault"));
    pushDefault->setGeometry(280, 160, 100, 20);
    pushDefault->setDefault(true);
    pushAlternate = new QPushButton(QStringLiteral("Alternate"), this);
    pushAlternate->setObjectName(QStringLiteral("pushAlternate"));
    pushAlternate->setGeometry(168, 160, 100, 20);
    pushAlternate->setAutoDefault(false);
    connect(pushDefault, &QPushButton::clicked, this, [this] { pushDefault_Action(); });
    // Esc rejects, which leaves the answer false, as the alternate button does.
    connect(pushAlternate, &QPushButton::clicked, this, [this] { pushAlternate_Action(); });
    setTabOrder(pushDefault, pushAlternate);
    Event_Open();
}

void dlogScriptPromptChoice::Event_Open() { SwapButtonPositions(pushDefault, pushAlternate); }

bool dlogScriptPromptChoice::ShowDialog(const QString& question, const QString& defaultCaption, const QString& alternateCaption)
{
    lablQuestion->setText(question);
    pushDefault->setText(defaultCaption);
    pushAlternate->setText(alternateCaption);
    exec();
    return mReturnValue;
}

void dlogScriptPromptChoice::pushDefault_Action()
{
    mReturnValue = true;
    accept();
}

void dlogScriptPromptChoice::pushAlternate_Action()
{
    mReturnValue = false;
    reject();
}
