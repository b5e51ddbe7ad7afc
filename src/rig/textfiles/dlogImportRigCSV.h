#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class FwListBox;
class ModalWorkGuard;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The rig text import dialog ("Import Rig CSV"): the fields of the chosen
// file's first record, one row each, beside the rig fields they can be mapped
// to. The user maps by dragging a rig field onto a file field, or by the
// "Lightwight" and "Suggested" heading tables; "Import" hands the mapping, the
// file, the separator and the two options to the importer and closes the
// dialog once the importer returns (a failed import leaves it hidden, to be
// opened again). Every change of the separator reads the first record again
// and drops the mappings. One dialog at a time (ImplicitInstance).
//
// Main thread only. While it is shown it holds the program's ModalWorkGuard.
// Every control's handler runs inside the event guard.
class dlogImportRigCSV : public QDialog {
public:
    // (mapping: entry 0 empty, entry k the field of file field k; none for no
    // rows), the file, the separator, ignore first record, Lightwright mode.
    using Importer = std::function<void(const QStringList& mapping, const QString& file, const QString& delimiter,
                                        bool ignoreFirstRecord, bool lightwrightMode)>;

    ~dlogImportRigCSV() override;

    // The open dialog, else a new hidden one (the caller owns neither: it
    // deletes itself once closed).
    static dlogImportRigCSV* ImplicitInstance();
    static dlogImportRigCSV* OpenInstance();

    void SetImporter(Importer importer) { mImporter = std::move(importer); }

    // Reads the file's first record into the lists and shows the dialog
    // within `parent` (modal to it); returns at once. A file that cannot be
    // read is told and opens no dialog.
    void ProcessTextFile(const QString& file, QWidget* parent);
    // The first record split by the current separator, in the file field
    // list with no mappings; then the rig field list anew. A file that does
    // not exist reads as an empty record; one that cannot be read raises.
    void ProcessFirstRecord(const QString& file);
    void PopulateDatabaseFieldsListBox();
    // Maps every file field whose heading is a rig field's name or one of
    // the other programs' aliases.
    void Action_SuggestFields();

    // ---- Events ----
    void Event_Open();
    void listImportFields_Open();
    bool listImportFields_DragOver(int64_t x, int64_t y);
    void listImportFields_DropObject(int64_t x, int64_t y, const QString& text);
    // The drop's core: the rig field named by `payload` (any text, read as the
    // whole part of its leading number, 0 when it starts with none) maps file
    // field row `row`. An empty payload, a number naming no rig field row, or
    // no row under the pointer (-1) changes nothing.
    void DropField(int64_t row, const QString& payload);
    bool listDBFields_DragRow(int64_t row, QString& text);
    void editDelimiterChar_TextChange();
    void pushImport_Action();
    void pushCancel_Action();
    void bevlResetFields_Action();
    void ckbxTabDelimiter_Action();
    void bevlLightwright_Action();
    void bevlSuggeted_Action();

    QString mFile;

protected:
    void done(int result) override;

private:
    dlogImportRigCSV();
    void createControls();
    void guarded(const char* name, const std::function<void()>& work);
    // ProcessFirstRecord, with a file that cannot be read told in a box
    // instead of ending the program; false then, and the lists stay as they
    // were.
    bool readFirstRecord(const QString& file);

    Importer mImporter;
    std::unique_ptr<ModalWorkGuard> mHold;

    FwListBox* mListImportFields = nullptr;
    QLabel* mStaticText1 = nullptr;
    FwListBox* mListDBFields = nullptr;
    QLabel* mStaticText2 = nullptr;
    QCheckBox* mCkbxIgnoreFirstRecord = nullptr;
    QLabel* mStaticText3 = nullptr;
    QLineEdit* mEditDelimiterChar = nullptr;
    QPushButton* mPushImport = nullptr;
    QPushButton* mPushCancel = nullptr;
    QPushButton* mBevlResetFields = nullptr;
    QCheckBox* mCkbxTabDelimiter = nullptr;
    QPushButton* mBevlLightwright = nullptr;
    QPushButton* mBevlSuggeted = nullptr;
    QCheckBox* mCkbxLightwrightFieldFormatted = nullptr;
};
