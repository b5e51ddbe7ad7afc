#pragma once

#include "rig/options/FixtureOptionsDialog.h"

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
// the defaults. Done writes the one state text built from the rows; Cancel
// and the close box write nothing.
class dlogSetOptionMenus : public FixtureOptionsDialog {
public:
    explicit dlogSetOptionMenus(QWidget* parent = nullptr);
    ~dlogSetOptionMenus() override;

    // Does nothing without a profile or rows; otherwise shows the dialog
    // modally within the parent and returns when it has closed.
    void ShowFixtureOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures);

    // The handlers, as the controls call them.
    void listOptions_Open();
    bool listOptions_CellMenuChanged(ListSheet* list, int64_t row, int64_t column, QAction* item);
    void listOptions_CellAction(ListSheet* list, int64_t row, int64_t column);
    void Event_Open();

    // The options' popups, entry i for row i (of Options()).
    const std::vector<std::shared_ptr<QMenu>>& Menus() const { return mMenuArray; }

    QPushButton* pushDone = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* bevlDefaults = nullptr;
    ListSheet* listOptions = nullptr;

protected:
    void done(int result) override;

private:
    void BuildOptionArray() override;
    void DisplayOptionData() override;
    void ResetToDefaults() override;
    void Event_Close();
    std::shared_ptr<ListStyle> changedStyle() const;
    void styleRow(int64_t row, bool changed);
    // Shows choice k's description (empty outside 1 to 6, which keeps the
    // current choice) and makes k the current choice.
    void applyChoice(CProfileOption& option, int64_t row, int64_t k);

    std::vector<std::shared_ptr<QMenu>> mMenuArray;
    // The "Setting" text a refused typed value gives back.
    QString mTextBeforeEdit;
};
