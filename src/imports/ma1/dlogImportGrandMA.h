#pragma once

#include "imports/DocContext.h"
#include "imports/ma1/GrandMA_Unarchive.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class FwListBox;
class IConsoleDataHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class dlogImportGrandMA;
class dlogUnarchiveProgress;

// The dialog's unpacker: shows the unpacking progress and hands the unpacked
// folder to the dialog.
class UnarchiveGZ : public GrandMA_Unarchive {
public:
    explicit UnarchiveGZ(dlogImportGrandMA& dialog);
    ~UnarchiveGZ() override;

protected:
    void UnarchiveComplete(const QString& folder) override;
    void UnarchiveFailed(const QString& message) override;
    void ProgressBarUpdate(int64_t value) override;
    void SetProgressBarMaximum(int64_t maximum) override;
    void SetProgressText(const QString& text) override;

private:
    void closeProgress();
    dlogImportGrandMA& mDialog;
    QPointer<dlogUnarchiveProgress> mProgressDialog;
    // The last progress text, for a window made after it was given.
    QString mActionText;
};

// The file choice of a grandMA1 import: one exported .csv file, or the
// offered files of an unpacked .tar.gz export. Import runs them under the
// progress dialog and brings the window's views up to date.
class dlogImportGrandMA : public QDialog {
    Q_OBJECT
public:
    dlogImportGrandMA(IConsoleDataHost& host, DocContext ctx, QWidget* parent = nullptr);
    ~dlogImportGrandMA() override;

    void Event_Open();
    void radoSingleFile_Action();
    void radoFolder_Action();
    void bevlFileChoose_Action();
    void bevlFolderChoose_Action();
    void bevlAddAll_Action();
    void bevlAdd_Action();
    void bevlRemove_Action();
    void bevlRemoveAll_Action();
    void listFilesToImport_DropObject(const QString& text);
    void Action_DoImport();
    void Action_CancelImport();
    // Asked before a sequence file: true skips it. A sequence the show holds
    // that the user agrees to replace is named in `replaced`: the file's
    // thread removes its CueList and CueData rows with its own.
    bool SequenceIsInDatabase(const QString& name, QString& replaced);
    void SelectArchive();
    // Starts unpacking an archive already chosen (what SelectArchive does after its chooser).
    void SelectArchive(const QString& path);
    void SetImportFolder(const QString& folder);

    QString SingleFileItem() const { return singleFileItem; }
    QString ImportFolderItem() const { return importFolderItem; }
    UnarchiveGZ* ArchiveExtractor() const { return mArchiveExtrator.get(); }

    FwListBox* listAvailableFiles;
    FwListBox* listFilesToImport;
    QPushButton* pushImport;
    QPushButton* pushCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setRowMark(const QString& name, bool added);
    bool rowMark(int64_t row) const;

    IConsoleDataHost& mHost;
    DocContext mCtx;
    QString singleFileItem;
    QString importFolderItem;
    std::unique_ptr<UnarchiveGZ> mArchiveExtrator;
    bool mYesToAllSequenceReplace = false;
    QString importedFileName;
    bool mOpened = false;

    QGroupBox* GroupBox1;
    QRadioButton* radoSingleFile;
    QPushButton* bevlFileChoose;
    QGroupBox* GroupBox2;
    QLabel* textFileName;
    QGroupBox* GroupBox3;
    QRadioButton* radoFolder;
    QPushButton* bevlFolderChoose;
    QGroupBox* GroupBox4;
    QLabel* textFolderName;
    QLabel* textFilesInFolder;
    QLabel* textFilesToImport;
    QPushButton* bevlAddAll;
    QPushButton* bevlRemoveAll;
    QPushButton* bevlAdd;
    QPushButton* bevlRemove;
    QLabel* textNote;
    QLabel* Label1;
    QGroupBox* GroupBox5;
    QCheckBox* ckbxLogErrors;
    QCheckBox* ckbxOpenLog;
};
