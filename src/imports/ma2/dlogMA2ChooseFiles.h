#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class FwListBox;
class IConsoleDataHost;
class QLabel;
class QPushButton;
struct DocContext;

// Where a grandMA2 import starts: the user chooses the export folder, the XML
// files of it and of its direct subfolders are listed, the ones to import are
// moved to the import list, and OK imports them in their import order under
// the progress dialog, then brings the show's views up to date. The window's
// part after the import (the import log page) is handed in as `showImportLog`.
class dlogMA2ChooseFiles : public QDialog {
    Q_OBJECT
public:
    dlogMA2ChooseFiles(IConsoleDataHost& host, DocContext& ctx, std::function<void()> showImportLog, QWidget* parent = nullptr);
    ~dlogMA2ChooseFiles() override;

    void ShowDialog();
    void UserActionDispatch(const QString& action, const QString& parameter);
    void Action_ChooseFolder();
    // The folder's files, then each direct subfolder's, in listing order.
    virtual void PopulateAvailableFiles();
    void ProcessDirectoryContents(const QString& folder);
    void Action_AddFile();
    void Action_AddAllFiles();
    virtual void Action_RemoveFile();
    void Action_RemoveAllFiles();
    virtual void Action_DoImport();

    // The chosen folder, empty when none.
    const QString& SelectedFolder() const { return mSelectedFolder; }
    void SetSelectedFolder(const QString& folder) { mSelectedFolder = folder; }

protected:
    IConsoleDataHost& mHost;
    DocContext& mCtx;
    std::function<void()> mShowImportLog;
    QString mSelectedFolder;
    QStringList mAvailableFileArray;

    QLabel* lablSelectedFolder;
    FwListBox* listAvailableFiles;
    FwListBox* listFilesToImport;
    QPushButton* pushOK;
    QPushButton* pushCancel;

private:
    void add(bool selectedOnly);
};
