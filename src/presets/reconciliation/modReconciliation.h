#pragma once

#include "presets/reconciliation/ReconciliationRun.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// Reconciliation of the preset documentation with the console data. Each
// run is one ReconciliationRun: Begin builds it on the main thread, the steps
// below work on it (on the reconciliation thread or the main thread) and
// collect their changes and log lines in it, Execute hands its group to the
// undo history as one step. The module keeps only the current run, for the
// thin calls the menu and the progress dialog make.
//
// Every step writes nothing to the show. A step that fails raises an
// OrvException whose message is the step's qualified name; the lines and
// changes it gathered before stay in the run (and the run is then dropped
// whole by its caller).
namespace modReconciliation {

using PresetList = std::vector<std::shared_ptr<CPresetData_PresetInfo>>;

// ---- The current run ----
// Starts a run over the open show (or the context given): a new, empty
// group under the action text and an empty log. Refused (false, the current
// run kept) while a worker runs the current run's steps.
bool BeginReconciliation(const QString& actionText);
bool BeginReconciliation(const QString& actionText, ReconciliationContext context);
std::shared_ptr<ReconciliationRun> CurrentRun();
void AddReconciliationLogLine(const QString& line);
// The current run's log, each line followed by an end of line.
QString GetReconciliationLog();
void ClearReconciliationLog();
// The current run's log lines, oldest first.
QStringList ReconciliationLog();
// Queues, in the current run, the edits that set every non-zero mark of the
// documentation back to 0 (a 3 also clears the entry's unused flag); logs one
// line. Refused (false) while a worker runs the current run.
bool ClearReconciliationState();
// Hands the current run's group to the undo history when it holds a
// command; an empty group leaves the history as it was. A run executes once.
void ExecuteReconciliationCommands();
// Drops the current run without executing it.
void DiscardReconciliation();

// ---- Steps, over one run ----
void ClearReconciliationState(ReconciliationRun& run);
void ReconcileAddNewPresets(ReconciliationRun& run, const QString& presetType, bool addOnlyUsedPresets, bool addOnlyUsedChannels,
                            bool ignoreMulticellCells);
void ReconcileAddUndocumentedPresets(ReconciliationRun& run, const QString& presetType, bool addOnlyUsedPresets,
                                     bool addOnlyUsedChannels, bool ignoreMulticellCells);
void AddPreset(ReconciliationRun& run, const QString& presetType, const QString& presetID, const QString& presetName,
               bool addOnlyUsedChannels, bool ignoreMulticellCells);
// Whether a tracked row refers to the preset (by name or reference, as the
// console format matches) in a cue where it is lit outside the rig check
// (the rig check counts only with RigCheckIgnore). An empty matched value
// and a show without tracked data answer False.
bool IsPresetUsedInChannelData(ReconciliationRun& run, const QString& presetName, const QString& presetReference);
void ReconcileAddedChannels(ReconciliationRun& run, const PresetList& presets, bool addOnlyUsedChannels,
                            bool ignoreMulticellCells);
void AddChannelsForConsolePreset(ReconciliationRun& run, const QString& presetType, const QString& presetID,
                                 const QString& presetName, const QString& presetUUID, const QString& cue, const QString& scenery,
                                 bool addOnlyUsedChannels, bool autoPhotograph, bool ignoreMulticellCells);
void ReconcileDeletedPresets(ReconciliationRun& run, PresetList& presets, bool deletePresets);
void RemovePresetFromList(PresetList& presets, const CPresetData_PresetInfo* preset);
void ReconcileDeletedChannels(ReconciliationRun& run, const PresetList& presets, bool deleteChannels);
void ReconcileUnusedPresets(ReconciliationRun& run, const PresetList& presets);
void ReconcileUnusedChannels(ReconciliationRun& run, const PresetList& presets);
void ReconcileUpdateFixtureTypes(ReconciliationRun& run, const PresetList& presets);
void ReconcileUpdatePresetNames(ReconciliationRun& run, const PresetList& presets);

// The text under which the tracked cue data of that console format refer to
// a console preset; empty where the format names none.
QString PresetReferenceText(int64_t consoleDataFormat, const QString& presetType, const QString& presetID);

// Builds the last-import snapshot when it holds no row (see PresetLastImport.h).
void BuildPresetLastImportIfEmpty(const std::shared_ptr<SQLiteDatabase>& db);

} // namespace modReconciliation
