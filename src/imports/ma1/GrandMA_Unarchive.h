#pragma once

#include "platform/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class QTimer;

// Unpacks a gzip-compressed tar archive of a grandMA1 export on a worker
// thread into a private extraction folder of its own. Progress and the end
// reach the subclass on the main thread, from a 500 ms timer. Only regular
// files and folders are written, always inside the extraction folder: an
// entry naming ".." is skipped, and no link is ever made. A read error, a
// truncated archive or a damaged header ends the run with an error.
class GrandMA_Unarchive : public WorkerThread {
public:
    GrandMA_Unarchive();
    ~GrandMA_Unarchive() override;

    // Asks for the archive and starts unpacking it: false when unpacking is
    // under way, true when nothing was started (cancelled, or already told).
    bool OpenFileToUnarchive();
    // The same for an archive already chosen.
    bool UnarchiveFile(const QString& path);
    // Deletes the extraction folder with everything in it, following no link.
    void RemoveTempFiles();
    QString GetFileName() const { return mFileName; }
    QString TempFilesFolder() const { return mTempFilesFolder; }
    // Entries written as files, and names refused as unsafe (for the log).
    int64_t EntryCount() const { return mEntryCount.load(); }
    QStringList SkippedNames() const;

    void Handler_ProgressTimer();

protected:
    // The events, on the main thread.
    virtual void UnarchiveComplete(const QString& folder) { (void)folder; }
    virtual void UnarchiveFailed(const QString& message);
    virtual void ProgressBarUpdate(int64_t value) { (void)value; }
    virtual void SetProgressBarMaximum(int64_t maximum) { (void)maximum; }
    virtual void SetProgressText(const QString& text) { (void)text; }

    void Run() override;
    QString WorkerName() const override { return QStringLiteral("GrandMA_Unarchive"); }

private:
    QString mArchivePath;
    QString mArchiveName;
    QString mFileName;
    QString mTempFilesFolder;
    std::unique_ptr<QTimer> mProgressTimer;
    std::atomic<int64_t> mProgressCount{0};
    std::atomic<int64_t> mProgressMaxCount{0};
    std::atomic<int64_t> mEntryCount{0};
    mutable std::mutex mMutex;
    QStringList mSkippedNames; // guarded by mMutex
};
