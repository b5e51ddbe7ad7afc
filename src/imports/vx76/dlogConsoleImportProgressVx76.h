#pragma once

#include "imports/vx76/Vx76ProgressDialogBase.h"

#include <QString>
#include <memory>

class IConsoleDataHost;
class thrdImportVx76XML;
struct DocContext;

// The modal progress of one whole-document Vx76 import. The worker reports
// into the dialog's progress state; each tick shows it and, once the worker
// has ended, hands the run's log to the show's import log. A run that began
// to write to the show, whether it went to its end or raised on the way,
// gives the window the console format and the control type the file named,
// and one the show holds something of marks the show changed and records the
// file's name; a file refused before that, or one the show took none of,
// leaves the show as it was; one kept out because the show would not give up
// the rows it replaces, one the show took none of, or one of which it refused
// rows or kept some kinds with their old rows, is told in one box that says
// so, with the show's reason (Vx76ImportContext::KeptOutMessage).
// Every run that ended builds a missing preset
// snapshot and rebuilds the tracked cue data. Cancel stays disabled: the run
// goes to its end, or is stopped only by closing the show.
class dlogConsoleImportProgressVx76 : public Vx76ProgressDialogBase {
    Q_OBJECT
public:
    explicit dlogConsoleImportProgressVx76(IConsoleDataHost& host, QWidget* parent = nullptr);
    ~dlogConsoleImportProgressVx76() override;

    // Runs the import of the file into the context's show with the last
    // confirmed options; returns once the dialog has closed.
    void ProcessFile(const QString& path, DocContext& ctx, bool replace);
    // True when the run went to its end after writing to the show.
    bool Stored() const { return mStored; }

    void CheckThread() override;
    void pushCancel_Action() override;

protected:
    bool WorkerRunning() const override;

private:
    IConsoleDataHost& mHost;
    DocContext* mCtx = nullptr;
    std::unique_ptr<thrdImportVx76XML> mImportThread;
    bool mStored = false;
};
