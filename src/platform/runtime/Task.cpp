#include "platform/runtime/Task.h"

#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/QueuedCall.h"

#include <QMetaObject>
#include <QObject>
#include <exception>

Task::Task() : mReceiver(std::make_unique<QObject>()) {}

Task::~Task()
{
    KillAndWait();
    // Deliveries still posted to the receiver go with it.
    mReceiver.reset();
}

bool Task::Start(std::shared_ptr<std::atomic<bool>> cancel)
{
    if (IsRunning())
        return false;
    join();
    if (!cancel)
        cancel = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(mMutex);
        mCancel = cancel;
    }
    mRunning.store(true, std::memory_order_release);
    mThread = std::thread([this, cancel] { threadMain(cancel); });
    return true;
}

void Task::threadMain(std::shared_ptr<std::atomic<bool>> cancel)
{
    post({Kind::Begin, {}, {}});
    Notice end{Kind::Finished, {}, {}};
    try {
        if (mRun)
            mRun(*this);
        // A kill that came after the last checkpoint still ends as killed: the
        // owner asked for the run to go, so its results are not announced.
        if (cancel->load())
            end.kind = Kind::Killed;
    } catch (const TaskKilled&) {
        end.kind = Kind::Killed;
    } catch (const std::exception& e) {
        end = {Kind::Failed, {}, ExceptionMessage(e)};
    } catch (...) {
        end = {Kind::Failed, {}, QStringLiteral("Unknown exception")};
    }
    // Not running before the end notice is posted, so its handler may start
    // the next run.
    mRunning.store(false, std::memory_order_release);
    post(std::move(end));
}

void Task::join()
{
    if (mThread.joinable() && mThread.get_id() != std::this_thread::get_id())
        mThread.join();
}

void Task::Kill()
{
    std::lock_guard lock(mMutex);
    if (mCancel)
        mCancel->store(true);
}

void Task::KillAndWait()
{
    Kill();
    join();
}

void Task::Wait() { join(); }

std::shared_ptr<std::atomic<bool>> Task::CancelFlag() const
{
    std::lock_guard lock(mMutex);
    return mCancel;
}

void Task::Checkpoint() const { Checkpoint(CancelFlag()); }

void Task::Checkpoint(const std::shared_ptr<std::atomic<bool>>& flag)
{
    if (flag && flag->load())
        throw TaskKilled{};
    std::this_thread::yield();
}

void Task::UpdateUI(const QVariantMap& message) { post({Kind::Update, message, {}}); }

void Task::UpdateUI(std::initializer_list<std::pair<QString, QVariant>> pairs)
{
    QVariantMap message;
    for (const auto& [key, value] : pairs)
        message.insert(key, value);
    UpdateUI(message);
}

void Task::post(Notice notice)
{
    bool arm = false;
    {
        std::lock_guard lock(mMutex);
        mQueue.push_back(std::move(notice));
        arm = !mArmed;
        mArmed = true;
    }
    if (arm)
        armDelivery();
}

void Task::armDelivery()
{
    // The delivery is an entry point from the event loop: a handler's failure
    // goes to the unhandled-failure handling.
    PostQueuedCall(mReceiver.get(),
                   [this] { EventGuard::Run(QStringLiteral("Task.DeliverNotices"), [this] { DeliverNotices(); }); });
}

void Task::DeliverNotices()
{
    {
        std::lock_guard lock(mMutex);
        mArmed = false;
    }
    try {
        deliverQueued();
    } catch (...) {
        // A handler that raised ends this delivery. What the run queued behind
        // it gets a delivery of its own, so the run's last notice (the end a
        // progress window waits for) is never left waiting for a post that
        // will not come.
        bool arm = false;
        {
            std::lock_guard lock(mMutex);
            arm = !mQueue.empty() && !mArmed;
            mArmed = mArmed || arm;
        }
        if (arm)
            armDelivery();
        throw;
    }
}

void Task::deliverQueued()
{
    for (;;) {
        Notice notice;
        {
            std::lock_guard lock(mMutex);
            if (mQueue.empty())
                return;
            notice = std::move(mQueue.front());
            mQueue.pop_front();
        }
        // The worker posts its end last and then leaves: joining it here, before
        // the end handler runs, leaves no finished thread behind an owner that
        // lives on. A run started since (running again) is not waited for.
        if (notice.kind != Kind::Begin && notice.kind != Kind::Update && !IsRunning())
            join();
        switch (notice.kind) {
        case Kind::Begin:
            if (mBegin)
                mBegin();
            break;
        case Kind::Update:
            if (mUpdateUI)
                mUpdateUI(notice.message);
            break;
        case Kind::Finished:
            if (mFinished)
                mFinished();
            break;
        case Kind::Killed:
            if (mKilled)
                mKilled();
            break;
        case Kind::Failed:
            if (mFailed)
                mFailed(notice.text);
            break;
        }
    }
}
