#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class IShowDataDeleteObserver;
class RecordSet;

// Lookups and deletes on the imported cue lists, cue data, presets and patch (part of
// the ShowDBTools module). Every key is bound as a statement parameter, so texts with
// apostrophes work like any other. Lookups give the empty result when the select
// fails; the record classes load themselves from the keys and rows returned here.
namespace ShowDBTools {

// Name of the first CueList row of that sequence and cue number; empty when none.
QString GetCueName(const QString& sequenceID, const QString& cueNumber);
// UUID of the first CueList / CueList_CueInfo row of that sequence and cue number.
QString GetCueUUIDText(const QString& sequenceID, const QString& cueNumber);
QString GetCueInfoUUIDText(const QString& sequenceID, const QString& cueNumber);
// UUID of the first PresetOrder row of that name; empty for an empty name (no select).
QString GetPresetOrderUUIDText(const QString& name);

// The found row (the set positioned on its first row), or null when none.
std::shared_ptr<RecordSet> SelectPresetDataRow(int64_t channel, const QString& presetType, const QString& presetID);
// The channel or fixture text is read as a number (its leading number, 0 when it has
// none; a fraction is cut off). An empty part also finds rows whose Part is NULL.
std::shared_ptr<RecordSet> SelectCueDataForChannel(const QString& channel, const QString& sequenceID, const QString& cueNumber,
                                                   const QString& part);
std::shared_ptr<RecordSet> SelectCueDataForFixture(const QString& fixture, const QString& sequenceID, const QString& cueNumber,
                                                   const QString& part);

// The notice window and import log the deletes report to; null: none.
void SetShowDataDeleteObserver(IShowDataDeleteObserver* observer);

// Each deletes one table's rows of one sequence, preset type or patch device group
// ("All Patch", any letter case, deletes the whole patch) in whatever transaction is
// open. A failure keeps every row, is written to the import log and always to the
// debug log, and returns False.
bool DeleteCueDataSequence(const QString& sequenceID);
bool DeleteCueListSequence(const QString& sequenceID);
bool DeletePresetDataOfType(const QString& presetType);
bool DeletePatchData(const QString& deviceGroup);
// The rows of exactly that device group, or the whole patch with `wholePatch`
// (a group that happens to be named "All Patch" is a group like any other).
bool DeletePatchData(const QString& deviceGroup, bool wholePatch);

} // namespace ShowDBTools
