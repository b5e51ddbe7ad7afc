/*
 * Asks for a cue in a modal dialog and returns the typed text. ShowDialog blocks in exec; the OK
 * and Cancel handlers leave their answer in mCueString before ending that loop, and ShowDialog
 * then returns it.
 */
#include "cues/cuelist/dlogSelectCue.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogSelectCue::dlogSelectCue(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogSelectCue"));
    setWindowTitle(QStringLiteral("Select Cue"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(221, 120));
    mLabel1 = new QLabel(QStringLiteral("Select Cue"), this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel1->setAlignment(Qt::AlignCenter);
    mLabel1->setGeometry(20, 14, 181, 20);
    mTextCue = new QLineEdit(this);
    mTextCue->setObjectName(QStringLiteral("textCue"));
    mTextCue->setGeometry(61, 46, 98, 22);
    // OK stands at the left and Cancel at the right, as the platform's dialogs here do.
    mPushOK = new QPushButton(QStringLiteral("OK"), this);
    mPushOK->setObjectName(QStringLiteral("pushOK"));
    mPushOK->setGeometry(29, 80, 80, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(121, 80, 80, 20);
    DialogKeys::Set(this, mPushOK, mPushCancel);
    // Makes Tab go from the cue field to OK and then to Cancel.
    setTabOrder(mTextCue, mPushOK);
    setTabOrder(mPushOK, mPushCancel);
    connect(mPushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

void dlogSelectCue::pushOK_Action()
{
    // The text is stored before accept() ends the modal loop, since ShowDialog reads it right
    // after.
    mCueString = mTextCue->text();
    accept();
}

void dlogSelectCue::pushCancel_Action()
{
    // Drops the answer of an earlier OK, so a cancelled dialog returns an empty string.
    mCueString.clear();
    reject();
}

QString dlogSelectCue::ShowDialog(QWidget* window)
{
    // The window flags are passed along because setParent without them would clear the window type
    // and embed the dialog in its parent as an ordinary child widget. A null window keeps the
    // present parent.
    if (window)
        setParent(window, windowFlags());
    mTextCue->setFocus();
    exec();
    // The close box runs neither handler: the answer stays empty.
    return mCueString;
}
