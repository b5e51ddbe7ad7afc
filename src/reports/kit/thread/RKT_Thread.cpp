#include "reports/kit/thread/RKT_Thread.h"

#include "db/SQLiteDatabase.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/QueuedCall.h"
#include "platform/runtime/WorkerThread.h"
#include "reports/kit/ReportRunCancelled.h"

#include <QObject>

#include <optional>

namespace {

thread_local const RKT_Thread* tCurrent = nullptr;

} // namespace

class RKT_Thread::Worker : public WorkerThread {
public:
    explicit Worker(RKT_Thread& owner) : mOwner(owner) {}
    ~Worker() override { StopAndWait(); }

protected:
    void Run() override { mOwner.Event_Run(); }
    QString WorkerName() const override { return QStringLiteral("RKT_Thread"); }

private:
    RKT_Thread& mOwner;
};

RKT_Thread::RKT_Thread() : mTimer(std::make_unique<QObject>()) {}

RKT_Thread::~RKT_Thread()
{
    KillAndWait();
    mWorker.reset();
}

bool RKT_Thread::IsEventImplemented(const QString& name) const
{
    if (name.compare(QLatin1String("HandleEvent"), Qt::CaseInsensitive) == 0)
        return bool(HandleEvent);
    if (name.compare(QLatin1String("Run"), Qt::CaseInsensitive) == 0)
        return bool(Run);
    if (name.compare(QLatin1String("UIUpdate"), Qt::CaseInsensitive) == 0)
        return bool(UIUpdate);
    return false;
}

void RKT_Thread::Start()
{
    KillAndWait();
    mWorker.reset();
    {
        std::lock_guard g(mInterruptLock);
        mInterrupt.reset();
    }
    mStop.store(false);
    mRunNumber.fetch_add(1);
    mWorker = std::make_unique<Worker>(*this);
    mWorker->Start();
}

void RKT_Thread::Kill()
{
    if (!IsRunning())
        return;
    mStop.store(true);
    mAcceptFrom.store(mRunNumber.load() + 1);
    std::shared_ptr<SQLiteDatabase> db;
    {
        std::lock_guard g(mInterruptLock);
        db = mInterrupt.lock();
    }
    if (db)
        db->Interrupt();
}

void RKT_Thread::KillAndWait()
{
    Kill();
    Wait();
}

bool RKT_Thread::IsRunning() const { return mWorker && mWorker->IsRunning(); }

bool RKT_Thread::Wait(int timeoutMs)
{
    if (!mWorker || mWorker->GetState() == WorkerThread::State::NotStarted)
        return true;
    return mWorker->Wait(timeoutMs);
}

void RKT_Thread::Checkpoint() const
{
    if (StopRequested())
        throw ReportRunCancelled();
}

void RKT_Thread::CurrentCheckpoint()
{
    if (tCurrent)
        tCurrent->Checkpoint();
}

void RKT_Thread::InterruptOnKill(std::shared_ptr<SQLiteDatabase> db)
{
    std::lock_guard g(mInterruptLock);
    mInterrupt = db;
    // A kill that came before the registration still reaches the statements.
    if (db && mStop.load())
        db->Interrupt();
}

void RKT_Thread::UpdateUI(DictionaryPtr data)
{
    // A killed run's results are stale from the kill on.
    if (mStop.load())
        return;
    PushUIUpdate(std::move(data));
}

void RKT_Thread::UpdateUI(const Dictionary& update) { UpdateUI(std::make_shared<Dictionary>(update)); }

void RKT_Thread::Event_Run()
{
    PushEvent(QStringLiteral("Start"));
    tCurrent = this;
    if (Run) {
        try {
            Run(*this);
        } catch (...) {
            // The thread-end signal of a kill, or a failure the handler let
            // through: either way the body ended early, and nothing more is told.
            PushEvent(QStringLiteral("Killed"));
        }
    }
    tCurrent = nullptr;
    PushEvent(QStringLiteral("Finished"));
    std::lock_guard g(mInterruptLock);
    mInterrupt.reset();
}

void RKT_Thread::PushEvent(const QString& message)
{
    std::lock_guard g(mLock);
    arsEvents.push_back(message);
    arm();
}

void RKT_Thread::PushUIUpdate(DictionaryPtr data)
{
    std::lock_guard g(mLock);
    arUIUpdates.emplace_back(mRunNumber.load(), std::move(data));
    arm();
}

void RKT_Thread::arm()
{
    // One queued call per post, on the main thread's event loop; calls still
    // pending when the thread object goes are dropped with mTimer.
    PostQueuedCall(mTimer.get(),
                   [this] { EventGuard::Run(QStringLiteral("RKT_Thread.DispatchEvents"), [this] { DispatchEvents(); }); });
}

bool RKT_Thread::deliverable(int64_t run) const { return run == mRunNumber.load() && run >= mAcceptFrom.load(); }

void RKT_Thread::DispatchEvents()
{
    // A handler's modal box runs the event loop; the dispatch it interrupted
    // delivers what comes meanwhile, in order, once the handler returns.
    if (mDispatching)
        return;
    mDispatching = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mDispatching};

    for (;;) {
        std::optional<QString> message;
        std::optional<std::pair<int64_t, DictionaryPtr>> update;
        {
            std::lock_guard g(mLock);
            if (!arsEvents.empty()) {
                message = arsEvents.front();
                arsEvents.pop_front();
            }
            if (!arUIUpdates.empty()) {
                update = arUIUpdates.front();
                arUIUpdates.pop_front();
            }
            if (!message && !update)
                return;
        }
        // A handler's failure ends this pass and leaves the dispatch as it is
        // raised; what is still queued waits for the calls later posts armed.
        if (message && HandleEvent)
            HandleEvent(*this, *message);
        // Checked at delivery: a restart inside the text's handler makes the
        // dictionary stale.
        if (update && UIUpdate && deliverable(update->first))
            UIUpdate(*this, update->second);
    }
}
