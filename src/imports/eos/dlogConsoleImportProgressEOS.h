#pragma once

#include "imports/ImportProgressControls.h"
#include "common/progress/ImportProgressState.h"

#include <QDialog>
#include <QString>
#include <memory>

class IConsoleDataHost;
class thrdImportEOSCSV;
struct DocContext;

// The modal progress of one Eos CSV import. The worker fills the progress
// state; the timer shows it and, once the worker has finished, runs the
// completion steps of a stored import and closes; a run that failed or stored
// nothing is told in a box, a file kept out in the box that says so. An
// import cannot be cancelled, and the close box is refused while the worker
// runs.
class dlogConsoleImportProgressEOS : public QDialog {
    Q_OBJECT
public:
    dlogConsoleImportProgressEOS(IConsoleDataHost& host, QWidget* parent = nullptr);
    ~dlogConsoleImportProgressEOS() override;

    // Runs the import of the file into the context's show and returns once
    // the dialog has closed. The run's log goes to the context's sink.
    void ProcessFile(const QString& path, DocContext& ctx, bool replace, bool importSubmastersAsCues);
    // True when the run stored its data.
    bool Stored() const { return mStored; }

    ImportProgressState& State() { return mState; }
    void UpdateDialogUI();
    void CheckThread();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void timrUIUpdate_Action();

    IConsoleDataHost& mHost;
    DocContext* mCtx = nullptr;
    ImportProgressState mState;
    std::unique_ptr<thrdImportEOSCSV> mImportThread;
    bool mStored = false;

    ImportProgressControls mControls;
};
