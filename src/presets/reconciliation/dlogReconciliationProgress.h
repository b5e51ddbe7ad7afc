#pragma once

#include "common/progress/ImportProgressState.h"
#include "presets/reconciliation/CReconcileDialogState.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;
class FwProgressBar;
class QLabel;
class QPushButton;
class QTimer;
class ReconciliationRun;
class WorkerThread;

// "Reconciliation Progess": carries one reconciliation from start to end.
// Start begins a run over the open show (the module's current run) and
// starts its worker; the 500 ms timer copies the worker's reports through
// the progress setters to the controls and then checks the worker. Once the
// worker has Finished (read with acquire, after its last report, command and
// log line) the show is marked changed, the run's group is executed as one
// undo step, the dialog closes and the run's log opens in a
// windReconciliationLog. A worker that ended any other way (error, cancel)
// has its run dropped: no dirty mark, no undo step, and the log shown ends
// with what became of it. The close box and Escape are ignored while the
// worker runs. The dialog holds worker and run and joins the worker before
// it goes. Main thread only, apart from the setters.
class dlogReconciliationProgress : public QDialog {
public:
    using PresetList = std::vector<std::shared_ptr<CPresetData_PresetInfo>>;
    // Shows the reconciliation log (a windReconciliationLog by default).
    using LogPresenter = std::function<void(const QString& log)>;
    // Makes the worker of a run; null means none could be made.
    using WorkerFactory = std::function<std::shared_ptr<WorkerThread>(const std::shared_ptr<ReconciliationRun>& run,
                                                                      const CReconcileDialogState& options, PresetList presets)>;
    // Replaces the reconciliation worker (tests); empty restores it.
    static void SetWorkerFactory(WorkerFactory factory);

    explicit dlogReconciliationProgress(QWidget* parent = nullptr);
    ~dlogReconciliationProgress() override;

    // Begins the run over the open show and starts its worker; false (after
    // "Unable to start reconciliation thread.", the dialog closed unshown)
    // when it cannot. Shows the dialog without waiting.
    bool Start(const CReconcileDialogState& options, PresetList presets);
    // Start, then waits modally for the end.
    void RunReconciliation(const CReconcileDialogState& options, PresetList presets);
    void SetLogPresenter(LogPresenter presenter) { mLogPresenter = std::move(presenter); }

    // ---- The progress dialog protocol (the setters: any thread) ----
    void SetLine1(const QString& text) { mState.SetLine1(text); }
    void SetLine2(const QString& text) { mState.SetLine2(text); }
    void SetLine3(const QString& text) { mState.SetLine3(text); }
    void SetProgressMaximum(int64_t maximum) { mState.SetProgressMaximum(maximum); }
    void SetTotalProgressMaximum(int64_t maximum) { mState.SetTotalProgressMaximum(maximum); }
    void SetProgressValue(int64_t value) { mState.SetProgressValue(value); }
    void SetTotalProgressValue(int64_t value) { mState.SetTotalProgressValue(value); }
    // Appends the text and a line end to the dialog's own log text.
    void LogText(const QString& text) { mState.LogText(text); }
    QString LoggedText() const { return mState.LogTextSoFar(); }
    // Main thread: the seven stored values to the controls.
    void UpdateDialogUI();
    void timrUIUpdate_Action();
    void pushCancel_Action();
    // The end-of-run check of each tick.
    void CheckThread();

    const std::shared_ptr<WorkerThread>& Thread() const { return mThread; }
    QLabel* textLine1() const { return mTextLine1; }
    QLabel* textLine2() const { return mTextLine2; }
    QLabel* textLine3() const { return mTextLine3; }
    QPushButton* pushCancel() const { return mPushCancel; }
    FwProgressBar* progTotalProgressBar() const { return mTotal; }
    FwProgressBar* progProgressBar() const { return mItem; }
    QTimer* timrUIUpdate() const { return mTimrUIUpdate; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool workerRunning() const;
    void showLog(const QString& log);

    QLabel* mTextLine1 = nullptr;
    QLabel* mTextLine2 = nullptr;
    QLabel* mTextLine3 = nullptr;
    QPushButton* mPushCancel = nullptr;
    FwProgressBar* mTotal = nullptr;
    FwProgressBar* mItem = nullptr;
    QTimer* mTimrUIUpdate = nullptr;
    ImportProgressState mState;
    std::shared_ptr<ReconciliationRun> mRun;
    std::shared_ptr<WorkerThread> mThread;
    LogPresenter mLogPresenter;
};
