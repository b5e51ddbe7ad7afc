#pragma once

#include "imports/hog/Hog4ImportContext.h"
#include "imports/hog/modImportHog4XML.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <atomic>

// The worker of one Hog 4 XML import: runs the import on its own thread with
// the context it was given and reports through the context's progress state.
// IsThreadFinished turns true as the run's last act after a normal end; a
// run that raised ends with error (rolled back by the import's guard) and
// its window learns that from the worker's state.
class thrdImportHog4XML : public WorkerThread {
public:
    thrdImportHog4XML() = default;
    ~thrdImportHog4XML() override;

    // Starts the run when the file exists and the context has a connection;
    // otherwise starts nothing and answers false.
    bool ProcessFile(const QString& path, const Hog4ImportContext& ctx);
    bool IsThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    // The Hog 4 import has no cancel of its own; closing the show stops it.
    void CancelThread() { mCancelThread.store(true); }
    modImportHog4XML::Outcome Outcome() const { return mOutcome.load(); }
    // The context after the run (the control type it wrote).
    const Hog4ImportContext& Context() const { return mCtx; }

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportHog4XML"); }

private:
    QString mFile;
    Hog4ImportContext mCtx;
    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mCancelThread{false};
    std::atomic<modImportHog4XML::Outcome> mOutcome{modImportHog4XML::Outcome::NoFile};
};
