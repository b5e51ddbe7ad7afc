/*
 * Shows gathered command errors as read-only text in a fixed-size dialog with a single OK button.
 * Present makes the dialog and passes the text to ShowCommandErrorsDialog, which fills the box
 * through SetErrorText and then blocks in exec until the dialog is closed.
 */
#include "mainwindow/dlogCommandError.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Without a parent, as when Present creates it, the dialog belongs to the window that DialogOwner
// names at that moment.
dlogCommandError::dlogCommandError(QWidget* parent) : QDialog(parent ? parent : DialogOwner::Current())
{
    setObjectName(QStringLiteral("dlogCommandError"));
    setWindowTitle(QStringLiteral("Command Errors"));
    // An ordinary window, modal only while ShowCommandErrorsDialog shows it.
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(498, 400));

    Label2 = new QLabel(QStringLiteral("The following errors occurred while try to complete the last command."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(20, 14, 458, 20);

    textErrors = new QPlainTextEdit(this);
    textErrors->setObjectName(QStringLiteral("textErrors"));
    textErrors->setGeometry(20, 46, 458, 302);
    textErrors->setReadOnly(true);
    // Tab moves on to the OK button instead of staying in the text.
    textErrors->setTabChangesFocus(true);
    // Long messages wrap at the width of the box, which is why the horizontal scroll bar can be
    // switched off without hiding text.
    textErrors->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textErrors->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(398, 360, 80, 20);
    connect(pushOK, &QPushButton::clicked, this, &dlogCommandError::pushOK_Action);

    setTabOrder(textErrors, pushOK);
    // OK is the default button and nothing is the cancel button.
    DialogKeys::Set(this, pushOK, nullptr);
}

void dlogCommandError::SetErrorText(const QString& errorText)
{
    // Commands end each message with CR LF; show one message per line.
    QString text = errorText;
    // "A", CR LF, "B" becomes two lines without a stray carriage return.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textErrors->setPlainText(text);
}

void dlogCommandError::ShowCommandErrorsDialog(const QString& errorText)
{
    SetErrorText(errorText);
    exec();
}

void dlogCommandError::Present(const QString& errorText)
{
    // A local object, so each call starts with fresh text and nothing remains after closing.
    dlogCommandError dialog;
    dialog.ShowCommandErrorsDialog(errorText);
}

void dlogCommandError::pushOK_Action() { accept(); }
