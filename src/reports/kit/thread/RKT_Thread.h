#pragma once

#include "platform/text/Dictionary.h"
#include "reports/kit/engine/IReportThread.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class SQLiteDatabase;

// The report kit's worker thread with its hand-over to the main thread.
//
// Each Start begins a new, numbered run on a WorkerThread of its own; a run
// still going is killed and waited for first, so two runs never overlap.
// The run raises Run on the worker. Code there never touches a widget: it
// posts dictionaries with UpdateUI, and the thread posts the lifecycle texts
// "Start", "Killed" (the body ended by an exception, a kill included) and
// "Finished". Both wait in queues under one lock and are delivered on the
// main thread, oldest first, one text and one dictionary per pass, by a
// queued call that every post arms. Handlers run with the lock released and
// one at a time: a handler that opens a modal box neither blocks the worker
// nor lets a nested dispatch overtake it. A throwing handler ends its
// dispatch with the failure, which goes to the program's unhandled-failure
// handling; what is still queued comes with a later dispatch.
//
// A kill is cooperative: it marks the run, whose next checkpoint
// (Checkpoint, or StopRequested in the engine) throws ReportRunCancelled,
// the thread-end signal, and it interrupts the statements of the connection
// the run registered as its own (InterruptOnKill). From the kill on, the
// run's dictionaries are dropped, and so are those an older run left
// queued, so a stale document never reaches the main thread.
//
// Construct, attach handlers, Start, Kill and destroy on the main thread; the
// destructor kills and waits.
class RKT_Thread : public IReportThread {
public:
    using DictionaryPtr = std::shared_ptr<Dictionary>;

    RKT_Thread();
    ~RKT_Thread() override;
    RKT_Thread(const RKT_Thread&) = delete;
    RKT_Thread& operator=(const RKT_Thread&) = delete;

    // Events; a missing handler drops its items.
    std::function<void(RKT_Thread& thread, const QString& message)> HandleEvent;
    std::function<void(RKT_Thread& thread)> Run;
    std::function<void(RKT_Thread& thread, const DictionaryPtr& data)> UIUpdate;
    // "HandleEvent", "Run" or "UIUpdate" with a handler attached.
    bool IsEventImplemented(const QString& name) const;

    // Starts a new run, after killing and waiting for one still going.
    void Start();
    // Asks the run to stop; does not wait. Nothing without a run.
    void Kill();
    // Kill, then wait for the run's end.
    void KillAndWait();
    // While a run's body is active.
    bool IsRunning() const;
    // Waits for the run's end; a negative timeout waits without limit.
    // True when no run is going any more.
    bool Wait(int timeoutMs = -1);
    // The number of the latest run, from 1; 0 before the first.
    int64_t RunNumber() const { return mRunNumber.load(); }

    // Worker side. Queues the very dictionary for UIUpdate.
    void UpdateUI(DictionaryPtr data);
    // The engine's form: queues a copy.
    void UpdateUI(const Dictionary& update) override;
    bool StopRequested() const override { return mStop.load(); }
    // Throws ReportRunCancelled when the run is asked to stop.
    void Checkpoint() const;
    // The same for the run on the calling thread (code that was not handed
    // the thread, such as a report drawn in code); nothing on other threads.
    static void CurrentCheckpoint();
    // The connection the running run opened for itself: a kill stops its
    // statements. Cleared when the run ends.
    void InterruptOnKill(std::shared_ptr<SQLiteDatabase> db);

private:
    class Worker;

    void Event_Run();
    void PushEvent(const QString& message);
    void PushUIUpdate(DictionaryPtr data);
    void arm();
    void DispatchEvents();
    bool deliverable(int64_t run) const;

    std::mutex mLock;
    std::deque<QString> arsEvents;
    std::deque<std::pair<int64_t, DictionaryPtr>> arUIUpdates;
    // Lives on the main thread; the posted dispatches are its queued calls,
    // dropped with it.
    std::unique_ptr<QObject> mTimer;
    std::unique_ptr<Worker> mWorker;
    std::atomic<int64_t> mRunNumber{0};
    // Dictionaries of runs below this number are dropped.
    std::atomic<int64_t> mAcceptFrom{0};
    std::atomic<bool> mStop{false};
    std::mutex mInterruptLock;
    std::weak_ptr<SQLiteDatabase> mInterrupt;
    bool mDispatching = false;
};
