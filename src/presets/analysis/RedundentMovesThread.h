#pragma once

#include "platform/runtime/WorkerThread.h"
#include "presets/analysis/AnalysisJobInput.h"

// The redundant moves search: for every chosen sequence, every channel and
// fixture of its cue data in cue order through the redundant move test, the
// findings and headings pushed to the job's line queue. It only reads the
// show. Progress is published through the worker base (fields "Line1" to
// "Line3", "TotalMaximum" and "Total"; the value and maximum are the
// channels of the sequence). The user's Cancel (abortOperation) ends the
// search after the sequence being walked, without the timing line; a stop
// request (closing the show) ends it within one channel. A database error is
// shown through Prompts and the search goes on.
class RedundentMovesThread : public WorkerThread {
public:
    explicit RedundentMovesThread(AnalysisJobInput input) : mInput(std::move(input)) {}
    ~RedundentMovesThread() override { StopAndWait(); }

    const AnalysisJobInput& Input() const { return mInput; }
    // True when the run ended by the user's Cancel.
    bool Aborted() const { return mAborted.load(); }

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("RedundentMovesThread"); }

private:
    AnalysisJobInput mInput;
    std::atomic<bool> mAborted{false};
};
