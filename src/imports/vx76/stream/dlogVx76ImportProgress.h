#pragma once

#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/Vx76ProgressDialogBase.h"
#include "imports/vx76/stream/thrdVx76XMLReader.h"

#include <memory>

class IConsoleDataHost;

// The modal window that runs one streaming Vx76 import: it starts the import
// thread, shows how far it has read and, once it has finished, hands the time
// taken, any error and the six counts to the show's import log as one normal
// entry (the writers' lines went there as they were written). Every run is followed by the show's end steps, a
// failed or stopped one too, since it keeps what it committed: the console
// format and control type the run stored, the dirty mark and the file name
// when the run changed the show, the last-import preset snapshot and the
// tracked data rebuild. A file whose removal the show refused, or of which it
// took no row, leaves the show, and the window's console, as they were, and is
// told in one box; so is one of which the show refused rows (a row, a commit,
// kept rows refused again at the end) or kept some kinds with their old rows
// (Vx76ImportContext::KeptOutMessage).
// Cancel and the close box stop the run after the chunk it is
// reading; a run they stopped before the end of its file is told in a box
// that the show is likely to hold incomplete console data, and in the show's
// log after the summary.
class dlogVx76ImportProgress : public Vx76ProgressDialogBase {
    Q_OBJECT
public:
    explicit dlogVx76ImportProgress(IConsoleDataHost& host, QWidget* parent = nullptr);
    ~dlogVx76ImportProgress() override;

    // Returns once the dialog has closed; without an existing file at once.
    void ProcessFile(const QString& path, const Vx76ImportOptions& options, Vx76ImportContext ctx);
    void CheckThread() override;
    // True when the run read the file to its end (or a cancel stopped it) without an error.
    bool Stored() const { return mStored; }

    // Makes the run's writers (tests hand in failing ones).
    void SetWriterFactory(thrdVx76XMLReader::WriterFactory factory) { mFactory = std::move(factory); }
    thrdVx76XMLReader* ImportThread() const { return mImportThread.get(); }
    void pushCancel_Action() override;

protected:
    bool WorkerRunning() const override { return mImportThread != nullptr; }
    // Closing is Cancel: the run stops before its next chunk, and its end steps run now.
    bool CloseWhileRunning() override;

private:
    void finishRun();

    IConsoleDataHost& mHost;
    Vx76ImportContext mCtx;
    thrdVx76XMLReader::WriterFactory mFactory;
    std::unique_ptr<thrdVx76XMLReader> mImportThread;
    bool mStored = false;
};
