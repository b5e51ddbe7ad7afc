#pragma once

#include "platform/runtime/WorkerThread.h"
#include "presets/reconciliation/CReconcileDialogState.h"

#include <memory>
#include <vector>

class CPresetData_PresetInfo;
class ReconciliationRun;

// The reconciliation's worker: runs the steps the options ask for, in their
// fixed order, over a run and a preset list made on the main thread, and
// builds the run's group; the main thread executes the group once the worker
// has Finished. A step that fails ends the worker with error and its message
// (the run is then dropped). A cancel request is only recorded: a started run
// goes to its end. Progress: text is line 1, value and maximum count the steps
// asked for.
class thrdReconciliation : public WorkerThread {
public:
    using PresetList = std::vector<std::shared_ptr<CPresetData_PresetInfo>>;

    thrdReconciliation(std::shared_ptr<ReconciliationRun> run, const CReconcileDialogState& options, PresetList presets);
    ~thrdReconciliation() override;

    // The number of steps the options count (0 to 8).
    static int64_t ProgressMaximum(const CReconcileDialogState& options);

    const std::shared_ptr<ReconciliationRun>& Run_() const { return mRun; }
    bool IsThreadFinished() const { return GetState() == State::Finished; }
    // Records the request, and nothing else: the run goes on to its end.
    void CancelThread();

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdReconciliation"); }

private:
    void steps();

    std::shared_ptr<ReconciliationRun> mRun;
    CReconcileDialogState mOptions;
    PresetList mPresetList;
};
