/*
 * Asks for a name and passes it to the column chooser that opened the dialog. ImplicitInstance
 * builds the dialog or returns the open one; the constructor places the controls, wires the
 * buttons and shows the window, so the answer arrives through the chooser's
 * AddUserCustomColumnSelection and not as a return value. Both buttons end in close(), which
 * QDialog turns into reject() and so into done(), where the shared pointer is released.
 */
#include "rig/view/dlogMainNameCustomColumnSelection.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/PlacedWidget.h"
#include "rig/view/dlogRigDataColumnSelect.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A QPointer goes null by itself when the dialog is destroyed, for instance together with its
// parent chooser, so a dangling pointer is not handed out.
QPointer<dlogMainNameCustomColumnSelection>& Shared()
{
    static QPointer<dlogMainNameCustomColumnSelection> instance;
    return instance;
}

} // namespace

dlogMainNameCustomColumnSelection* dlogMainNameCustomColumnSelection::ImplicitInstance(dlogRigDataColumnSelect* chooser)
{
    // While a dialog is open the argument is ignored: the chooser given at its creation stays the
    // one that receives the name.
    if (!Shared())
        Shared() = new dlogMainNameCustomColumnSelection(chooser);
    return Shared();
}

dlogMainNameCustomColumnSelection::dlogMainNameCustomColumnSelection(dlogRigDataColumnSelect* chooser)
    : QDialog(chooser), mChooser(chooser)
{
    setObjectName(QStringLiteral("dlogMainNameCustomColumnSelection"));
    setWindowTitle(QStringLiteral("Custom Column Selection"));
    // Over every window, without a loop of its own.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Resizable(this, QSize(360, 120));

    mStaticText1 = Placed(new QLabel(QStringLiteral("Enter a name for the custom column selection."), this), "StaticText1", 20,
                          14, 320, 20);
    mEditName = Placed(new QLineEdit(this), "editName", 20, 46, 320, 22);
    mPushOK = Placed(new QPushButton(QStringLiteral("OK"), this), "pushOK", 260, 80, 80, 20);
    mPushCancel = Placed(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 168, 80, 80, 20);
    DialogKeys::Set(this, mPushOK, mPushCancel);
    connect(mPushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogMainNameCustomColumnSelection.pushOK_Action"), [this] { pushOK_Action(); }));
    connect(mPushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogMainNameCustomColumnSelection.pushCancel_Action"),
                                [this] { pushCancel_Action(); }));
    EventGuard::Run(QStringLiteral("dlogMainNameCustomColumnSelection.Event_Open"), [this] { Event_Open(); });

    // Visible from its creation.
    show();
}

void dlogMainNameCustomColumnSelection::Event_Open() { SwapButtonPositions(mPushOK, mPushCancel); }

void dlogMainNameCustomColumnSelection::pushOK_Action()
{
    mPushOK->hide();
    if (mChooser)
        mChooser->AddUserCustomColumnSelection(mEditName->text());
    close();
}

void dlogMainNameCustomColumnSelection::pushCancel_Action() { close(); }

void dlogMainNameCustomColumnSelection::done(int result)
{
    // Released before the base class closes the window, because deletion on close may come later
    // and the QPointer would still return the closing dialog until then. The comparison keeps a
    // newer instance from being dropped.
    if (Shared() == this)
        Shared() = nullptr;
    QDialog::done(result);
}
