/*
 * Runs a worker's job on its own thread and publishes how it ended. Start() launches threadMain(),
 * which runs the job, turns its outcome into an end state, cleans up, calls the run-end hook and
 * leaves it to finish() to wake the waiters. Progress and error details share one mutex, while the
 * cancel flags and the state are atomics that can be polled without it.
 */
#include "platform/runtime/WorkerThread.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"

#include <atomic>
#include <chrono>

namespace {

std::atomic<WorkerThread::RunEndHook> gRunEndHook{nullptr};

} // namespace

void WorkerThread::SetRunEndHook(RunEndHook hook) { gRunEndHook.store(hook); }

WorkerThread::~WorkerThread() { StopAndWait(); }

void WorkerThread::StopAndWait()
{
    Cancel();
    std::thread t;
    {
        std::lock_guard g(mMutex);
        if (mThread.get_id() == std::this_thread::get_id())
            return; // the worker cannot wait for itself
        // The handle is moved out under the lock and joined after its release: finish() needs the
        // same mutex, so joining while holding it would deadlock.
        t = std::move(mThread);
    }
    if (t.joinable())
        t.join();
}

bool WorkerThread::Start()
{
    std::lock_guard g(mMutex);
    // After StopAndWait() the handle is empty again, so the state is what still refuses a second
    // start.
    if (mThread.joinable() || GetState() != State::NotStarted)
        return false;
    mState.store(State::Running, std::memory_order_release);
    mThread = std::thread([this] { threadMain(); });
    return true;
}

bool WorkerThread::IsDone() const
{
    const State s = GetState();
    return s == State::Finished || s == State::Cancelled || s == State::EndedWithError;
}

bool WorkerThread::Wait(int timeoutMs)
{
    std::unique_lock lock(mMutex);
    if (GetState() == State::NotStarted)
        return false;
    if (timeoutMs < 0)
        mDone.wait(lock, [this] { return IsDone(); });
    else
        mDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return IsDone(); });
    return IsDone();
}

WorkerThread::Progress WorkerThread::GetProgress() const
{
    std::lock_guard g(mMutex);
    return mProgress;
}

QString WorkerThread::ErrorMessage() const
{
    std::lock_guard g(mMutex);
    return mErrorMessage;
}

QString WorkerThread::ErrorType() const
{
    std::lock_guard g(mMutex);
    return mErrorType;
}

std::exception_ptr WorkerThread::Error() const
{
    std::lock_guard g(mMutex);
    return mError;
}

void WorkerThread::Checkpoint()
{
    if (ShouldStop())
        throw CancelledSignal{};
}

bool WorkerThread::ShouldStop()
{
    if (!mCancelRequested.load())
        return false;
    // Remembered apart from the request, so a run that completes without noticing the cancel still
    // ends as Finished. It also keeps the end Cancelled when Run() swallows the CancelledSignal
    // and returns.
    mCancelObserved.store(true);
    return true;
}

void WorkerThread::SetProgressText(const QString& text)
{
    std::lock_guard g(mMutex);
    mProgress.text = text;
}

void WorkerThread::SetProgressDetail(const QString& detail)
{
    std::lock_guard g(mMutex);
    mProgress.detail = detail;
}

void WorkerThread::SetProgressValue(int64_t value, int64_t maximum)
{
    std::lock_guard g(mMutex);
    mProgress.value = value;
    mProgress.maximum = maximum;
}

void WorkerThread::SetProgressField(const QString& name, const QVariant& value)
{
    std::lock_guard g(mMutex);
    mProgress.fields.insert(name, value);
}

void WorkerThread::threadMain()
{
    State end = State::Finished;
    try {
        Run();
        if (mCancelObserved.load())
            end = State::Cancelled;
    } catch (const CancelledSignal&) {
        end = State::Cancelled;
    } catch (...) {
        const EventGuard::UnhandledError e = EventGuard::DescribeCurrentException(WorkerName());
        {
            std::lock_guard g(mMutex);
            mErrorType = e.typeName;
            mErrorMessage = e.message.isEmpty() ? e.typeName : e.message;
            mError = e.exception;
        }
        // ErrorMessage() locks mMutex itself, and the mutex is not recursive, so the block above
        // must have released it by now.
        DebugLog::write(WorkerName() + QStringLiteral(".Run - ended with error : ") + ErrorMessage());
        end = State::EndedWithError;
    }
    if (end != State::Finished) {
        try {
            CleanUp(end);
        } catch (...) {
            // A failing CleanUp() is only logged; the end state decided above stands, and the hook
            // and finish() still run.
            DebugLog::write(WorkerName() + QStringLiteral(".CleanUp - failed"));
        }
    }
    if (const RunEndHook hook = gRunEndHook.load()) {
        try {
            hook(WorkerName());
        } catch (...) {
            DebugLog::write(WorkerName() + QStringLiteral(".Run - ending its transactions failed"));
        }
    }
    finish(end);
}

void WorkerThread::finish(State state)
{
    {
        std::lock_guard g(mMutex);
        // Stored under the mutex so that a waiter in Wait() cannot test the old state and then
        // miss the notification before it sleeps.
        mState.store(state, std::memory_order_release);
    }
    mDone.notify_all();
}
