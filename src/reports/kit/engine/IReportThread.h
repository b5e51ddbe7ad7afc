#pragma once

class Dictionary;

// The report thread as a report run sees it (the preview's RKT_Thread): the
// run hands it one-entry updates for the main thread ("msg" progress, "error"
// texts), and asks at its checkpoints whether it is to stop. Both are called
// on the report thread and return at once.
class IReportThread {
public:
    virtual ~IReportThread() = default;
    // Queues the update for delivery on the main thread.
    virtual void UpdateUI(const Dictionary& update) = 0;
    virtual bool StopRequested() const = 0;
};
