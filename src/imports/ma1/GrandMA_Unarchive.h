#pragma once

#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class ImportLogSink;
class QTimer;

// Unpacks a gzip-compressed tar archive of a grandMA1 export on a worker
// thread into a private extraction folder of its own. Progress and the end
// reach the subclass on the main thread, from a 500 ms timer. Only regular
// files and folders are written, always inside the extraction folder: an
// entry naming ".." or an absolute path is skipped (and said in the import
// log), and no link is ever made. Names come from the ustar prefix and name
// fields, a GNU long name or a pax "path" record; the size from an octal or a
// base-256 field or a pax "size" record; other extension headers are skipped.
// A read error, a truncated archive or a damaged header ends the run with an
// error, and the extraction folder goes with it.
class GrandMA_Unarchive : public WorkerThread {
public:
    GrandMA_Unarchive();
    ~GrandMA_Unarchive() override;

    // Where refused entries are told to the user; may stay unset.
    void SetImportLog(std::shared_ptr<ImportLogSink> log) { mImportLog = std::move(log); }

    // Asks for the archive and starts unpacking it: false when unpacking is
    // under way, true when nothing was started (cancelled, or already told).
    bool OpenFileToUnarchive();
    // The same for an archive already chosen.
    bool UnarchiveFile(const QString& path);
    // Deletes the extraction folder with everything in it (and the run's
    // private folder around it), following no link.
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
    // A run that failed or was stopped leaves no half-unpacked folder behind.
    void CleanUp(State endState) override;
    QString WorkerName() const override { return QStringLiteral("GrandMA_Unarchive"); }

private:
    void refuseName(const QString& name);

    QString mArchivePath;
    QString mArchiveName;
    QString mFileName;
    QString mTempFilesFolder; // "ExtractTempFiles", inside mPrivateFolder
    QString mPrivateFolder;   // this run's own folder
    std::shared_ptr<ImportLogSink> mImportLog;
    std::unique_ptr<QTimer> mProgressTimer;
    std::atomic<int64_t> mProgressCount{0};
    std::atomic<int64_t> mProgressMaxCount{0};
    std::atomic<int64_t> mEntryCount{0};
    mutable std::mutex mMutex;
    QStringList mSkippedNames; // guarded by mMutex
};
