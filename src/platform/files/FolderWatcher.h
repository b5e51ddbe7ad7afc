#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QFileSystemWatcher;
class QTimer;

// Tells, on the main thread, that the entries of one folder (not its
// subfolders) may have changed: created, deleted or renamed. One report may
// stand for several changes; reports coming close together are joined, so a
// copy of many files starts few scans. Letting go of the watcher ends the
// reports at once. Main thread only.
class FolderWatcher : public QObject {
public:
    using Changed = std::function<void()>;

    FolderWatcher(const QString& folder, Changed changed, QObject* parent = nullptr);
    ~FolderWatcher() override;

    QString Folder() const { return mFolder; }
    // Drops the callback: later changes report nothing.
    void Detach() { mChanged = {}; }

private:
    QString mFolder;
    Changed mChanged;
    QFileSystemWatcher* mWatcher = nullptr;
    QTimer* mJoin = nullptr;
};
