#pragma once

#include <QString>
#include <QVariantMap>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

// Base of every worker thread (imports, tracking, reports, photo resizing,
// scripts). The worker's Run() executes on its own thread; a main-thread timer
// polls Progress() and State(). Run() calls Checkpoint() wherever the work may
// stop; a cancel request makes the next checkpoint end the run. Any exception
// escaping Run() is caught: the worker ends "with error" and keeps the message,
// so a dialog waiting for it never waits forever. The end state is published
// last, after the progress and the error message, and after the run-end hook
// (the database layer's: it rolls back any transaction the run left open), so a
// main thread that sees the end finds the connections free.
class WorkerThread {
public:
    enum class State { NotStarted, Running, Finished, Cancelled, EndedWithError };

    struct Progress {
        QString text;
        QString detail;
        int64_t value = 0;
        int64_t maximum = 0;
        QVariantMap fields; // anything else a worker publishes
    };

    // Runs on the worker thread after every Run() (and CleanUp()), whatever the end.
    using RunEndHook = void (*)(const QString& workerName);
    static void SetRunEndHook(RunEndHook hook);

    WorkerThread() = default;
    // Asks the thread to stop and waits for it. A subclass calls StopAndWait()
    // in its own destructor, before its members go.
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread once; a second call does nothing and answers false.
    bool Start();
    // Asks the worker to stop at its next checkpoint; never interrupts it.
    void Cancel() { mCancelRequested.store(true); }
    bool CancelRequested() const { return mCancelRequested.load(); }
    // Cancel() and wait for the thread to end (closing a show does this).
    void StopAndWait();

    State GetState() const { return mState.load(std::memory_order_acquire); }
    bool IsRunning() const { return GetState() == State::Running; }
    // True once the thread has ended, in any of the three ways.
    bool IsDone() const;
    // Waits for the end; a negative timeout waits without limit. Answers IsDone().
    bool Wait(int timeoutMs = -1);

    Progress GetProgress() const;
    // Set when the worker ended with error.
    QString ErrorMessage() const;
    QString ErrorType() const;
    // The exception that ended the run, when it ended with error (else null),
    // for a caller that hands the failure on as if it had raised it itself.
    std::exception_ptr Error() const;

protected:
    // The work; runs on the worker thread. It must not touch widgets.
    virtual void Run() = 0;
    // Called on the worker thread after Run() raised or was cancelled, before
    // the end state is published: release or roll back what Run() left open.
    virtual void CleanUp(State endState) { (void)endState; }
    // The class name used in the log line of a worker that ended with error.
    virtual QString WorkerName() const { return QStringLiteral("WorkerThread"); }

    // Ends the run (as Cancelled) when a cancel was requested.
    void Checkpoint();
    // Answers whether a cancel was requested; a worker that then returns
    // early from Run() ends as Cancelled.
    bool ShouldStop();

    void SetProgressText(const QString& text);
    void SetProgressDetail(const QString& detail);
    void SetProgressValue(int64_t value, int64_t maximum);
    void SetProgressField(const QString& name, const QVariant& value);

private:
    struct CancelledSignal {};
    void threadMain();
    void finish(State state);

    std::thread mThread;
    std::atomic<bool> mCancelRequested{false};
    std::atomic<bool> mCancelObserved{false};
    std::atomic<State> mState{State::NotStarted};
    mutable std::mutex mMutex;
    std::condition_variable mDone;
    Progress mProgress;
    QString mErrorMessage;
    QString mErrorType;
    std::exception_ptr mError;
};
