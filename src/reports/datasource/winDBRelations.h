#pragma once

#include "reports/kit/datasource/ForeignKey.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class AlternatingList;
class ccOKCancel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The relations window ("Table Relations"): edits a working list of copies
// of the data source's foreign keys; a relation added by hand joins the field
// chosen on the left to the one chosen on the right and is drawn in italic.
// OK replaces the data source's keys with the working list and rebuilds the
// join graph; Cancel and the close box leave the data source as it was.
// Nothing in it asks or reports anything. Main thread only.
class winDBRelations : public QDialog {
    Q_OBJECT
public:
    winDBRelations();
    ~winDBRelations() override;

    // Fills the window from the data source and the report's table names and
    // shows it modally within winParent (set it first); returns once it has closed.
    void Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QStringList& tables);
    void LoadRelations();
    void LoadTables();
    void Save();

    PAF_DatabaseKit::ForeignKeyList aroLocalForeignKeys;
    QStringList arsTable;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;
    QWidget* winParent = nullptr;
    // Whether OK closed the window.
    bool Saved = false;

    AlternatingList* lbRelations() const { return mRelations; }
    AlternatingList* lbFields1() const { return mFields1; }
    AlternatingList* lbFields2() const { return mFields2; }
    QComboBox* pmTable1() const { return mTable1; }
    QComboBox* pmTable2() const { return mTable2; }
    QCheckBox* cbLimit() const { return mLimit; }
    QLineEdit* txtFilter() const { return mFilterText; }
    QPushButton* btnAdd() const { return mAdd; }
    QPushButton* btnDelete() const { return mDelete; }
    QPushButton* btnFilter() const { return mFilter; }
    QGroupBox* GroupBox1() const { return mGroup1; }
    QGroupBox* GroupBox2() const { return mGroup2; }
    ccOKCancel* ccOKCancel1() const { return mOKCancel; }

    // The window's modal run (tests replace it); an empty function restores exec().
    using ModalRunner = std::function<void(winDBRelations& window)>;
    static void SetModalRunner(ModalRunner runner);

    // The key a row of the relations list stands for (none past the last row).
    std::shared_ptr<PAF_DatabaseKit::ForeignKey> RelationAt(int64_t row) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lbRelations_Change();
    void btnAdd_Action();
    void btnDelete_Action();
    void FillFields(QComboBox* table, AlternatingList* fields);
    void FieldsChanged();
    void ShowRelationRow(int64_t row);

    AlternatingList* mRelations = nullptr;
    AlternatingList* mFields1 = nullptr;
    AlternatingList* mFields2 = nullptr;
    QComboBox* mTable1 = nullptr;
    QComboBox* mTable2 = nullptr;
    QCheckBox* mLimit = nullptr;
    QLineEdit* mFilterText = nullptr;
    QPushButton* mAdd = nullptr;
    QPushButton* mDelete = nullptr;
    QPushButton* mFilter = nullptr;
    QGroupBox* mGroup1 = nullptr;
    QGroupBox* mGroup2 = nullptr;
    ccOKCancel* mOKCancel = nullptr;
};

// Opens the relations window through the dialog table entry "winDBRelations"
// (arguments: the wrapper, the table names); true when OK saved the relations.
bool RequestRelations(QWidget* parent, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QStringList& tables);
