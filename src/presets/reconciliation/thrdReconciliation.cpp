/*
 * Runs the reconciliation steps chosen in the options one after another on a worker thread and
 * then builds the run's group. The constructor marks the run busy before the thread can start, Run
 * goes through the private step sequence, and the flag falls when Run ends and again when the
 * object is destroyed. The run object is shared with the creator, while the options and the preset
 * list are held by the worker itself.
 */
#include "presets/reconciliation/thrdReconciliation.h"

#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"
#include "presets/reconciliation/ReconciliationRun.h"
#include "presets/reconciliation/modReconciliation.h"
#include "records/presets/CPresetData_PresetInfo.h"

thrdReconciliation::thrdReconciliation(std::shared_ptr<ReconciliationRun> run, const CReconcileDialogState& options,
                                       PresetList presets)
    : mRun(std::move(run)), mOptions(options), mPresetList(std::move(presets))
{
    if (mRun)
        mRun->Busy().store(true);
}

// StopAndWait has to come first, and in this destructor: Run uses mRun, mOptions and mPresetList,
// which are already gone when the base class destructor runs.
thrdReconciliation::~thrdReconciliation()
{
    StopAndWait();
    if (mRun)
        mRun->Busy().store(false);
}

// Five of the options count when their DoNothing flag is clear, the other three when their flag is
// set. Five DoNothing flags set and the other three clear give 0; the reverse gives 8.
int64_t thrdReconciliation::ProgressMaximum(const CReconcileDialogState& o)
{
    int64_t n = 0;
    for (bool counted :
         {!o.AddedPresets_DoNothing, !o.DeletedPresets_DoNothing, !o.AddedChannels_DoNothing, !o.DeletedChannels_DoNothing,
          !o.UnusedPresets_DoNothing, o.UnusedChannels_IndicateChannels, o.UpdateFixtureType, o.UpdatePresetName})
        n += counted ? 1 : 0;
    return n;
}

void thrdReconciliation::CancelThread() { Cancel(); }

void thrdReconciliation::Run()
{
    // The destructor of this local clears the busy flag both on a normal return and when a step
    // throws. It is set up before the null check, hence its own test of the pointer.
    struct Release {
        ReconciliationRun* run;
        ~Release()
        {
            if (run)
                run->Busy().store(false);
        }
    } release{mRun.get()};
    if (!mRun)
        throw NilObjectException(QStringLiteral("thrdReconciliation.Event_Run"));
    // No transaction is held over the steps: they only read, and the modal
    // progress dialog keeps the user's edits out meanwhile, while a script's
    // or a photo intake's write still goes in.
    steps();
    mRun->BuildGroup();
    SetProgressText(QStringLiteral("Updating Preset Documentation Data"));
}

void thrdReconciliation::steps()
{
    const CReconcileDialogState& o = mOptions;
    ReconciliationRun& run = *mRun;
    const int64_t maximum = ProgressMaximum(o);
    int64_t done = 0;
    SetProgressValue(0, maximum);
    // A skipped step reports the count unchanged. A step that throws is not counted, because the
    // increment comes after the body.
    auto step = [&](bool wanted, const char* text, const auto& body) {
        if (wanted) {
            SetProgressText(QString::fromLatin1(text));
            body();
            ++done;
        }
        SetProgressValue(done, maximum);
    };
    // When both add options are set, the undocumented variant runs and the other is passed over.
    if (o.AddedPresets_AddUndocumented)
        step(true, "Reconciling Undocumented Presets", [&] {
            modReconciliation::ReconcileAddUndocumentedPresets(run, o.AddedPresets_PresetType, o.AddedPresets_AddOnlyUsedPresets,
                                                               o.AddedPresets_AddOnlyUsedChannels,
                                                               o.AddedPresets_IgnoreMulticellCells);
        });
    else
        step(o.AddedPresets_AddNew, "Reconciling New Presets", [&] {
            modReconciliation::ReconcileAddNewPresets(run, o.AddedPresets_PresetType, o.AddedPresets_AddOnlyUsedPresets,
                                                      o.AddedPresets_AddOnlyUsedChannels, o.AddedPresets_IgnoreMulticellCells);
        });
    step(!o.DeletedPresets_DoNothing, "Reconciling Deleted Presets",
         [&] { modReconciliation::ReconcileDeletedPresets(run, mPresetList, o.DeletedPresets_DeletePresets); });
    // The remaining steps work on the listed presets, so an empty list ends the sequence here and
    // the count may stay below the maximum.
    if (mPresetList.empty())
        return;
    step(o.AddedChannels_AddChannels, "Reconciling Added Channels", [&] {
        modReconciliation::ReconcileAddedChannels(run, mPresetList, o.AddedChannels_AddOnlyUsedChannels,
                                                  o.AddedChannels_IgnoreMulticellCells);
    });
    step(o.DeletedChannels_IndicateChannels || o.DeletedChannels_DeleteChannels, "Reconciling Deleted Channels",
         [&] { modReconciliation::ReconcileDeletedChannels(run, mPresetList, o.DeletedChannels_DeleteChannels); });
    step(o.UnusedPresets_SetToIgnore, "Reconciling Unused Presets",
         [&] { modReconciliation::ReconcileUnusedPresets(run, mPresetList); });
    step(o.UnusedChannels_IndicateChannels, "Reconciling Unused Channels",
         [&] { modReconciliation::ReconcileUnusedChannels(run, mPresetList); });
    step(o.UpdateFixtureType, "Reconciling Fixture Types",
         [&] { modReconciliation::ReconcileUpdateFixtureTypes(run, mPresetList); });
    step(o.UpdatePresetName, "Reconciling Preset Names",
         [&] { modReconciliation::ReconcileUpdatePresetNames(run, mPresetList); });
}
