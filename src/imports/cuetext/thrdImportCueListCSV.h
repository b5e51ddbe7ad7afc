#pragma once

#include "imports/CCueListImportOptions.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class CmdGrpModifyCueList;
namespace modCueListTextImport {
class CueLookup;
}
class IConsoleDataHost;
class SQLiteDatabase;

// The worker of one cue list text import. It reads the file twice (a pass
// that counts the lines for the progress maximum, then one that imports them)
// and only reads the show: every change becomes a command of one group that
// IsThreadFinished executes on the main thread as one undo step. It is given
// its file, a copy of the options (the field mapping included) and the show's
// connection; it never reads a window. The progress numbers and the finished
// flag are atomics, the log is guarded by a mutex, and the group is complete
// before the finished flag is published. A run that raises ends with error
// (WorkerThread) and never sets the finished flag, so its group is never applied.
class thrdImportCueListCSV : public WorkerThread {
public:
    explicit thrdImportCueListCSV(IConsoleDataHost* host = nullptr);
    ~thrdImportCueListCSV() override;

    // Keeps the file and settings and starts the run when the file exists.
    // A missing file writes the run's two log lines and counts as finished at
    // once. Answers whether the thread was started.
    bool ProcessFile(const QString& path, const CCueListImportOptions& options, std::shared_ptr<SQLiteDatabase> db);
    // Main thread only. Once the run has finished: executes a non-empty group
    // through the undo history, refreshes the host, and answers true.
    bool IsThreadFinished();
    // Whether the run ended with error (its message: ErrorMessage()).
    bool RunFailed() const { return GetState() == State::EndedWithError; }

    int64_t GetProgressValue() const { return mProgressValue.load(); }
    int64_t GetProgressMaximum() const { return mProgressMaximum.load(); }
    QString GetLogText() const;
    // The run's group; read it only after the run has ended.
    std::shared_ptr<CmdGrpModifyCueList> CommandGroup() const { return mCmdGrp; }

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportCueListCSV"); }

private:
    void SetProgressMaximum(int64_t value) { mProgressMaximum.store(value); }
    void SetProgressValue(int64_t value) { mProgressValue.store(value); }
    void SetImportLogText(const QString& text);
    void importFile();
    void importRecord(const QString& line, double generatedCueNumber, modCueListTextImport::CueLookup& lookup);

    IConsoleDataHost* mHost;
    QString mFile;
    CCueListImportOptions mOptions;
    std::shared_ptr<SQLiteDatabase> mDb;
    std::shared_ptr<CmdGrpModifyCueList> mCmdGrp;
    std::atomic<int64_t> mProgressMaximum{0};
    std::atomic<int64_t> mProgressValue{0};
    std::atomic<bool> mThreadFinished{false};
    bool mApplied = false;
    mutable std::mutex mLogMutex;
    QString mLogString; // guarded by mLogMutex
};
