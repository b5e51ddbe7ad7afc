#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class AlternatingList;
class ccOKCancel;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// Chooses an ordered list of data-source fields ("table.field") for the design
// canvas to place to the right of a field item: every field of the data
// source on the left; a double-click or a drag adds it at the end of "Fields
// to add" (repeats allowed, dropped outside text taken as it stands), a
// double-click there removes a row. OK answers the rows top to bottom;
// Cancel, Escape and the close box answer an empty list. Main thread only.
class winDuplicateRight : public QDialog {
    Q_OBJECT
public:
    explicit winDuplicateRight(QWidget* parent = nullptr);
    ~winDuplicateRight() override;

    // Fill, the modal run, then fieldNames.
    QStringList Setup(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource);
    void Fill(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource);

    QStringList fieldNames;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;

    bool lbFields_DragRow(int64_t row, QString& text);
    void lbFields_DoubleClick();
    void lbDupes_DropObject(const QString& text);
    void lbDupes_DoubleClick();
    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();

    // Cancel, Escape and the close box: no fields.
    void reject() override;

    AlternatingList* lbFields() const { return mFields; }
    AlternatingList* lbDupes() const { return mDupes; }
    ccOKCancel* ccOKCancel1() const { return mBar; }

private:
    AlternatingList* mFields = nullptr;
    AlternatingList* mDupes = nullptr;
    ccOKCancel* mBar = nullptr;
};
