/*
 * A request leaves Waiting once, either through Answering to Answered on the reply side or
 * straight to TimedOut on the worker's side, and no path leads back.
 */
#include "devices/osc/COSCDownloadRequest.h"

#include "platform/text/FwTicks.h"

namespace ORV_OSC {

COSCDownloadRequest::COSCDownloadRequest() : Timestamp(FwTicks::Ticks()) {}

bool COSCDownloadRequest::Processed() const
{
    const State s = mState.load(std::memory_order_acquire);
    return s == State::Answered || s == State::TimedOut;
}

bool COSCDownloadRequest::TimedOut() const { return mState.load(std::memory_order_acquire) == State::TimedOut; }

bool COSCDownloadRequest::Answer(const QString& replyAddress, const QList<AduroOSC::OSCParameter>& replyParameters)
{
    State expected = State::Waiting;
    if (!mState.compare_exchange_strong(expected, State::Answering, std::memory_order_acq_rel))
        return false;
    mReplyAddress = replyAddress;
    // A copy held by value: the worker reads it after the socket has moved on.
    mReplyParameters = replyParameters;
    // Release pairs with the acquire in Processed(), so a worker that sees Answered also sees both
    // reply fields complete; published any earlier, it could read them half written.
    mState.store(State::Answered, std::memory_order_release);
    return true;
}

bool COSCDownloadRequest::TimeOut()
{
    State expected = State::Waiting;
    return mState.compare_exchange_strong(expected, State::TimedOut, std::memory_order_acq_rel);
}

} // namespace ORV_OSC
