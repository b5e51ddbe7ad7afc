#pragma once

#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <atomic>

// The worker of one whole-document Vx76 import: runs the import once on its
// own thread with the context it was handed, reporting into the context's
// progress state (the dialog that polls it holds the same state). The run
// ends in one of two ways a poller can tell apart: IsThreadFinished turns
// true as the run's last act after the import returned, or the import raised
// (the list it was writing rolled back, the lists before it kept) and the
// worker ends with error; IsDone covers both, so the dialog never waits
// forever. Cancelling asks the run to stop at its next checkpoint, which ends
// it like a failure. The dialog offers the user no Cancel; the request comes
// from the destructors, so a program that ends during a run does not wait for
// a whole document to be written.
class thrdImportVx76XML : public WorkerThread {
public:
    thrdImportVx76XML() = default;
    ~thrdImportVx76XML() override;

    // Starts the run when the file exists and the context has a connection;
    // otherwise starts nothing and answers false.
    bool ProcessFile(const QString& path, const Vx76ImportContext& ctx);
    bool IsThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    void CancelThread() { Cancel(); }
    modVx76DocumentImport::Outcome Outcome() const { return mOutcome.load(); }
    // The context after the run (the control type the file named). Read once the run is done.
    const Vx76ImportContext& Context() const { return mCtx; }

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportVx76XML"); }

private:
    QString mFile;
    Vx76ImportContext mCtx;
    std::atomic<bool> mThreadFinished{false};
    std::atomic<modVx76DocumentImport::Outcome> mOutcome{modVx76DocumentImport::Outcome::NoFile};
};
