#pragma once

#include "commands/CmdReplacePresetInfo.h"

#include <memory>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// The change of the set text of a preset entry, and the edits of set, focus cue, type, ID,
// name or priority made on several selected presets at once ("Edit Preset Set Text"): writes the columns, photos aside, in
// which the caller's record differs from the stored row, then shows the
// written state in the preset documentation view. Build it before the changed
// record is saved; a connection given serves a worker.
class CmdEditPresetSet : public CmdReplacePresetInfo {
public:
    explicit CmdEditPresetSet(const std::shared_ptr<CPresetData_PresetInfo>& record,
                              std::shared_ptr<SQLiteDatabase> db = nullptr);

protected:
    void AfterWrite(const CPresetData_PresetInfo& written, bool undo) override;
};
