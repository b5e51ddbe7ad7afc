/*
 * Collects a name and passes it to the column chooser, which does the storing. The constructor
 * builds the widgets and shows the dialog itself, so creating one is all a caller has to do. Both
 * buttons end in close(), which also deletes the object.
 */
#include "cues/cuelist/dlogNameCustomColumnSelection.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogNameCustomColumnSelection::dlogNameCustomColumnSelection(dlogCueListColumnSelect* chooser)
    : QDialog(chooser), mParent(chooser)
{
    setObjectName(QStringLiteral("dlogNameCustomColumnSelection"));
    setWindowTitle(QStringLiteral("Custom Column Selection"));
    // Over every window, without a loop of its own: the chooser goes on once
    // it has handed itself over.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    // Closing deletes the dialog, so it must be created with new and its pointer not used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Resizable(this, QSize(360, 120));

    mStaticText1 = new QLabel(QStringLiteral("Enter a name for the custom column selection."), this);
    mStaticText1->setObjectName(QStringLiteral("StaticText1"));
    mStaticText1->setGeometry(20, 14, 320, 20);
    mEditName = new QLineEdit(this);
    mEditName->setObjectName(QStringLiteral("editName"));
    mEditName->setGeometry(20, 46, 320, 22);
    mPushOK = new QPushButton(QStringLiteral("OK"), this);
    mPushOK->setObjectName(QStringLiteral("pushOK"));
    mPushOK->setGeometry(260, 80, 80, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(168, 80, 80, 20);
    DialogKeys::Set(this, mPushOK, mPushCancel);
    connect(mPushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogNameCustomColumnSelection.pushOK_Action"), [this] { pushOK_Action(); }));
    connect(
        mPushCancel, &QPushButton::clicked, this,
        EventGuard::Guarded(QStringLiteral("dlogNameCustomColumnSelection.pushCancel_Action"), [this] { pushCancel_Action(); }));

    // Visible from its creation.
    show();
}

// Only changes the target of OK; the dialog is already visible by then. Passing null makes OK
// raise the exception.
void dlogNameCustomColumnSelection::ShowDialog(dlogCueListColumnSelect* chooser) { mParent = chooser; }

void dlogNameCustomColumnSelection::pushOK_Action()
{
    hide();
    if (!mParent)
        throw NilObjectException(QStringLiteral("dlogNameCustomColumnSelection.pushOK_Action"));
    // An empty name isn't caught here: the chooser returns without storing anything, and the
    // dialog closes all the same.
    mParent->AddUserCustomColumnSelection(mEditName->text());
    // hide() alone doesn't trigger deletion; it takes close() to release the dialog.
    close();
}

void dlogNameCustomColumnSelection::pushCancel_Action() { close(); }
