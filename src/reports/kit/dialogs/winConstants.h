#pragma once

#include "platform/text/Dictionary.h"

#include <QDialog>

#include <memory>

class AlternatingList;
class QLabel;
class QPushButton;
class ccOKCancel;

// The report constants editor: lists a data source's constants (key -> text
// value) in an editable two-column list, adds, changes, reorders and removes
// them, and on OK answers a new dictionary built from the rows, keys and
// values trimmed, in row order. Cancel answers none; the close box answers
// the dictionary handed in. The dictionary handed in is never changed.
//
// OK refuses a row with a value but no key ("Have value but missing key.")
// before any duplicate key ("You cannot have duplicate keys.", keys compared
// trimmed and ignoring case), and opens the offending key cell for editing.
// Tab and Shift+Tab in an open cell move through the cells row by row,
// wrapping at either end. Main thread only.
class winConstants : public QDialog {
public:
    explicit winConstants(QWidget* parent = nullptr);

    // Shows the dialog modally over the dictionary; the edited dictionary,
    // none or the argument as above.
    std::shared_ptr<Dictionary> Display(const std::shared_ptr<Dictionary>& constants);
    // Opens the editor through the kit's dialog table under "winConstants"
    // (argument: the dictionary; answer: a std::shared_ptr<Dictionary>, none
    // when cancelled or when the table has no entry).
    static std::shared_ptr<Dictionary> Display(const std::shared_ptr<Dictionary>& constants, QWidget* parent);

    void Load();
    void Save();
    bool Validate();
    void Handle_Add();
    void Handle_Delete();

    void lst_Open();
    bool lst_CellKeyDown(int64_t row, int64_t column, const QString& key);
    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();

    AlternatingList* lst() const { return mList; }
    ccOKCancel* ccOKCancel1() const { return mButtons; }
    QPushButton* btnAdd() const { return mAdd; }
    QPushButton* btnRemove() const { return mRemove; }
    QLabel* lblBuiltIn() const { return mBuiltIn; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<Dictionary> mKeyValueDictionary;
    AlternatingList* mList = nullptr;
    ccOKCancel* mButtons = nullptr;
    QPushButton* mAdd = nullptr;
    QPushButton* mRemove = nullptr;
    QLabel* mBuiltIn = nullptr;
};
