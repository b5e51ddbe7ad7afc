#pragma once

#include "imports/ma2/dlogMA2ChooseFiles.h"

#include <QSet>

// Where a grandMA3 import starts: the grandMA2 dialog's layout and file list
// editing, with the grandMA3 captions. The chosen folder is walked at any
// depth: subfolders first, in name order ignoring case (full path breaking
// ties), then the folder's own files whose names contain ".xml". Links are
// followed, but no folder is entered twice, so a link back up cannot loop; an
// unreadable folder is skipped with a debug-log line. Removing a file from the
// import list frees every listed file of the same name.
class dlogMA3ChooseFiles : public dlogMA2ChooseFiles {
    Q_OBJECT
public:
    dlogMA3ChooseFiles(IConsoleDataHost& host, DocContext& ctx, std::function<void()> showImportLog, QWidget* parent = nullptr);

    void PopulateAvailableFiles() override;
    void ProcessFolderContents(const QString& folder);
    // Ascending by display name, ignoring letter case: 1, -1 or 0.
    static int FolderItemCompare(const QString& a, const QString& b);
    void Action_RemoveFile() override;
    void Action_DoImport() override;

    // The files of the import list, first row first.
    QStringList FilesToImport() const;

private:
    QSet<QString> mEnteredFolders;
};
