#pragma once

#include "imports/ImportProgressControls.h"
#include "common/progress/ImportProgressState.h"

#include <QDialog>
#include <QString>
#include <memory>

class IConsoleDataHost;
class thrdImportHog4XML;
struct DocContext;

// The modal progress of one Hog 4 XML import, laid out as every console
// import's progress dialog. The worker fills the progress state; the 500 ms
// timer shows it and, once the worker has ended, hands the run's log to the
// document's import log and runs the end steps: the console data format and
// control type after a run whose rows are in the show, before a failure too
// (a refused file, or one the show took none of, leaves both as they were),
// the dirty mark and file name after a run that changed the show, then, after
// every run that reached its end, the preset snapshot and tracked cue data.
// The run's error lines follow its own lines in the document's log. One box
// tells, with the show's reason below: a file kept out because the show would
// not give up the rows it replaces, a file the show took none of the rows of,
// or the file's rows it refused with the kinds of a replace it keeps its old
// rows of (ImportRunEnd). Cancel stays
// disabled, and the close box is refused while the worker runs; the dialog
// waits for the worker before it goes.
class dlogConsoleImportProgressHog4 : public QDialog {
    Q_OBJECT
public:
    explicit dlogConsoleImportProgressHog4(IConsoleDataHost& host, QWidget* parent = nullptr);
    ~dlogConsoleImportProgressHog4() override;

    // Runs the import of the file into the context's show; returns once the
    // dialog has closed.
    void ProcessFile(const QString& path, DocContext& ctx, bool replace);
    // True when the run stored its data.
    bool Stored() const { return mStored; }

    ImportProgressState& State() { return mState; }
    void UpdateDialogUI();
    void CheckThread();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void timrUIUpdate_Action();
    void pushCancel_Action();
    void handOverLog();

    IConsoleDataHost& mHost;
    DocContext* mCtx = nullptr;
    ImportProgressState mState;
    std::unique_ptr<thrdImportHog4XML> mImportThread;
    bool mStored = false;

    ImportProgressControls mControls;
};
