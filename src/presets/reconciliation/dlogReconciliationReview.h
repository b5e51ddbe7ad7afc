#pragma once

#include <QDialog>
#include <memory>

class CommandGroupBase;
class FwListBox;
class QPushButton;

// Lists a command group's actions, one row each in the group's order with an
// unticked check box, and asks for OK or Cancel for the whole group. It only
// reads the group. The reconciliation executes its group without it.
class dlogReconciliationReview : public QDialog {
public:
    explicit dlogReconciliationReview(std::shared_ptr<CommandGroupBase> group, QWidget* parent = nullptr);

    // Shows the dialog modally; true when confirmed with OK.
    bool ShowDialog();
    void UserActionDispatch(const QString& action);
    bool DialogConfirmed() const { return mDialogConfirmed; }
    FwListBox* listActions() const { return mListActions; }

protected:
    // The list grows with the window; the buttons keep to its bottom right.
    void resizeEvent(QResizeEvent* event) override;

private:
    void PopulateList();

    std::shared_ptr<CommandGroupBase> mCommandGroup;
    FwListBox* mListActions = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
    bool mDialogConfirmed = false;
};
