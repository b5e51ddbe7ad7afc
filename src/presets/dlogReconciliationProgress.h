#pragma once

#include "presets/CReconcileDialogState.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;
class FwProgressBar;
class QLabel;
class QPushButton;
class QTimer;
class thrdReconciliation;

// The progress of one reconciliation: starts the worker over a run begun on
// the main thread and polls it every 500 ms. When the worker has finished,
// the show is marked changed, the run's group is executed as one undo step
// and the log is shown; when it ended with error or was cancelled, the run
// is dropped (nothing is written) and the log is shown with the message.
class dlogReconciliationProgress : public QDialog {
public:
    using PresetList = std::vector<std::shared_ptr<CPresetData_PresetInfo>>;
    // Shows the reconciliation log (a window of its own by default).
    using LogPresenter = std::function<void(const QString& log)>;

    explicit dlogReconciliationProgress(QWidget* parent = nullptr);
    ~dlogReconciliationProgress() override;

    // Begins the run over the open show and starts the worker; false (after
    // saying why) when it cannot. Shows the dialog without blocking.
    bool Start(const CReconcileDialogState& options, PresetList presets);
    // Start, then waits modally for the end.
    void RunReconciliation(const CReconcileDialogState& options, PresetList presets);
    void SetLogPresenter(LogPresenter presenter) { mLogPresenter = std::move(presenter); }

    // The timer's tick: shows the progress and handles the worker's end.
    void CheckThread();
    const std::shared_ptr<thrdReconciliation>& Thread() const { return mThread; }

private:
    void showLog(const QString& log);

    QLabel* mTextLine1 = nullptr;
    QLabel* mTextLine2 = nullptr;
    QLabel* mTextLine3 = nullptr;
    FwProgressBar* mProgress = nullptr;
    QPushButton* mPushCancel = nullptr;
    QTimer* mTimrUIUpdate = nullptr;
    std::shared_ptr<thrdReconciliation> mThread;
    LogPresenter mLogPresenter;
};
