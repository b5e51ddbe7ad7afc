#pragma once

#include "imports/ImportProgressControls.h"

#include <QDialog>
#include <QStringList>

class IConsoleDataHost;
class ImportProgressState;
struct DocContext;

// The modal progress of an import that takes its export files one after
// another, one worker each, while the polling timer shows what the worker
// reports and starts the next file once it has finished. Cancel (the button
// only: Escape presses nothing) lets the running file end, starts no other and
// tells the user; the run's log reaches the context's import log when the
// dialog closes. What a file's worker is and how it ends belongs to the
// console's own dialog.
class MultiFileImportProgressDialog : public QDialog {
    Q_OBJECT
public:
    ~MultiFileImportProgressDialog() override;

    // The next file's worker; with every file handed out, marks the list done.
    virtual void StartNextThread() = 0;
    virtual void UpdateDialogUI() = 0;
    void CheckThreads();
    void Action_Cancel();

    bool UserCancelled() const { return mUserCancelled; }
    // How long the run's boxes of kept-out files were open (ImportProgressControls).
    qint64 TimeInBoxesMs() const { return mControls.TimeInBoxesMs(); }

protected:
    MultiFileImportProgressDialog(IConsoleDataHost& host, DocContext& ctx, int timerIntervalMs, QWidget* parent);

    // Takes a worker that has finished (its results, its errors, the show's
    // console format); does nothing while it runs or when none was started.
    virtual void TakeFinishedWorker() = 0;
    virtual bool HasWorker() const = 0;
    // Asks the running worker to stop at its next checkpoint.
    virtual void CancelWorker() = 0;
    // The run's lines into the context's import log.
    virtual void WriteLog() = 0;
    virtual void Finish() { accept(); }

    // A close request while files are left is ignored.
    void closeEvent(QCloseEvent* event) override;

    IConsoleDataHost& mHost;
    DocContext& mCtx;
    ImportProgressControls mControls;
    QStringList mFileList;
    int mFilePointer = 0;
    bool mFilesProcessed = false;
    bool mUserCancelled = false;
    // A sequence was imported: the tracked data needs rebuilding.
    bool mBuildTrackedCueData = false;
    bool mYesToAllSequenceReplace = false;

private:
    void timrUIUpdate_Action();
};
