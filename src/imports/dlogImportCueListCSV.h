#pragma once

#include "imports/CCueListImportOptions.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class FwListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The cue list text import dialog: the fields of a delimited text file's
// first record on the left, the cue list column keys on the right; the user
// drags keys onto fields (or lets Suggested or a preset fill them), sets the
// options and presses Import, which leaves the mapping in the show window's
// field array, hands a copy of everything to the import runner and closes.
// The dialog refuses nothing; its one message is a file it cannot read.
// Main thread only.
class dlogImportCueListCSV : public QDialog {
public:
    // Runs the threaded import of the file with the options; returns when it ended.
    using Runner = std::function<void(const QString& path, const CCueListImportOptions& options)>;

    // `importFieldsArray`: the show window's mapping array, rebuilt by Import.
    dlogImportCueListCSV(QStringList& importFieldsArray, Runner runner, QWidget* parent = nullptr);
    ~dlogImportCueListCSV() override;

    // Reads the file's first record into the lists and shows the dialog
    // modally; false (the dialog not shown) when the file exists but cannot
    // be read.
    bool ProcessTextFile(const QString& path);
    // Makes `path` the dialog's file and reads its first record; false, lists
    // unchanged, when the file exists but cannot be read, which one message
    // box tells, naming the file.
    bool ProcessFirstRecord(const QString& path);
    void PopulateDatabaseFieldsListBox();
    void Action_SuggestFields();
    void Action_SetFields_Vx76();
    void Action_SetFields_Reaper();
    void Action_SetFields_InqScribe();
    void pushImport_Action();

    // The column keys offered, in their order.
    static const QStringList& DatabaseFields();
    // A record's fields: split at every occurrence of the separator (letters
    // in either case), nothing trimmed, empty fields kept; no fields for an
    // empty line; an empty separator keeps the line whole.
    static QStringList SplitRecord(const QString& line, const QString& separator);

    FwListBox* listImportFields() const { return mListImportFields; }
    FwListBox* listDBFields() const { return mListDBFields; }
    // The tooltip of a database field row (only "AE" has one); empty for none.
    QString DatabaseFieldToolTip(int64_t row) const { return mDBFieldTips.value(row); }

protected:
    // Shows a database field row's tooltip over that row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    void dropOnImportFields(int64_t x, int64_t y, const QString& text);
    bool dragOverImportFields(int64_t x, int64_t y);
    void setColumn1(int64_t row, const QString& key);

    QStringList& mImportFieldsArray;
    Runner mRunner;
    QString mFile;
    QHash<int64_t, QString> mDBFieldTips; // by row of listDBFields

    FwListBox* mListImportFields = nullptr;
    FwListBox* mListDBFields = nullptr;
    QCheckBox* ckbxIgnoreFirstRecord = nullptr;
    QLineEdit* editDelimiterChar = nullptr;
    QPushButton* pushImport = nullptr;
    QPushButton* pushCancel = nullptr;
    QCheckBox* ckbxTabDelimiter = nullptr;
    QLineEdit* textSequenceID = nullptr;
    QCheckBox* ckbxSplitVx76Stacks = nullptr;
    QCheckBox* ckbxGenerateCueNumber = nullptr;
    QLineEdit* textStartCue = nullptr;
    QLabel* lablStartCueNumber = nullptr;
    QCheckBox* ckbxInqScribeTranscriptCueNumber = nullptr;
    QLabel* lablCueNumberPrefix = nullptr;
    QLineEdit* textCueNumberPrefix = nullptr;
    QLineEdit* textCueIncrement = nullptr;
    QLabel* lablCueIncrement = nullptr;
};
