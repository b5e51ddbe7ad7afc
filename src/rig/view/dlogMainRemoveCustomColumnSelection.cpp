/*
 * Lists the stored custom column selections and frees the slots of those picked for removal.
 * ImplicitInstance builds the dialog hidden; DisplayDialog then fills the list and runs the modal
 * loop, and the buttons end that loop through close(), which leads to done(). The slots object is
 * the only store: rows carry names, so a removal looks its slot up again by name, and the
 * chooser's menu is rebuilt from the slots afterwards.
 */
#include "rig/view/dlogMainRemoveCustomColumnSelection.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "common/preferences/CustomColumnSelectionSlots.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/PlacedWidget.h"
#include "rig/view/dlogRigDataColumnSelect.h"

#include <QPushButton>

namespace {

QPointer<dlogMainRemoveCustomColumnSelection>& Shared()
{
    static QPointer<dlogMainRemoveCustomColumnSelection> instance;
    return instance;
}

} // namespace

dlogMainRemoveCustomColumnSelection* dlogMainRemoveCustomColumnSelection::ImplicitInstance(dlogRigDataColumnSelect* chooser)
{
    // An instance that is already open keeps the chooser it was built with; the argument counts
    // only when a new one is made.
    if (!Shared())
        Shared() = new dlogMainRemoveCustomColumnSelection(chooser);
    return Shared();
}

dlogMainRemoveCustomColumnSelection::dlogMainRemoveCustomColumnSelection(dlogRigDataColumnSelect* chooser)
    : QDialog(chooser), mChooser(chooser)
{
    setObjectName(QStringLiteral("dlogMainRemoveCustomColumnSelection"));
    setWindowTitle(QStringLiteral("Remove Custom Column Selection"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Fixed(this, QSize(320, 270));

    mListUserSelections = Placed(new FwListBox(this), "listUserSelections", 20, 14, 280, 204);
    mListUserSelections->ColumnCount(1);
    mListUserSelections->HasHeading(false);
    mListUserSelections->SelectionType(0);
    mListUserSelections->HasVerticalScrollbar(true);
    mListUserSelections->HasHorizontalScrollbar(false);
    mListUserSelections->HasBorder(true);
    mListUserSelections->ColumnsResizable(false);
    mPushRemove = Placed(new QPushButton(QStringLiteral("Remove"), this), "pushRemove", 220, 230, 80, 20);
    mPushCancel = Placed(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 128, 230, 80, 20);
    // Cancel is not the Escape key's button here: Escape leaves the dialog open.
    DialogKeys::Set(this, mPushRemove, nullptr);
    connect(mPushRemove, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogMainRemoveCustomColumnSelection.pushRemove_Action"),
                                [this] { pushRemove_Action(); }));
    connect(mPushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogMainRemoveCustomColumnSelection.pushCancel_Action"),
                                [this] { pushCancel_Action(); }));
    EventGuard::Run(QStringLiteral("dlogMainRemoveCustomColumnSelection.Event_Open"), [this] { Event_Open(); });
}

void dlogMainRemoveCustomColumnSelection::Event_Open() { SwapButtonPositions(mPushRemove, mPushCancel); }

void dlogMainRemoveCustomColumnSelection::DisplayDialog()
{
    // The list is filled at each display, not in the constructor, so it shows the slots as they
    // stand when the dialog appears.
    mListUserSelections->RemoveAllRows();
    for (const QString& name : CustomColumnSelectionSlots(QStringLiteral("pMainWinCol")).names())
        mListUserSelections->AddRow({name});
    // The modal loop deletes the dialog as it ends: nothing of it is used after.
    exec();
}

void dlogMainRemoveCustomColumnSelection::pushRemove_Action()
{
    const int64_t n = mListUserSelections->ListCount();
    // With no rows or no selected row the button acts like Cancel: no slot is touched and the menu
    // is not rebuilt.
    if (n <= 0 || mListUserSelections->ListIndex() < 0) {
        close();
        return;
    }
    CustomColumnSelectionSlots slots(QStringLiteral("pMainWinCol"));
    // The freed names stay in the list while the loop runs, so the count taken above and the row
    // indexes remain valid for every selected row.
    for (int64_t i = 0; i < n; ++i) {
        if (!mListUserSelections->Selected(i))
            continue;
        // A result of 0 means that no slot has the name, and the row is skipped. If slots 2 and 5
        // shared one name, selecting either of their rows would free slot 2.
        if (const int slot = slots.findByName(mListUserSelections->Cell(i, 0)))
            slots.clear(slot);
        if (mChooser)
            mChooser->BuildCustomColumnSelectionMenu();
    }
    close();
}

void dlogMainRemoveCustomColumnSelection::pushCancel_Action() { close(); }

void dlogMainRemoveCustomColumnSelection::done(int result)
{
    // Lets go of the shared pointer on every way of closing, so that the next ImplicitInstance
    // call builds a new dialog even if this one has not been deleted yet.
    if (Shared() == this)
        Shared() = nullptr;
    QDialog::done(result);
}
