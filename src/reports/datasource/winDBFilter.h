#pragma once

#include "platform/menus/MenuItem.h"
#include "reports/kit/datasource/QueryCondition.h"

#include <QDialog>
#include <QJsonValue>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ccOKCancel;
class FilterConditionList;
class FilterFieldPopup;
class FwGraphics;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The data-filter window ("Data Filter Conditions"): edits a report's where
// conditions, one list row per condition, each a table.field, an operator, a
// value and the And/Or word that joins it to the one before, with bracket
// groupings and run-time conditions whose value is asked for when the report
// runs.
//
// The window works on copies of the conditions it is given: OK hands back the
// copies in row order, Cancel drops them, so a cancelled edit leaves the
// caller's conditions exactly as they were. Incomplete input is prevented by
// disabled buttons, never reported; the only message is the refusal to make
// an "IN" condition a run-time one. Main thread only.
class winDBFilter : public QDialog {
    Q_OBJECT
public:
    winDBFilter();
    ~winDBFilter() override;

    // Fills the window with copies of the conditions and the menus of the
    // report's fields, shows it modally within winParent (set it first) and
    // returns once it has closed: the list's conditions after OK, none after
    // Cancel. A null condition in the array raises the nil-object exception.
    std::optional<PAF_DatabaseKit::QueryConditionList> Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                               const PAF_DatabaseKit::QueryConditionList& conditions,
                                                               const QStringList& reportFields);
    // The plainer entry: each row shows "Runtime" or its And/Or word and
    // where-clause text, the window is application-modal, and the answer is
    // the stored form (an array of the conditions' objects, "{}" without
    // rows), none after Cancel.
    std::optional<QJsonValue> SetupJSON(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                        const PAF_DatabaseKit::QueryConditionList& conditions, const QStringList& reportFields);

    void SetupMenus(const QStringList& reportFields);
    // Refills the field chooser from the menu the field source picks; nothing stays chosen.
    void BuildWhereTableFieldsMenu();
    // Writes the editor into the condition (a new one for none) and returns it.
    std::shared_ptr<PAF_DatabaseKit::QueryCondition> ApplyConditions(std::shared_ptr<PAF_DatabaseKit::QueryCondition> condition);
    void SaveFiltersToJSON();
    QString GenerateConditionStringForDisplay(const PAF_DatabaseKit::QueryCondition& condition, bool showAndOr) const;

    // Editing.
    void HandleConditionSaveUpdate();
    void ClearWhereCondition();
    // Groupings and the list.
    void UpdateList();
    void HandleGroup();
    void HandleUngroup();
    void HandleClearGroupings();

    // The control events, reachable so tests drive them as the controls do.
    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();
    void pmOperator_Change();
    void pmShow_Change();
    bool pmTableField_MouseDown(int x, int y);
    void pmTableField_Change();
    void txtWhereValue_TextChange();
    void pbWhereAddSave_Action();
    void pbWhereReset_Action();
    void pbWhereDelete_Action();
    void lstWhere_Change();
    void lstWhere_CellAction(int64_t row, int64_t column);
    bool lstWhere_CellClick(int64_t row, int64_t column, int64_t x, int64_t y);
    // `contextual`: the secondary button (or the platform's equivalent).
    bool lstWhere_MouseDown(int64_t x, int64_t y, bool contextual);
    bool lstWhere_HeaderPressed(int64_t column);
    bool lstWhere_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y);
    bool lstWhere_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column);

    // The condition of a list row; none past the last row.
    std::shared_ptr<PAF_DatabaseKit::QueryCondition> ConditionAt(int64_t row) const;

    // The conditions Display returns: the list's on OK, none after Cancel.
    std::optional<PAF_DatabaseKit::QueryConditionList> aroResult = PAF_DatabaseKit::QueryConditionList{};
    QStringList arsReportFields;
    MenuItem::Ptr mnuAllSchema;
    MenuItem::Ptr mnuReportFieldsOnly;
    MenuItem::Ptr mnuReportTables;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;
    // The stored form made on OK; none before.
    std::optional<QJsonValue> ResultJSON;
    QWidget* winParent = nullptr;

    QGroupBox* GroupBox1() const { return mGroupBox; }
    QComboBox* pmOperator() const { return mOperator; }
    QRadioButton* rbAndOr(int index) const { return mAndOr.at(size_t(index)); }
    QLabel* Label1() const { return mLabel1; }
    QPushButton* pbWhereAddSave() const { return mAddSave; }
    QPushButton* pbWhereReset() const { return mReset; }
    FilterFieldPopup* pmTableField() const { return mTableField; }
    QComboBox* pmShow() const { return mShow; }
    QLabel* Label4() const { return mLabel4; }
    QLabel* Label2() const { return mLabel2; }
    QLabel* Label3() const { return mLabel3; }
    QLineEdit* txtWhereValue() const { return mValue; }
    QLabel* Label5() const { return mLabel5; }
    FilterConditionList* lstWhere() const { return mList; }
    QPushButton* pbWhereDelete() const { return mDelete; }
    ccOKCancel* ccOKCancel1() const { return mOKCancel; }
    QPushButton* btnClearGroupings() const { return mClearGroupings; }
    QPushButton* btnGroup() const { return mGroup; }
    QPushButton* btnUngroup() const { return mUngroup; }

    // The window's modal run (tests replace it); an empty function restores exec().
    using ModalRunner = std::function<void(winDBFilter& window)>;
    static void SetModalRunner(ModalRunner runner);

public Q_SLOTS:
    // Escape and the window manager's close end the window as Cancel does.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList(const PAF_DatabaseKit::QueryConditionList& conditions, bool plainTexts);
    void RunModal(bool withinParent);
    MenuItem::Ptr MenuOfSource() const;
    void ApplyAddRule();
    QString OperatorText() const;
    // Selects the row of a loaded condition's field, looking in every field
    // of the schema when the current source lacks it.
    void SelectField(const QString& field);
    // The conditions of the selected rows, top down.
    PAF_DatabaseKit::QueryConditionList SelectedConditions() const;
    // Whether any listed condition opens or closes a bracket.
    bool HasGroupings() const;
    void Label3_Open();
    void lstWhere_Open();

    QGroupBox* mGroupBox = nullptr;
    QComboBox* mOperator = nullptr;
    std::array<QRadioButton*, 2> mAndOr{};
    QLabel* mLabel1 = nullptr;
    QPushButton* mAddSave = nullptr;
    QPushButton* mReset = nullptr;
    FilterFieldPopup* mTableField = nullptr;
    QComboBox* mShow = nullptr;
    QLabel* mLabel4 = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;
    QLineEdit* mValue = nullptr;
    QLabel* mLabel5 = nullptr;
    FilterConditionList* mList = nullptr;
    QPushButton* mDelete = nullptr;
    ccOKCancel* mOKCancel = nullptr;
    QPushButton* mClearGroupings = nullptr;
    QPushButton* mGroup = nullptr;
    QPushButton* mUngroup = nullptr;
    // The operator of a loaded condition that no row of pmOperator offers
    // ("IN" from a stored filter): kept until the user picks another.
    QString mKeptOperator;
};

// Opens the data-filter window through the dialog table entry "winDBFilter"
// (arguments: the wrapper, the conditions, the report's field names; answer:
// a QueryConditionList, invalid when cancelled); none when cancelled.
std::optional<PAF_DatabaseKit::QueryConditionList>
RequestDataFilter(QWidget* parent, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                  const PAF_DatabaseKit::QueryConditionList& conditions, const QStringList& reportFields);
