#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class FwListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The rig text export dialog ("Rig Text Export"): the user builds the ordered
// list of rig fields to write (drag from the offered list, "Add All", the
// Lightwright and EOS presets, "Remove", "Clear"), chooses the separator,
// the header line, Lightwright formatting and the line endings, and OK hands
// them to the exporter. The dialog's whole state is its controls; every
// opening is a new dialog.
//
// Main thread only. While it is shown it holds the program's ModalWorkGuard.
// Every control's handler runs inside the event guard.
class dlogRigTextExport : public QDialog {
public:
    // (separator, field list joined by ",", field names first, Lightwright
    // formatting, Windows line endings); the show window's ExportRigTextFile.
    using Exporter = std::function<void(const QString& separator, const QString& fieldList, bool includeFieldNames,
                                        bool lightwrightFormatting, bool windowsLineEndings)>;

    explicit dlogRigTextExport(QWidget* parent = nullptr);
    ~dlogRigTextExport() override;

    void SetExporter(Exporter exporter) { mExporter = std::move(exporter); }

    // Fills the offered list and shows the dialog modal within `parent`;
    // returns when it has closed.
    void ShowRigTextExportDialog(QWidget* parent);
    // "Clicked OK", "Clicked Cancel", "Clear Export List", "Remove Field",
    // "Set Lightwright Fields", "Set EOS Fields", "Add All Fields" (letter
    // case ignored); any other text does nothing.
    void UserActionDispatch(const QString& action);

    // ---- Events ----
    // OK to the left of Cancel, the headings, "Windows OS" chosen.
    void Event_Open();
    // A drag of an offered row carries the row's index as decimal text.
    bool listDBFields_DragRow(int64_t row, QString& text);
    void listExportFields_Open();
    // The row under the pointer becomes the only selected one; never refuses.
    bool listExportFields_DragOver(int64_t x, int64_t y);
    void listExportFields_DropObject(int64_t x, int64_t y, const QString& text);
    // The drop's core: the offered field named by `payload` (the decimal index
    // of an offered row, whether dragged from the offered list or dropped as
    // text from elsewhere) goes in above export row `row`, or last for -1. A
    // payload that names no offered row changes nothing.
    void DropField(int64_t row, const QString& payload);
    void pushOK_Action();
    void pushCancel_Action();
    void bevlRemove_Action();
    void bevlClear_Action();
    // Checked: one TAB in the separator field, which is disabled; unchecked:
    // "," and enabled.
    void ckbxTabDelimiter_Action();
    void bevlLightwright_Action();
    void bevlAddAll_Action();
    void bevlEOS_Action();

    // ---- Lists and export ----
    void PopulateDatabaseFieldsListBox();
    void Action_ClearExportFields();
    void Action_RemoveField();
    // Nothing for an empty export list; else the exporter with the options.
    void Action_DoExport();
    void Action_SetLightwrightFields();
    void Action_AddAllFields();
    void Action_SetEOSFields();

private:
    void createControls();
    void guarded(const char* name, const std::function<void()>& work);
    void addPreset(const QString& fieldList);

    Exporter mExporter;

    FwListBox* mListDBFields = nullptr;
    QLabel* mLabel1 = nullptr;
    FwListBox* mListExportFields = nullptr;
    QLabel* mLabel2 = nullptr;
    QCheckBox* mCkbxIncludeFieldNames = nullptr;
    QLineEdit* mEditDelimiterChar = nullptr;
    QLabel* mLabel3 = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
    QPushButton* mBevlRemove = nullptr;
    QPushButton* mBevlClear = nullptr;
    QCheckBox* mCkbxTabDelimiter = nullptr;
    QPushButton* mBevlLightwright = nullptr;
    QCheckBox* mCkbxLightwrightFieldFormatted = nullptr;
    QPushButton* mBevlAddAll = nullptr;
    QLabel* mLablLineEndings = nullptr;
    QRadioButton* mRadoMacOSX = nullptr;
    QRadioButton* mRadoWindowsOS = nullptr;
    QPushButton* mBevlEOS = nullptr;
};
