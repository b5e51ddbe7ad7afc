/*
 * Shows a question with two captioned buttons and turns the one pressed into a Boolean. ShowDialog
 * fills in the texts and blocks in exec; a button handler stores the answer and closes the dialog,
 * and ShowDialog then returns what was stored.
 */
#include "scripting/dlogScriptPromptChoice.h"

#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QPushButton>

dlogScriptPromptChoice::dlogScriptPromptChoice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogScriptPromptChoice"));
    setWindowTitle(QStringLiteral("Script Prompt Choice"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(400, 200));

    lablQuestion = new QLabel(QStringLiteral("Question"), this);
    lablQuestion->setObjectName(QStringLiteral("lablQuestion"));
    lablQuestion->setGeometry(20, 20, 360, 128);
    lablQuestion->setAlignment(Qt::AlignCenter);
    lablQuestion->setWordWrap(true);
    pushDefault = new QPushButton(QStringLiteral("Default"), this);
    pushDefault->setObjectName(QStringLiteral("pushDefault"));
    pushDefault->setGeometry(280, 160, 100, 20);
    pushAlternate = new QPushButton(QStringLiteral("Alternate"), this);
    pushAlternate->setObjectName(QStringLiteral("pushAlternate"));
    // The alternate button ends at 168 + 100 = 268, 12 pixels left of the default one, which
    // itself ends 20 pixels from the window's edge.
    pushAlternate->setGeometry(168, 160, 100, 20);
    connect(pushDefault, &QPushButton::clicked, this, [this] { pushDefault_Action(); });
    connect(pushAlternate, &QPushButton::clicked, this, [this] { pushAlternate_Action(); });
    DialogKeys::Set(this, pushDefault, pushAlternate);
    setTabOrder(pushDefault, pushAlternate);
    Event_Open();
}

// Needs both buttons with their geometry set, so the constructor calls it last.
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

// Stores the answer before closing, as ShowDialog reads it as soon as exec returns.
void dlogScriptPromptChoice::pushAlternate_Action()
{
    mReturnValue = false;
    reject();
}
