#pragma once

#include "records/CProfileOption.h"

#include <QDialog>
#include <memory>
#include <vector>

class CFixtureProfile;
class ListSheet;
class ListStyle;
class QAction;
class QMenu;
class QPushButton;
class RecordSet;

// "Configure Fixture Options" for profiles whose options are set from the
// fixture's menus: one row per option of the profile with the choice in
// force, a popup of the option's choices on its "Setting" cell ("Set Value"
// for a choice that takes a typed value, which makes the cell editable), the
// options not at their profile default drawn bold in magenta, and a reset to
// the defaults. It starts from the option state of the first fixture handed
// in; Done writes the one state text built from the rows into every fixture
// as one undoable "Change Fixture Options" (also without a change); Cancel
// and the close box write nothing. The options are the dialog's own copies.
//
// Modal within its parent, holding the program's ModalWorkGuard while shown.
// Main thread only; the caller keeps the profile and the rows alive and
// closes the rows afterwards.
class dlogSetOptionMenus : public QDialog {
public:
    explicit dlogSetOptionMenus(QWidget* parent = nullptr);
    ~dlogSetOptionMenus() override;

    // Does nothing without a profile or rows; otherwise shows the dialog
    // modally within the parent and returns when it has closed.
    void ShowFixtureOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures);

    // The handlers, as the controls call them.
    void pushDone_Action();
    void pushCancel_Action();
    void bevlDefaults_Action();
    void listOptions_Open();
    bool listOptions_CellMenuChanged(ListSheet* list, int64_t row, int64_t column, QAction* item);
    void listOptions_CellAction(ListSheet* list, int64_t row, int64_t column);
    void Event_Open();

    // "User Committed", "User Cancelled" or "Reset To Defaults"; anything
    // else does nothing.
    void UserActionDispatch(const QString& action);
    void Action_SaveFixtureOptions();

    // The options as they stand and their popups, entry i for row i.
    const std::vector<CProfileOption>& Options() const { return mOptionArray; }
    const std::vector<std::shared_ptr<QMenu>>& Menus() const { return mMenuArray; }
    QString BuildOptionString() const;

    QPushButton* pushDone = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* bevlDefaults = nullptr;
    ListSheet* listOptions = nullptr;

protected:
    void done(int result) override;

private:
    void BuildOptionArray();
    void BuildProfileOptionsArray();
    void DisplayOptionData();
    void ResetToDefaults();
    void Event_Close();
    std::shared_ptr<ListStyle> changedStyle() const;
    void styleRow(int64_t row, bool changed);
    // Shows choice k's description (empty outside 1 to 6, which keeps the
    // current choice) and makes k the current choice.
    void applyChoice(CProfileOption& option, int64_t row, int64_t k);

    std::vector<std::shared_ptr<QMenu>> mMenuArray;
    RecordSet* mChannelRS = nullptr;
    std::vector<CProfileOption> mOptionArray;
    const CFixtureProfile* mProfileObject = nullptr;
    // The "Setting" text a refused typed value gives back.
    QString mTextBeforeEdit;
};
