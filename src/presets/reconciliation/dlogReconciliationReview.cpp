/*
 * Shows the commands of a group as rows of text and returns a single yes or no. The constructor
 * builds the controls and fills the list once, so the group has to be complete by then. ShowDialog
 * blocks until the dialog closes; the buttons send action texts through UserActionDispatch, which
 * records the answer that ShowDialog returns.
 */
#include "presets/reconciliation/dlogReconciliationReview.h"

#include "commands/CommandGroupBase.h"
#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwListBox.h"

#include <QPushButton>
#include <QResizeEvent>

dlogReconciliationReview::dlogReconciliationReview(std::shared_ptr<CommandGroupBase> group, QWidget* parent)
    : QDialog(parent), mCommandGroup(std::move(group))
{
    setObjectName(QStringLiteral("dlogReconciliationReview"));
    setWindowTitle(QStringLiteral("Review Reconciliation Actions"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(600, 400));
    mListActions = new FwListBox(this);
    mListActions->setObjectName(QStringLiteral("listActions"));
    mListActions->setGeometry(20, 14, 560, 334);
    mListActions->ColumnCount(1);
    mListActions->HasBorder(true);
    mPushOK = new QPushButton(QStringLiteral("OK"), this);
    mPushOK->setObjectName(QStringLiteral("pushOK"));
    mPushOK->setGeometry(500, 360, 80, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(408, 360, 80, 20);
    connect(mPushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Confirm Dialog")); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Cancel Dialog")); });
    DialogKeys::Set(this, mPushOK, mPushCancel);
    modMessages::SwapButtonPositions(mPushOK, mPushCancel);
    PopulateList();
}

bool dlogReconciliationReview::ShowDialog()
{
    exec();
    return mDialogConfirmed;
}

// The flag carries the answer, not the result of exec(). An unknown action text changes nothing
// and leaves the dialog open.
void dlogReconciliationReview::UserActionDispatch(const QString& action)
{
    if (action == QStringLiteral("Confirm Dialog")) {
        mDialogConfirmed = true;
        accept();
    } else if (action == QStringLiteral("Cancel Dialog")) {
        mDialogConfirmed = false;
        reject();
    }
}

// Keeps the margins of the 600 by 400 layout: at that size the list is 560 by 334, OK sits at x
// 408 and Cancel at x 500, both at y 360.
void dlogReconciliationReview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    mListActions->setGeometry(20, 14, w - 40, h - 66);
    mPushOK->move(w - 192, h - 40);
    mPushCancel->move(w - 100, h - 40);
}

void dlogReconciliationReview::PopulateList()
{
    if (!mCommandGroup || mCommandGroup->CommandCount() < 1)
        return;
    for (int64_t i = 0; i < mCommandGroup->CommandCount(); ++i) {
        // A null command gets no row, so row and command index can differ: with index 1 null out
        // of three, row 1 shows command 2. LastIndex therefore addresses the row just added, not
        // i.
        const CommandPtr command = mCommandGroup->GetCommandByIndex(i);
        if (!command)
            continue;
        mListActions->AddRow({command->GetCommandActionString()});
        mListActions->CellType(mListActions->LastIndex(), 0, FwListBox::TypeCheckbox);
        mListActions->CellCheck(mListActions->LastIndex(), 0, false);
    }
}
