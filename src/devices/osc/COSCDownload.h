#pragma once

#include "devices/osc/COSCDownloadRequest.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class QTimer;

namespace ORV_OSC {

// One show-data download from an Eos console: a worker asks a fixed series of
// questions one at a time and waits for each answer, giving one up 300 ticks
// (5 s, on the monotonic tick clock) after it was made. The worker never
// touches a socket: a main-thread timer hands the current request to the
// sender once, and the socket's reply handler answers it through
// GetRequest(). Outcomes go to the system debug log.
//
// Made, run, stopped and destroyed on the main thread, which must run an
// event loop for anything to be sent. KillThread() stops the worker at its
// next check (within 10 ms, without an outcome line) and waits for it, so
// nothing runs once it returns; the destructor does the same.
class COSCDownload {
public:
    // Sends one message to the console (the application's OSC send).
    using Sender = std::function<void(const QString& address, const QList<AduroOSC::OSCParameter>& parameters)>;

    explicit COSCDownload(Sender sender);
    ~COSCDownload();
    COSCDownload(const COSCDownload&) = delete;
    COSCDownload& operator=(const COSCDownload&) = delete;

    // Starts the timer and the worker; a download runs once.
    void RunThread();
    void KillThread();

    // Worker side: makes a request current and blocks until it is answered,
    // times out or the download is stopped; none for an empty address.
    std::shared_ptr<COSCDownloadRequest> RequestSend(const QString& address, const QList<AduroOSC::OSCParameter>& parameters);
    void WaitForReply(const std::shared_ptr<COSCDownloadRequest>& request);
    // The request the worker waits for (after its last, that one); none
    // before the first.
    std::shared_ptr<COSCDownloadRequest> GetRequest() const;

    void Action_ProcessTimer();
    // The download sequence, run by the worker.
    void Action_ProcessThread();

    // Whether the worker has ended (or was never started).
    bool IsFinished() const;
    // Waits for the worker's end; a negative timeout waits without limit.
    bool Wait(int timeoutMs) const;

private:
    class Worker;

    bool stopRequested() const;

    Sender mSender;
    std::unique_ptr<QTimer> mProcessTimer;
    std::unique_ptr<Worker> mProcessThread;
    mutable std::mutex mMutex; // guards mRequest
    std::shared_ptr<COSCDownloadRequest> mRequest;
};

} // namespace ORV_OSC
