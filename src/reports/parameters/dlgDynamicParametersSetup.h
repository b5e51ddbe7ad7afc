#pragma once

#include "reports/kit/datasource/QueryCondition.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class AlternatingList;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class ccOKCancel;

// The dialog in which a report designer turns one where condition of a
// report's data filter into a run-time parameter: the label the report user
// sees, and how the value is asked for (interface type "Default": a free entry
// within optional bounds for the field's data type; "User": a list of text and
// tag pairs typed here; "Query": the two fields an SQL query brings back, with
// an optional "ALL" choice).
//
// Display loads the caller's own condition and runs modally. OK validates the
// page of the chosen interface type, reporting the first failure in a
// "Validation Error" box and staying open with every entry; only a passing
// check saves, into that same condition, and closes. Save writes the interface
// type, the label, the optional flag and the fields of the chosen type alone,
// so settings kept for another type stay. Cancel, Escape and the close box
// write nothing. Changing the interface type refills the newly shown page from
// the condition, dropping unsaved edits of that page. The query is only
// examined as text here, never run. Main thread only.
class dlgDynamicParametersSetup : public QDialog {
public:
    explicit dlgDynamicParametersSetup(QWidget* parent = nullptr);
    ~dlgDynamicParametersSetup() override;

    // A null condition raises NilObjectException before anything is shown.
    void Display(const std::shared_ptr<PAF_DatabaseKit::QueryCondition>& condition);
    // True once an OK passed Validate and Save ran.
    bool WasSaved() const { return mSaved; }

    void Load();
    void Handle_SetupChange();
    void Save();
    void Setup_Default();
    void Setup_Query();
    void Setup_User();
    bool Validate();
    bool Validate_Default();
    bool Validate_Query();
    bool Validate_UserList();

    // The handlers, public so they can be driven as the events would.
    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();
    void pmInterfaceType_Open();
    void pmInterfaceType_Change();
    void lstUserValues_Open();
    // Tab and Shift+Tab move the edit through the cells, text then tag,
    // wrapping at both ends; every key answers False.
    bool lstUserValues_CellKeyDown(int64_t row, int64_t column, const QString& key);
    void lstUserValues_Change();
    void btnRemove_Action();
    void btnAdd_Action();

    std::shared_ptr<PAF_DatabaseKit::QueryCondition> moQueryCondition;

    ccOKCancel* ccOKCancel1() const { return mOKCancel; }
    QLabel* lblFieldName() const { return mFieldName; }
    QLabel* lblDataType() const { return mDataType; }
    QGroupBox* GroupBox1() const { return mGroup; }
    QLineEdit* txtUserLabel() const { return mUserLabel; }
    QWidget* cvsMinMax() const { return mMinMax; }
    QLineEdit* txtMinValue() const { return mMin; }
    QLineEdit* txtMaxValue() const { return mMax; }
    QLabel* lblInstructions() const { return mInstructions; }
    QComboBox* pmInterfaceType() const { return mInterfaceType; }
    QWidget* cvsUserList() const { return mUserListPanel; }
    AlternatingList* lstUserValues() const { return mUserValues; }
    QPushButton* btnRemove() const { return mRemove; }
    QPushButton* btnAdd() const { return mAdd; }
    QWidget* cvsQuery() const { return mQueryPanel; }
    QTextEdit* txtQuery() const { return mQuery; }
    QLabel* lblInstructions1() const { return mInstructions1; }
    QCheckBox* chkOptionalSelect() const { return mOptionalSelect; }

private:
    // Shows the panel with its top-left corner at window position (38, 153).
    void placePanel(QWidget* panel);
    void fail(const QString& explanation);

    bool mSaved = false;
    ccOKCancel* mOKCancel = nullptr;
    QLabel* mFieldName = nullptr;
    QLabel* mDataType = nullptr;
    QGroupBox* mGroup = nullptr;
    QLineEdit* mUserLabel = nullptr;
    QWidget* mMinMax = nullptr;
    QLineEdit* mMin = nullptr;
    QLineEdit* mMax = nullptr;
    QLabel* mInstructions = nullptr;
    QComboBox* mInterfaceType = nullptr;
    QWidget* mUserListPanel = nullptr;
    AlternatingList* mUserValues = nullptr;
    QPushButton* mRemove = nullptr;
    QPushButton* mAdd = nullptr;
    QWidget* mQueryPanel = nullptr;
    QTextEdit* mQuery = nullptr;
    QLabel* mInstructions1 = nullptr;
    QCheckBox* mOptionalSelect = nullptr;
};
