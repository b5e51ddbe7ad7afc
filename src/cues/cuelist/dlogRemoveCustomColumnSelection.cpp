/*
 * Lists the stored column selections by name and frees the slots of those selected. The
 * constructor leaves the list empty and the dialog hidden; DisplayDialog fills and shows it, so it
 * has to follow construction. Remove works directly on the stored slots and calls back into the
 * chooser so that its menu follows. Both buttons close the dialog, which deletes it.
 */
#include "cues/cuelist/dlogRemoveCustomColumnSelection.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/preferences/CustomColumnSelectionSlots.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/OrvException.h"

#include <QPushButton>

dlogRemoveCustomColumnSelection::dlogRemoveCustomColumnSelection(dlogCueListColumnSelect* chooser)
    : QDialog(chooser), mParent(chooser)
{
    setObjectName(QStringLiteral("dlogRemoveCustomColumnSelection"));
    setWindowTitle(QStringLiteral("Remove Custom Column Selection"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    // As closing deletes the dialog, it must be created with new and not be touched after close.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Fixed(this, QSize(320, 270));

    mListUserSelections = new FwListBox(this);
    mListUserSelections->setObjectName(QStringLiteral("listUserSelections"));
    mListUserSelections->setGeometry(20, 14, 280, 204);
    mListUserSelections->ColumnCount(1);
    mListUserSelections->HasHeading(false);
    mListUserSelections->SelectionType(0);
    mListUserSelections->HasVerticalScrollbar(true);
    mPushRemove = new QPushButton(QStringLiteral("Remove"), this);
    mPushRemove->setObjectName(QStringLiteral("pushRemove"));
    mPushRemove->setGeometry(220, 230, 80, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(128, 230, 80, 20);
    // Cancel is not the Escape key's button here: Escape leaves the dialog open.
    DialogKeys::Set(this, mPushRemove, nullptr);
    connect(mPushRemove, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogRemoveCustomColumnSelection.pushRemove_Action"),
                                [this] { pushRemove_Action(); }));
    connect(mPushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogRemoveCustomColumnSelection.pushCancel_Action"),
                                [this] { pushCancel_Action(); }));
}

void dlogRemoveCustomColumnSelection::DisplayDialog(dlogCueListColumnSelect* chooser)
{
    mParent = chooser;
    // Clearing first keeps a second call from listing the names twice.
    mListUserSelections->RemoveAllRows();
    for (const QString& name : CustomColumnSelectionSlots(QStringLiteral("pCueListCol")).names())
        mListUserSelections->AddRow({name});
    show();
}

void dlogRemoveCustomColumnSelection::pushRemove_Action()
{
    const int64_t n = mListUserSelections->ListCount();
    CustomColumnSelectionSlots slots(QStringLiteral("pCueListCol"));
    // Rows stay in the list while slots are freed, so n and the indexes hold for the whole loop.
    for (int64_t i = 0; i < n; ++i) {
        if (!mListUserSelections->Selected(i))
            continue;
        // The slot is looked up by name because row and slot numbers can differ: names in slots 1
        // and 3 stand in rows 0 and 1. A result of 0 means no slot has the name, and nothing is
        // cleared.
        if (const int slot = slots.findByName(mListUserSelections->Cell(i, 0)))
            slots.clear(slot);
        // Checked only at a selected row, so with nothing selected the dialog just closes, chooser
        // or not.
        if (!mParent)
            throw NilObjectException(QStringLiteral("dlogRemoveCustomColumnSelection.pushRemove_Action"));
        // Runs once for each selected row, so the menu matches the slots after every single
        // removal.
        mParent->BuildCustomColumnSelectionMenu();
    }
    close();
}

void dlogRemoveCustomColumnSelection::pushCancel_Action() { close(); }
