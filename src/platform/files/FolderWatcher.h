#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QFileSystemWatcher;
class QTimer;

// Tells, on the main thread, that the names of the files in one folder (not
// its subfolders) changed: a file created, deleted or renamed. Creating,
// removing or renaming a subfolder, or writing into a file, reports nothing.
// One report may stand for several changes; reports coming close together
// are joined, so a copy of many files starts few scans. Letting go of the
// watcher ends the reports at once. Main thread only.
class FolderWatcher : public QObject {
public:
    using Changed = std::function<void()>;

    FolderWatcher(const QString& folder, Changed changed, QObject* parent = nullptr);
    ~FolderWatcher() override;

    QString Folder() const { return mFolder; }
    // Drops the callback: later changes report nothing.
    void Detach() { mChanged = {}; }

private:
    // The folder's file names, sorted, as last reported.
    QStringList fileNames() const;

    QString mFolder;
    QStringList mFileNames;
    Changed mChanged;
    QFileSystemWatcher* mWatcher = nullptr;
    QTimer* mJoin = nullptr;
};
