#pragma once

#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

class ITrackedCueDataDocument;
class ProgressReport;
class SQLiteDatabase;

// One tracking pass over the show's imported cue data into the window's
// tracked cue data database: one ChannelData row per cue data row, with each
// slot's preset (and grandMA2 effect) carried within a channel's sequence and
// its absolute-value flags, all in one transaction that a failed or cancelled
// pass rolls back. The window makes it, starts it with ProcessTrackedCueData
// and polls it from a timer; the pass reports a percentage per channel and
// fixture pair and, once at the end, any database error through the window
// (or a progress dialog), and never touches a control. Cancel is looked at
// before every pair and every 1,000 rows.
class CTrackedCueDataThread : public WorkerThread {
public:
    // Takes the show and tracked databases from the document now, on the
    // caller's (main) thread; the console format and control type are asked
    // of it when the pass runs.
    explicit CTrackedCueDataThread(std::shared_ptr<ITrackedCueDataDocument> document);
    ~CTrackedCueDataThread() override;

    // Starts the pass; it runs on its own thread and this returns at once.
    void ProcessTrackedCueData();
    // True once the pass ran to its end (also after a reported database
    // error); stays false when it was stopped or failed.
    bool IsThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    // Asks the pass to stop at its next channel and fixture pair.
    void Kill() { Cancel(); }

    // Sends the reports to a progress dialog instead of the window; set before
    // the pass starts.
    void SetProgressDialog(std::shared_ptr<ProgressReport> dialog) { mProgressDialog = std::move(dialog); }

    void SetProgressMaximum(int64_t maximum);
    // Hands the window value / maximum as a whole percentage (truncated; 0
    // while the maximum is 0).
    void SetProgressValue(int64_t value);
    void SetDatabaseError(const QString& message);
    int64_t ProgressMaximum() const { return mProgressMaximum.load(); }
    const std::shared_ptr<ITrackedCueDataDocument>& Document() const { return mProgressDocument; }

protected:
    void Run() override;
    void CleanUp(State endState) override;
    QString WorkerName() const override { return QStringLiteral("CTrackedCueDataThread"); }

private:
    void ThreadRun();

    std::shared_ptr<ITrackedCueDataDocument> mProgressDocument;
    std::shared_ptr<ProgressReport> mProgressDialog;
    std::shared_ptr<SQLiteDatabase> mShowDB;
    std::shared_ptr<SQLiteDatabase> mTrackedCueData;
    std::atomic<bool> mThreadFinished{false};
    std::atomic<int64_t> mProgressMaximum{0};
};
