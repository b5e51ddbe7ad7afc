#pragma once

#include <QString>
#include <QVariantMap>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

class QObject;

// The end of a run that was asked to stop: thrown from a checkpoint of the run
// (TaskKillCheck) and turned into the Killed notice. It is no OrvException, so
// handlers that rename failures let it pass unchanged.
struct TaskKilled {};

// A background run that talks to the main thread only through queued notices.
// Start() raises the run handler on a thread of its own; what the run posts
// with UpdateUI is queued under the task's lock and delivered on the main
// thread (the thread that made the task) in posting order. Behind the last
// message comes exactly one end notice: Finished when the run returns, Killed
// when it stopped at a checkpoint after Kill(), Failed with the message when it
// threw anything else.
//
// The kill is cooperative: Kill() raises the cancel flag and the run ends at its
// next checkpoint. The destructor kills and joins, so no run outlives its task;
// notices still queued then are dropped with it. One run at a time: Start()
// while a run is in progress does nothing and answers false.
//
// Handlers are set once, on the main thread, before the first Start().
class Task {
public:
    using RunHandler = std::function<void(Task&)>;
    using UpdateHandler = std::function<void(const QVariantMap&)>;
    using EventHandler = std::function<void()>;
    using FailedHandler = std::function<void(const QString&)>;

    Task();
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    void SetRunHandler(RunHandler handler) { mRun = std::move(handler); }
    void SetUpdateUIHandler(UpdateHandler handler) { mUpdateUI = std::move(handler); }
    void SetBeginHandler(EventHandler handler) { mBegin = std::move(handler); }
    void SetFinishedHandler(EventHandler handler) { mFinished = std::move(handler); }
    void SetKilledHandler(EventHandler handler) { mKilled = std::move(handler); }
    void SetFailedHandler(FailedHandler handler) { mFailed = std::move(handler); }

    // `cancel` becomes the run's cancel flag (a new one when null), so the
    // owner can hand it to the run's helpers before the run begins.
    bool Start(std::shared_ptr<std::atomic<bool>> cancel = nullptr);
    // True from Start() until the run's code has returned (the end notice may
    // still be on its way to the main thread).
    bool IsRunning() const { return mRunning.load(std::memory_order_acquire); }
    void Kill();
    // Kill() and wait for the run's thread to end. Notices stay queued.
    void KillAndWait();
    // Waits for the run's thread without killing it.
    void Wait();

    // From the run's thread (any thread): queue one message.
    void UpdateUI(const QVariantMap& message);
    void UpdateUI(std::initializer_list<std::pair<QString, QVariant>> pairs);

    // The cancel flag of the current run, to hand to code that runs on its
    // thread without knowing the task.
    std::shared_ptr<std::atomic<bool>> CancelFlag() const;
    // A checkpoint: throws TaskKilled when the current run was asked to stop.
    void Checkpoint() const;
    // The same on a flag handed out by CancelFlag (null: never stops).
    static void Checkpoint(const std::shared_ptr<std::atomic<bool>>& flag);

    // Delivers every notice queued so far at once (tests; the queued delivery
    // does the same from the event loop).
    void DeliverNotices();

private:
    enum class Kind { Begin, Update, Finished, Killed, Failed };
    struct Notice {
        Kind kind = Kind::Begin;
        QVariantMap message;
        QString text;
    };
    void post(Notice notice);
    void armDelivery();
    void deliverQueued();
    void threadMain(std::shared_ptr<std::atomic<bool>> cancel);
    void join();

    RunHandler mRun;
    UpdateHandler mUpdateUI;
    EventHandler mBegin;
    EventHandler mFinished;
    EventHandler mKilled;
    FailedHandler mFailed;

    std::unique_ptr<QObject> mReceiver; // lives on the main thread; queued deliveries go to it
    std::thread mThread;
    std::atomic<bool> mRunning{false};
    mutable std::mutex mMutex; // guards mQueue, mArmed and mCancel
    std::deque<Notice> mQueue;
    bool mArmed = false;
    std::shared_ptr<std::atomic<bool>> mCancel;
};
