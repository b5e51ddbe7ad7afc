#pragma once

// What the channel usage progress dialog asks of the view whose pass it
// follows, on the main thread.
class IChannelUsagePass {
public:
    virtual ~IChannelUsagePass() = default;
    // True once the pass has ended, however it ended (also by a failure).
    virtual bool CheckThread() = 0;
    // Asks the pass to stop before its next pair.
    virtual void CancelThread() = 0;
};
