#pragma once

#include "platform/osc/OSCCodec.h"

#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>

namespace ORV_OSC {

// One question to an Eos console and its answer, shared by the download's
// worker (which waits on it and may give it up) and the main thread (which
// sends it and fills in the reply). Its end is decided once: the reply side
// and the worker's time-out each claim the request by a compare-and-set on
// its state, so a request ends answered or timed out, never both. The reply
// fields are written before the answer is published and never change after,
// so a worker that sees Processed() can read them.
class COSCDownloadRequest {
public:
    // Stamped with the tick count: the time-out counts from creation, not
    // from sending.
    COSCDownloadRequest();
    COSCDownloadRequest(const COSCDownloadRequest&) = delete;
    COSCDownloadRequest& operator=(const COSCDownloadRequest&) = delete;

    int64_t Timestamp = 0;
    QString OSCRequestAddress;
    QList<AduroOSC::OSCParameter> OSCRequestParameters;
    // Handed to the socket; read and written by the main thread only.
    bool Processing = false;

    // Answered or timed out.
    bool Processed() const;
    bool TimedOut() const;
    // Main thread: keeps a copy of the reply and finishes the request, unless
    // it is finished already. Answers whether the reply was taken.
    bool Answer(const QString& replyAddress, const QList<AduroOSC::OSCParameter>& replyParameters);
    // Worker: gives the request up, unless the reply side took it first.
    bool TimeOut();

    // Empty until the request is answered.
    QString OSCReplyAddress() const { return mReplyAddress; }
    QList<AduroOSC::OSCParameter> OSCReplyParameters() const { return mReplyParameters; }

private:
    // Answering: the reply side holds the claim and is writing the reply.
    enum class State { Waiting, Answering, Answered, TimedOut };
    std::atomic<State> mState{State::Waiting};
    QString mReplyAddress;
    QList<AduroOSC::OSCParameter> mReplyParameters;
};

} // namespace ORV_OSC
