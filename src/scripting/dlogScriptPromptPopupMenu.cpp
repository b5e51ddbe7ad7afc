/*
 * Lets the user pick one entry from a popup and returns its text. ShowDialog sets the prompt,
 * fills the popup through BuildPopupMenu and blocks in exec; the OK and Cancel handlers set the
 * answer that it then returns.
 */
#include "scripting/dlogScriptPromptPopupMenu.h"

#include "common/controls/KEPopupMenu.h"
#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QPushButton>

dlogScriptPromptPopupMenu::dlogScriptPromptPopupMenu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogScriptPromptPopupMenu"));
    setWindowTitle(QStringLiteral("Script Prompt Popup Menu"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(422, 168));

    lablPrompt = new QLabel(QStringLiteral("Prompt"), this);
    lablPrompt->setObjectName(QStringLiteral("lablPrompt"));
    lablPrompt->setGeometry(20, 20, 382, 64);
    lablPrompt->setAlignment(Qt::AlignCenter);
    lablPrompt->setWordWrap(true);
    popmChoices = new KEPopupMenu(this);
    popmChoices->setObjectName(QStringLiteral("popmChoices"));
    popmChoices->setGeometry(120, 96, 183, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(322, 128, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(230, 128, 80, 20);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    // The close box rejects, which leaves the answer empty as Cancel does.
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, pushOK, pushCancel);
    setTabOrder(popmChoices, pushOK);
    setTabOrder(pushOK, pushCancel);
    Event_Open();
}

// Needs both buttons with their geometry set, so the constructor calls it last.
void dlogScriptPromptPopupMenu::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

QString dlogScriptPromptPopupMenu::ShowDialog(const QString& prompt, const QString& choices)
{
    lablPrompt->setText(prompt);
    BuildPopupMenu(choices);
    exec();
    return mReturnItem;
}

// Replaces the old entries. The text A,,B gives three entries, the middle one empty; choosing that
// one answers the same empty text as Cancel.
void dlogScriptPromptPopupMenu::BuildPopupMenu(const QString& choices)
{
    popmChoices->clear();
    // The empty text has no pieces: a popup without entries.
    if (!choices.isEmpty())
        popmChoices->addItems(choices.split(QLatin1Char(',')));
    // Starts without a chosen entry, so the first choice is not taken for the user's answer when
    // OK is pressed straight away.
    popmChoices->SetListIndexNoEvent(-1);
}

void dlogScriptPromptPopupMenu::pushOK_Action()
{
    // A negative index means nothing was chosen, which OK answers with an empty text.
    mReturnItem = popmChoices->currentIndex() >= 0 ? popmChoices->currentText() : QString();
    accept();
}

void dlogScriptPromptPopupMenu::pushCancel_Action()
{
    mReturnItem.clear();
    reject();
}
