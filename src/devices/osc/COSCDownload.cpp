/*
 * Asks an OSC device for its patch, cue list and group counts, one question at a time. The worker
 * thread stores each request in mRequest and sleeps in short steps until it is processed, timed
 * out or cancelled. The timer picks up that request and sends it through the Sender, so sending
 * happens on the timer's thread, not the worker's. RunThread starts both sides and KillThread
 * stops them.
 */
#include "devices/osc/COSCDownload.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwTicks.h"
#include "platform/runtime/WorkerThread.h"

#include <QTimer>
#include <chrono>
#include <thread>

namespace ORV_OSC {

namespace {

constexpr int kTimerPeriodMs = 100;
constexpr int64_t kTimeOutTicks = 300;
constexpr auto kCheckInterval = std::chrono::milliseconds(10);

} // namespace

class COSCDownload::Worker : public WorkerThread {
public:
    explicit Worker(COSCDownload& owner) : mOwner(owner) {}
    // Waits for Run to end while the Worker part still exists; the thread calls its overrides and
    // uses mOwner.
    ~Worker() override { StopAndWait(); }

protected:
    void Run() override { mOwner.Action_ProcessThread(); }
    QString WorkerName() const override { return QStringLiteral("COSCDownload"); }

private:
    COSCDownload& mOwner;
};

COSCDownload::COSCDownload(Sender sender) : mSender(std::move(sender))
{
    mProcessTimer = std::make_unique<QTimer>();
    mProcessTimer->setInterval(kTimerPeriodMs);
    QObject::connect(mProcessTimer.get(), &QTimer::timeout,
                     EventGuard::Guarded(QStringLiteral("COSCDownload.Action_ProcessTimer"), [this] { Action_ProcessTimer(); }));
    mProcessThread = std::make_unique<Worker>(*this);
}

// The worker uses this object's mutex and request, so it must have ended before the members are
// destroyed.
COSCDownload::~COSCDownload() { KillThread(); }

void COSCDownload::RunThread()
{
    if (mProcessTimer)
        mProcessTimer->start();
    if (mProcessThread)
        mProcessThread->Start();
}

void COSCDownload::KillThread()
{
    if (mProcessThread)
        mProcessThread->StopAndWait();
    if (mProcessTimer)
        mProcessTimer->stop();
}

// Not started counts as finished too, so this is also true before RunThread.
bool COSCDownload::IsFinished() const { return !mProcessThread || mProcessThread->GetState() != WorkerThread::State::Running; }

bool COSCDownload::Wait(int timeoutMs) const
{
    // Nothing has run yet, so there is nothing to wait for.
    if (!mProcessThread || mProcessThread->GetState() == WorkerThread::State::NotStarted)
        return true;
    return mProcessThread->Wait(timeoutMs);
}

bool COSCDownload::stopRequested() const { return mProcessThread && mProcessThread->CancelRequested(); }

// Blocks the calling thread until WaitForReply returns. An empty address gives a null pointer and
// queues nothing.
std::shared_ptr<COSCDownloadRequest> COSCDownload::RequestSend(const QString& address,
                                                               const QList<AduroOSC::OSCParameter>& parameters)
{
    if (address.isEmpty())
        return nullptr;
    auto request = std::make_shared<COSCDownloadRequest>();
    request->OSCRequestAddress = address;
    request->OSCRequestParameters = parameters;
    WaitForReply(request);
    return request;
}

void COSCDownload::WaitForReply(const std::shared_ptr<COSCDownloadRequest>& request)
{
    {
        // The lock covers only the pointer swap; held through the wait below, it would block the
        // timer in GetRequest and nothing would be sent.
        std::lock_guard lock(mMutex);
        mRequest = request;
    }
    // A timeout does not leave the loop itself; Processed is tested again. With a timestamp of
    // 1000, tick 1300 still waits and 1301 times out.
    while (!request->Processed()) {
        if (stopRequested())
            return;
        // Strictly more than 300 ticks: the framework's own comparison.
        if (request->Timestamp + kTimeOutTicks < FwTicks::Ticks())
            request->TimeOut();
        else
            std::this_thread::sleep_for(kCheckInterval);
    }
}

std::shared_ptr<COSCDownloadRequest> COSCDownload::GetRequest() const
{
    std::lock_guard lock(mMutex);
    return mRequest;
}

void COSCDownload::Action_ProcessTimer()
{
    const std::shared_ptr<COSCDownloadRequest> request = GetRequest();
    // The timer fires many times while one request waits; the Processing mark keeps later ticks
    // from sending it again.
    if (!request || request->Processing)
        return;
    if (mSender)
        mSender(request->OSCRequestAddress, request->OSCRequestParameters);
    // Marked whether or not the socket could send: a request goes out once.
    request->Processing = true;
    DebugLog::write(QStringLiteral("Request Sent."));
}

void COSCDownload::Action_ProcessThread()
{
    // One list for the three questions, each with a single Nil argument.
    const QList<AduroOSC::OSCParameter> parameters{AduroOSC::OSCParameter::Nil()};
    for (const char* address : {"/eos/get/patch/count", "/eos/get/cuelist/count", "/eos/get/group/count"}) {
        const std::shared_ptr<COSCDownloadRequest> request = RequestSend(QLatin1String(address), parameters);
        // Checked before the log line: a cancelled wait returns a request that has not timed out,
        // which would be logged as replied. A timeout, in contrast, goes on to the next question.
        if (stopRequested())
            return;
        DebugLog::write(request->TimedOut() ? QStringLiteral("Request Timed Out") : QStringLiteral("Request Replied"));
    }
}

} // namespace ORV_OSC
